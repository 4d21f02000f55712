// Keys read from a descriptor in blocks: every byte handed out once and in
// order, across block ends, and the rest of a file kept when pending keys are
// discarded.

#include "console/key_decoder.h"
#include "console/key_input.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace vexil {

namespace {

struct DescriptorInput : testing::Test {
    std::FILE* file = std::tmpfile();
    KeyInput input;

    void give(const std::string& bytes)
    {
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        std::fflush(file);
        std::rewind(file);
        input.descriptor = ::fileno(file);
    }
    void TearDown() override
    {
        if (file != nullptr) std::fclose(file);
    }
};

// Two and a half blocks of answer lines, a CR LF pair across the first block end.
TEST_F(DescriptorInput, EveryByteComesOnceInOrderAcrossBlocks)
{
    std::string bytes;
    while (bytes.size() < inputBlockSize - 1) bytes += static_cast<char>('a' + bytes.size() % 26);
    bytes += "\r\n";
    while (bytes.size() < 5 * inputBlockSize / 2) bytes += bytes.size() % 100 == 0 ? '\r' : 'x';
    give(bytes);
    std::string keys;
    for (int key = readRedirectedKey(input); key != endOfInput; key = readRedirectedKey(input)) {
        ASSERT_GE(key, 0);
        keys += static_cast<char>(key);
    }
    std::string expected = bytes;
    expected.erase(inputBlockSize, 1);  // the LF of the CR LF
    EXPECT_EQ(keys, expected);
}

TEST_F(DescriptorInput, PutBackByteIsReadAgain)
{
    give("\x1b\rab");
    EXPECT_EQ(readTerminalKey(input), escKey);
    EXPECT_EQ(readTerminalKey(input), enterKey);
    EXPECT_EQ(readByte(input, waitForever), 'a');
    unreadByte(input);
    EXPECT_EQ(readByte(input, waitForever), 'a');
    EXPECT_EQ(readByte(input, waitForever), 'b');
    EXPECT_EQ(readByte(input, waitForever), endOfInput);
}

// A file holds the rest of the answers, not keys typed too early.
TEST_F(DescriptorInput, DiscardingKeepsTheRestOfAFile)
{
    give("abc");
    EXPECT_EQ(readByte(input, waitForever), 'a');
    discardPendingKeys(input);
    EXPECT_EQ(readByte(input, waitForever), 'b');
}

}  // namespace

}  // namespace vexil
