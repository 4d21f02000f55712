// The 3.7 files of every example answer file and of the edge answers of the
// comparison between machines, against the files kept in
// tests/current-language/ (see its README): the same bytes, file for file,
// and no file more or less.

#include "reliability/run_endings.h"
#include "support/fake_time.h"
#include "support/required_tools.h"
#include "support/run_vexil.h"
#include "support/test_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {
namespace {

namespace fs = std::filesystem;

const fs::path kept = fs::path(VEXIL_SOURCE_DIR) / "tests" / "current-language";

struct AnswerSet {
    std::string name, clock, zone, answers;
};

// "b\n2\n..." as the answers it stands for; "@examples/floor.txt" as that file.
std::string answersOf(const std::string& given)
{
    if (given.starts_with('@')) return readFile(fs::path(VEXIL_SOURCE_DIR) / given.substr(1));
    std::string answers;
    for (std::size_t at = 0; at < given.size(); ++at) {
        if (given.compare(at, 2, "\\n") == 0) {
            answers += '\n';
            ++at;
        } else {
            answers += given[at];
        }
    }
    return answers + '\n';
}

std::vector<AnswerSet> answerSets()
{
    std::vector<AnswerSet> sets;
    std::ifstream table(kept / "cases.txt");
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::vector<std::string> fields;
        for (std::size_t start = 0, bar = 0; fields.size() < 3; start = bar + 1) {
            bar = line.find('|', start);
            fields.push_back(line.substr(start, bar - start));
        }
        std::size_t answersAt = 0;
        for (int i = 0; i < 3; ++i) answersAt = line.find('|', answersAt) + 1;
        sets.push_back({fields[0], fields[1], fields[2], answersOf(line.substr(answersAt))});
    }
    return sets;
}

class CurrentFiles : public testing::TestWithParam<AnswerSet> {};

TEST_P(CurrentFiles, AreTheKeptFiles)
{
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
    const AnswerSet& set = GetParam();
    RunSetup setup;
    setup.directory = freshDirectory("current-files-" + set.name);
    setup.input = set.answers;
    setup.arguments = {"--language=3.7"};
    setup.environment = fakeTimeEnvironment("2026-12-20 " + set.clock + "5");
    setup.environment.push_back("TZ=" + set.zone);
    const ProgramRun run = runProgram(setup);
    // The sets that overflow (in the layout, a bounding box, the header's thickness) end with their report,
    // status 1; the others with the banner.
    const RunEnding ending = endingOf(run.output);
    if (ending.ending == Ending::report)
        EXPECT_EQ(ending.message, "Overflow") << run.output;
    else
        EXPECT_EQ(ending.ending, Ending::banner) << ending.why << "\n" << run.output;
    EXPECT_EQ(run.exitStatus, ending.ending == Ending::report ? 1 : 0) << run.output;

    // A run that ends before its first file (an overflow in the sizes) has no directory: git keeps none empty.
    const auto written = filesIn(setup.directory);
    const auto expected = fs::exists(kept / set.name) ? filesIn(kept / set.name) : decltype(written){};
    std::vector<std::string> writtenNames, expectedNames;
    for (const auto& file : written) writtenNames.push_back(file.first);
    for (const auto& file : expected) expectedNames.push_back(file.first);
    ASSERT_EQ(writtenNames, expectedNames);
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(written[i].first);
        const std::vector<std::string> lines = crLfLines(written[i].second), keptLines = crLfLines(expected[i].second);
        // The first line that differs, rather than two whole files.
        std::size_t line = 0;
        while (line < lines.size() && line < keptLines.size() && lines[line] == keptLines[line]) ++line;
        EXPECT_TRUE(written[i].second == expected[i].second)
            << "line " << line + 1 << ": " << (line < lines.size() ? lines[line] : "(none)")
            << "\n  kept: " << (line < keptLines.size() ? keptLines[line] : "(none)");
    }
}

INSTANTIATE_TEST_SUITE_P(AnswerSets, CurrentFiles, testing::ValuesIn(answerSets()),
                         [](const testing::TestParamInfo<AnswerSet>& info) {
                             std::string name;
                             for (char c : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// The table itself: a table that could not be read would leave nothing to
// compare, and a kept directory that no answer set names would never be.
TEST(CurrentFiles, TheKeptTableHoldsEveryAnswerSet)
{
    const std::vector<AnswerSet> sets = answerSets();
    ASSERT_EQ(sets.size(), 36u);
    std::vector<std::string> names;
    for (const AnswerSet& set : sets) {
        EXPECT_FALSE(set.answers.empty()) << set.name;
        names.push_back(set.name);
    }
    int directories = 0;
    for (const auto& entry : fs::directory_iterator(kept)) {
        if (!entry.is_directory()) continue;
        ++directories;
        EXPECT_NE(std::find(names.begin(), names.end(), entry.path().filename().string()), names.end()) << entry.path();
    }
    EXPECT_EQ(directories, 34);  // the two overflow sets write no file
}

}  // namespace
}  // namespace vexil
