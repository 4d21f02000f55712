#include "output/output_channel.h"
#include "support/test_files.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexil {

namespace {

// Two lines of the scene file, as the camera line is written for a distance
// of -27 and for a negative zero.
TEST(ChannelItems, BuildTheCameraLine)
{
    OutputChannel channel = memoryChannel(3);
    for (float distance : {-27.0f, -0.0f}) {
        writeString(channel, "  location <0 0 ");
        writeNumber(channel, distance);
        writeString(channel, ">");
        endLine(channel);
    }
    EXPECT_EQ(channel.bytes,
              "  location <0 0 -27 >\r\n"
              "  location <0 0  0 >\r\n");
}

TEST(ChannelItems, JoinWithoutSeparatorsOfTheirOwn)
{
    OutputChannel channel = memoryChannel();
    writeNumber(channel, 1.5f);
    writeNumber(channel, -2.0f);  // two blanks between positive items, one before a minus
    writeNumber(channel, 3.0f);
    writeInteger(channel, -32768);
    writeInteger(channel, 7);
    writeString(channel, "");  // an empty item writes nothing
    writeString(channel, "<>");
    endLine(channel);
    writeString(channel, "");  // a blank line is the line end alone
    endLine(channel);
    EXPECT_EQ(channel.bytes, " 1.5 -2  3 -32768  7 <>\r\n\r\n");
}

// A channel keeps the texts of numbers it wrote lately, in far fewer slots
// than there are values here: values that meet in a slot, and values written
// again after others took their slot, must still get their own texts.
TEST(ChannelItems, NumbersWrittenAgainKeepTheirOwnText)
{
    std::mt19937 generator(11);
    std::uniform_int_distribution<int> hundredths(-300000, 300000);
    std::vector<float> values{0.0f, -0.0f, 1.0f, -1.0f, 1E-08f, 12345678.0f};
    while (values.size() < 20000) values.push_back(static_cast<float>(hundredths(generator)) / 100.0f);
    for (std::size_t i = 0; i < 20000; ++i) values.push_back(values[generator() % 20000]);
    std::shuffle(values.begin(), values.end(), generator);

    OutputChannel channel = memoryChannel(1);
    int faults = 0;
    std::ostringstream first;
    for (float value : values) {
        const std::size_t start = channel.bytes.size();
        writeNumber(channel, value);
        const std::string item = channel.bytes.substr(start);
        if (item != numberText(value) + " " && ++faults <= 5)
            first << "\n  " << value << " written as \"" << item << "\"";
    }
    EXPECT_EQ(faults, 0) << "first:" << first.str();
}

// A file channel on a real file in a directory of its own.
struct FileChannelFixture : testing::Test {
    std::filesystem::path directory = freshDirectory("channel");
    std::filesystem::path path = directory / "floor.inc";
    OutputChannel channel = fileChannel(1, ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), path.string());

    ~FileChannelFixture() override
    {
        ::close(channel.descriptor);
        std::filesystem::remove_all(directory);
    }

    std::uintmax_t sizeOnDisk() const { return std::filesystem::file_size(path); }
};

TEST_F(FileChannelFixture, HoldsExactlyTheItemsWithCrLfLineEnds)
{
    ASSERT_GE(channel.descriptor, 0);
    const std::string longLine(300, 'q');                        // longer than any line width
    const std::string veryLong(2 * fileBufferSize + 1000, 'w');  // fills the buffer twice over
    writeString(channel, "// header");
    endLine(channel);
    writeString(channel, longLine);
    endLine(channel);
    writeString(channel, "");
    endLine(channel);
    writeString(channel, veryLong);
    writeNumber(channel, 0.0001f);
    writeInteger(channel, 12);
    endLine(channel);
    writeString(channel, std::string("\0\xff\t", 3));  // bytes go out untranslated
    flushChannel(channel);

    EXPECT_EQ(readFile(path),
              "// header\r\n" + longLine + "\r\n\r\n" + veryLong + " .0001  12 \r\n" + std::string("\0\xff\t", 3));
    EXPECT_EQ(channel.bytesWritten, sizeOnDisk());
    EXPECT_EQ(channel.buffered, 0u);
}

// The bytes reach the file in chunks of the whole buffer, not item by item:
// the file grows only in steps of at least fileBufferSize until the flush.
TEST_F(FileChannelFixture, WritesInFewLargeChunks)
{
    ASSERT_GE(channel.descriptor, 0);
    const std::string line(997, 'x');
    std::string expected;
    std::vector<std::uintmax_t> sizes{0};
    while (expected.size() < 3 * fileBufferSize + 12345) {
        writeString(channel, line);
        endLine(channel);
        expected += line + "\r\n";
        if (sizeOnDisk() != sizes.back()) sizes.push_back(sizeOnDisk());
    }
    ASSERT_EQ(sizes.size(), 4u);  // 0 and three full buffers
    for (std::size_t i = 1; i < sizes.size(); ++i) EXPECT_GE(sizes[i] - sizes[i - 1], fileBufferSize);
    EXPECT_LT(sizeOnDisk(), expected.size());

    flushChannel(channel);
    EXPECT_EQ(readFile(path), expected);
}

