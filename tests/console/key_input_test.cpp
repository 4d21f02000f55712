// Keys read from a descriptor in blocks: every byte handed out once and in
// order, across block ends, and the rest of a file kept when pending keys are
// discarded.

#include "console/key_decoder.h"
#include "console/key_input.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/ioctl.h>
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

// A byte-order mark at the start of an answer file or pipe is passed over,
// also when the pipe brings its bytes in more than one read; bytes that only
// begin it, or a mark later in the input, are bytes of the answers.
struct MarkCase {
    const char* name;
    std::vector<std::string> writes;  // each written once the reader has taken the one before
    std::string read;                 // every byte read, up to the end of the input
};

void PrintTo(const MarkCase& mark, std::ostream* out) { *out << mark.name; }

const MarkCase markCases[] = {
    {"WholeMark", {"\xEF\xBB\xBFx\n"}, "x\n"},
    {"MarkInThreeReads", {"\xEF", "\xBB", "\xBFx\n"}, "x\n"},
    {"MarkAlone", {"\xEF\xBB\xBF"}, ""},
    {"TwoBytesOfTheMarkThenTheEnd", {"\xEF", "\xBB"}, "\xEF\xBB"},
    {"FirstByteOfTheMarkThenAnotherByte", {"\xEF", "x\n"}, "\xEFx\n"},
    {"MarkAfterTheFirstByte", {"b\xEF\xBB\xBF\n"}, "b\xEF\xBB\xBF\n"},
    {"SecondMark", {"\xEF\xBB\xBF", "\xEF\xBB\xBF"}, "\xEF\xBB\xBF"},
};

struct LeadingMark : testing::TestWithParam<MarkCase> {};

TEST_P(LeadingMark, IsPassedOverAtTheStartOfAPipe)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::thread writer([&] {
        for (const std::string& bytes : GetParam().writes) {
            // The reader has taken what came before: the next bytes come in a read of their own.
            for (int pending = 1; ::ioctl(ends[0], FIONREAD, &pending) == 0 && pending > 0;)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (::write(ends[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) break;
        }
        ::close(ends[1]);
    });
    KeyInput input;
    input.descriptor = ends[0];
    input.markMayLead = true;
    std::string read;
    for (int byte = readByte(input, waitForever); byte >= 0; byte = readByte(input, waitForever))
        read += static_cast<char>(byte);
    writer.join();
    ::close(ends[0]);
    EXPECT_EQ(read, GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Pipes, LeadingMark, testing::ValuesIn(markCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace vexil
