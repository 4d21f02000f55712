#include "base/fatal_error.h"
#include "output/line_writer.h"
#include "support/test_files.h"

#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vexil {

namespace {

// Each kind of item is written as its own writer would: texts unchanged,
// singles and integers with their sign position and one blank after.
TEST(LineWriter, WritesEachItemByItsKindInOrderThenTheLineEnd)
{
    OutputChannel out = memoryChannel(1);
    const std::string name = "B1";
    const std::int16_t count = -3;
    writeLine(out, "object { ", name, " scale <", 1.5f, -0.25f, std::string_view("> "), count, 7, "}");
    writeLine(out, "");
    writeLine(out, ComputedNumber{[](float v) { return v * 2; }, 3.0f});
    EXPECT_EQ(out.bytes, "object { B1 scale < 1.5 -.25 > -3  7 }\r\n\r\n 6 \r\n");
}

// Singles only, and a character is not an integer: the conversions that would
// write other digits are refused when compiling.
static_assert(!LineItem<double>);
static_assert(!LineItem<char>);
static_assert(!LineItem<bool>);
static_assert(!LineItem<unsigned>);

TEST(LineWriter, AComputedItemIsComputedAfterTheItemsBeforeItAreWritten)
{
    OutputChannel out = memoryChannel(1);
    auto overflowing = [](float) -> float { raiseFatal("Overflow"); };
    try {
        writeLine(out, "scale <", 1.0f, ComputedNumber{overflowing, 0}, "> }");
        FAIL() << "the computation did not end the line";
    } catch (const FatalError& failure) {
        EXPECT_EQ(failure.message, "Overflow");
    }
    EXPECT_EQ(out.bytes, "scale < 1 ");
}

// The 3.7 kinds: plain numbers, and vectors whose components are plain
// numbers, computed numbers, texts made ahead or texts, with ", " between
// them and none after the last.
TEST(LineWriter, PlainNumbersAndVectorsAsThreePointSevenWritesThem)
{
    OutputChannel out = memoryChannel(1);
    const ComponentText x = componentText(-2.05f), y = componentText(1.05f);
    writeLine(out, "translate ", vectorItem(x, y, "0"), " }");
    writeLine(out, "ambient ", PlainNumber{.5f}, PlainNumber{-0.25f}, PlainNumber{-0.0f}, PlainNumber{1e-8f});
    writeLine(out, vectorItem(1.5f, -1.0f, 0.0f, 12345678.0f), vectorItem("1"), vectorItem(y),
              vectorItem(ComputedNumber{[](float v) { return v * 2; }, -3.0f}, x));
    EXPECT_EQ(out.bytes,
              "translate <-2.05, 1.05, 0> }\r\n"
              "ambient .5-.2501E-08\r\n"
              "<1.5, -1, 0, 1.234568E+07><1><1.05><-6, -2.05>\r\n");
}

// A computed component ends the line where it stands, as a computed item does.
TEST(LineWriter, AComputedComponentIsComputedInItsTurn)
{
    OutputChannel out = memoryChannel(1);
    auto overflowing = [](float) -> float { raiseFatal("Overflow"); };
    try {
        writeLine(out, "scale ", vectorItem(1.0f, ComputedNumber{overflowing, 0}, 2.0f), " }");
        FAIL() << "the computation did not end the line";
    } catch (const FatalError& failure) {
        EXPECT_EQ(failure.message, "Overflow");
    }
    EXPECT_EQ(out.bytes, "scale <1, ");
}

// Component texts are copied into a file's buffer at a fixed size: the
// longest, the shortest, first and last in a vector, give the same bytes as
// in memory.
TEST(LineWriter, ComponentTextsGoToAFileAsToMemory)
{
    const float values[] = {-1.234568e38f, 3.402823e38f, 0.0f, 1.0f, -0.5f, 1.5e-7f};
    OutputChannel memory = memoryChannel(1);
    const std::filesystem::path path = freshDirectory("component-texts") / "out.inc";
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(descriptor, 0);
    OutputChannel file = fileChannel(1, descriptor, path.string());
    for (OutputChannel* out : {&memory, &file}) {
        for (float a : values) {
            for (float b : values) {
                writeLine(*out, "object { B1 translate ", vectorItem(componentText(a), componentText(b)), " }");
                writeLine(*out, vectorItem("0", a, componentText(b), std::string_view("12")), vectorItem(b, "-1"));
            }
        }
        // A computed component that ends the run leaves the vector as written up to it.
        try {
            writeLine(*out, "scale ",
                      vectorItem(1.0f, ComputedNumber{[](float) -> float { raiseFatal("Overflow"); }, 0}));
        } catch (const FatalError&) {
        }
    }
    flushChannel(file);
    ::close(descriptor);
    const std::vector<std::string> lines = crLfLines(memory.bytes);
    EXPECT_EQ(lines[2], "object { B1 translate <-1.234568E+38, 3.402823E+38> }");
    EXPECT_EQ(lines[3], "<0, -1.234568E+38, 3.402823E+38, 12><3.402823E+38, -1>");
    EXPECT_EQ(lines.back(), "scale <1, ");
    EXPECT_TRUE(readFile(path) == memory.bytes);
}

}  // namespace

}  // namespace vexil