// A number item goes into a file's buffer as a copy of its whole kept text;
// near the end of the buffer it must still be written once, whole, and be
// followed directly by the next item. Each round puts the items 0 to 20
// bytes before the end of a buffer.
TEST_F(FileChannelFixture, NumberItemsAtEveryPlaceBeforeTheBufferEnd)
{
    ASSERT_GE(channel.descriptor, 0);
    struct Item {
        float value;
        const char* text;
    };
    const Item items[] = {{12345678.0f, " 1.234568E+07 "}, {0.5f, " .5 "}, {-123.456f, "-123.456 "}};
    std::string expected;
    for (std::size_t before = 0; before <= 20; ++before) {
        const std::size_t target = fileBufferSize - before;
        const std::size_t fill = (target + fileBufferSize - channel.buffered) % fileBufferSize;
        const std::string filler(fill, 'f');
        writeString(channel, filler);
        expected += filler;
        for (const Item& item : items) {
            writeNumber(channel, item.value);
            expected += item.text;
        }
        writeString(channel, "|");
        expected += "|";
    }
    flushChannel(channel);
    EXPECT_EQ(readFile(path), expected);
}

// The console channel's bytes stay in `bytes` when it has no descriptor, so
// the column rules can be seen directly: `prefix` characters, then one item.
OutputChannel consoleAfter(int prefix)
{
    OutputChannel console = consoleChannelOn(-1, "\n");
    writeString(console, std::string(prefix, '.'));
    return console;
}

std::string onConsole(int prefix, const std::string& item)
{
    OutputChannel console = consoleAfter(prefix);
    writeString(console, item);
    return console.bytes;
}

std::string onConsole(int prefix, float number)
{
    OutputChannel console = consoleAfter(prefix);
    writeNumber(console, number);
    return console.bytes;
}

TEST(ConsoleChannel, StartsANewLineForAnItemThatDoesNotFit)
{
    const std::string dots70(70, '.');
    EXPECT_EQ(onConsole(70, std::string(11, 'a')), dots70 + "\n" + std::string(11, 'a'));
    // exactly the columns left, counting the cursor's own: no line end
    EXPECT_EQ(onConsole(70, std::string(10, 'a')), dots70 + std::string(10, 'a'));
    // a number item counts its trailing blank: " 1234.5 " is 8 characters
    EXPECT_EQ(onConsole(72, 1234.5f), std::string(72, '.') + " 1234.5 ");
    EXPECT_EQ(onConsole(73, 1234.5f), std::string(73, '.') + "\n 1234.5 ");
    // at column 1 a long item is not preceded by a line end; the character
    // beyond column 80 goes to the next line
    EXPECT_EQ(onConsole(0, std::string(100, 'b')), std::string(80, 'b') + "\n" + std::string(20, 'b'));
    EXPECT_EQ(onConsole(0, std::string(170, 'c')),
              std::string(80, 'c') + "\n" + std::string(80, 'c') + "\n" + std::string(10, 'c'));
}

TEST(ConsoleChannel, TracksTheColumnAcrossItemsAndLineEnds)
{
    OutputChannel console = consoleChannelOn(-1, "\r\n");
    writeString(console, std::string(80, 'a'));
    EXPECT_EQ(console.column, 81);
    writeString(console, "");  // nothing to show: no line end either
    EXPECT_EQ(console.bytes, std::string(80, 'a'));
    writeString(console, "b");
    EXPECT_EQ(console.bytes, std::string(80, 'a') + "\r\nb");
    EXPECT_EQ(console.column, 2);
    endLine(console);
    EXPECT_EQ(console.column, 1);
    writeString(console, std::string(79, 'c'));  // a fresh line holds 79 more without a break
    EXPECT_EQ(console.bytes, std::string(80, 'a') + "\r\nb\r\n" + std::string(79, 'c'));
}

TEST(ConsoleChannel, WithoutDescriptorKeepsItsBytesOnFlush)
{
    OutputChannel console = consoleChannelOn(-1, "\n");
    writeString(console, "Boxes:");
    flushChannel(console);
    EXPECT_EQ(console.bytes, "Boxes:");
}

TEST(ConsoleChannel, HandsEachLineToItsDescriptor)
{
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    OutputChannel console = consoleChannelOn(pipeEnds[1], "\r\n");
    writeString(console, "Vexil ");
    writeNumber(console, 0.1f);
    endLine(console);
    EXPECT_TRUE(console.bytes.empty());
    char shown[64];
    const ssize_t count = ::read(pipeEnds[0], shown, sizeof shown);
    EXPECT_EQ(std::string(shown, count > 0 ? count : 0), "Vexil  .1 \r\n");
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

// A screen that refuses output must not stop the run.
TEST(ConsoleChannel, IgnoresARefusedWrite)
{
    const int readOnly = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(readOnly, 0);
    OutputChannel console = consoleChannelOn(readOnly, "\n");
    writeString(console, "lost");
    EXPECT_NO_THROW(endLine(console));
    EXPECT_TRUE(console.bytes.empty());
    ::close(readOnly);
}

}  // namespace

}  // namespace vexil
