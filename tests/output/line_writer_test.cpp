#include "output/line_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "base/fatal_error.h"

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

}  // namespace

}  // namespace vexil
