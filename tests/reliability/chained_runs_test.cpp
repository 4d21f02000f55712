// Runs chained over one answer file, as a script runs them:
// { vexil; vexil; cat > rest; } < answers. Each run reads the file in blocks
// and hands back what it did not take, so the second run begins exactly after
// the line end of the first run's last answer, and `cat` gets the rest
// unchanged, whatever the line ends and wherever the blocks end.

#include "console/key_input.h"
#include "reliability/in_memory_run.h"
#include "reliability/run_endings.h"
#include "support/run_vexil.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

std::string joined(const std::vector<std::string>& answers, const std::string& lineEnd)
{
    std::string text;
    for (const auto& answer : answers) text += answer + lineEnd;
    return text;
}

std::vector<std::string> tileAnswers(const std::string& fileName)
{
    return {"b", "2", "1", ".1", "3", "2", ".05", "", fileName};
}

// The first answers with refused lines before the tile width, so many that the
// line end of the last answer begins at `offset`: the question is asked again
// after each, and what is taken stays the same.
std::string paddedTo(std::size_t offset, const std::string& lineEnd)
{
    std::vector<std::string> answers = tileAnswers("one");
    const std::string plain = joined(answers, lineEnd);
    std::size_t missing = offset - (plain.size() - lineEnd.size());
    std::vector<std::string> refused;
    while (missing > 0) {
        // Lines of at most 200 bytes; one of 100 where 200 would leave too
        // little for a last line of one byte or more.
        const std::size_t length = missing <= 200 + lineEnd.size()                      ? missing - lineEnd.size()
                                   : missing - (200 + lineEnd.size()) <= lineEnd.size() ? 100
                                                                                        : 200;
        refused.push_back(std::string(length, 'x'));
        missing -= length + lineEnd.size();
    }
    answers.insert(answers.begin() + 1, refused.begin(), refused.end());
    return joined(answers, lineEnd);
}

enum class Layout {
    short_,         // both answer sets in the first block, nothing after them
    longerTail,     // a rest after the second set, longer than one block
    endAtBlockEnd,  // the first set's last line end begins with the block's last byte
};

struct ChainCase {
    const char* name;
    const char* lineEnd;
    Layout layout;
};

void PrintTo(const ChainCase& chain, std::ostream* out) { *out << chain.name; }

const ChainCase chainCases[] = {
    {"LF", "\n", Layout::short_},
    {"CR_LF", "\r\n", Layout::short_},
    {"CR", "\r", Layout::short_},
    {"LF_with_a_rest_longer_than_a_block", "\n", Layout::longerTail},
    {"CR_LF_with_a_rest_longer_than_a_block", "\r\n", Layout::longerTail},
    {"CR_with_a_rest_longer_than_a_block", "\r", Layout::longerTail},
    {"CR_LF_split_between_two_blocks", "\r\n", Layout::endAtBlockEnd},
    {"CR_at_the_end_of_a_block", "\r", Layout::endAtBlockEnd},
};

struct ChainedRuns : testing::TestWithParam<ChainCase> {};

TEST_P(ChainedRuns, EachRunBeginsAfterTheLineEndOfTheLastAnswerTaken)
{
    const ChainCase& chain = GetParam();
    const std::string lineEnd = chain.lineEnd;
    const std::string first = chain.layout == Layout::endAtBlockEnd ? paddedTo(inputBlockSize - 1, lineEnd)
                                                                    : joined(tileAnswers("one"), lineEnd);
    const std::string second = joined(tileAnswers("two"), lineEnd);
    std::string rest;
    if (chain.layout == Layout::longerTail)
        for (int line = 0; rest.size() < 2 * inputBlockSize; ++line) rest += "rest line " + std::to_string(line) + "\n";
    if (chain.layout == Layout::endAtBlockEnd) {
        ASSERT_EQ(first.size(), inputBlockSize - 1 + lineEnd.size());
        ASSERT_EQ(first.substr(inputBlockSize - 1), lineEnd);
    }

    const fs::path directory = freshDirectory("chained");
    RunSetup setup;
    setup.directory = directory;
    setup.input = first + second + rest;
    setup.program = "/bin/sh";
    const std::string vexil = VEXIL_BINARY;
    setup.arguments = {"-c", "'" + vexil + "'; '" + vexil + "'; cat > rest"};
    // Standard error apart: each run counts the lines of its own answers in the lines that name refused ones.
    setup.errorApart = true;
    ProgramRun run = runProgram(setup);

    const InMemoryRun one = runInMemory(first, TimeOfDay{}), two = runInMemory(second, TimeOfDay{});
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.output, one.console + two.console) << escaped(run.output.substr(run.output.size() / 2));
    EXPECT_EQ(run.error, one.refusals + two.refusals);
    for (const InMemoryRun* expected : {&one, &two})
        for (const auto& [name, bytes] : expected->files) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(fs::exists(directory / name));
            EXPECT_TRUE(readFile(directory / name) == bytes) << "not the file the answers give";
        }
    EXPECT_TRUE(readFile(directory / "rest") == rest) << "the rest handed on is not the rest of the file";
    fs::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, ChainedRuns, testing::ValuesIn(chainCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace vexil
