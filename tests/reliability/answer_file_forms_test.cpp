// Answer files as editors on any system write them: LF, CR LF or lone CR
// line ends, a UTF-8 byte-order mark before the first answer, and a refused
// first answer followed by the empty line that is the key of the wait after
// it. The same answers give the same transcript, files and status whatever
// their form. Answers that end in that wait end the run as answers that end
// at a question do: with "Input past end of file" and status 1.

#include "reliability/run_endings.h"
#include "support/run_vexil.h"
#include "support/test_files.h"
#include "tiles/typical_floor.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> floorAnswers = {"b", "2", "1", ".1", "3", "2", ".05", "", "floor"};

std::string shownLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// The typical floor's transcript on redirected output, and the banner.
const std::string floorTranscript = shownLines(typicalFloorTranscriptLines()) + "Vexil 0.1\n";

const std::string refusedX = shownLines({
    "Choose: (A)Box Array  or  (B)Tiles ? x",
    "Enter either an A or a B",
    "",
    "Hit Any Key to continue or CTRL+BREAK to exit.",
});

// Standard error names the refused answer, on the first line of the input.
const std::string refusedXLine =
    "vexil: standard input line 1: Choose: (A)Box Array  or  (B)Tiles ? \"x\": Enter either an A or a B\n";

const std::string byteOrderMark = "\xEF\xBB\xBF";

struct LineEnd {
    const char* name;
    const char* bytes;
};

void PrintTo(const LineEnd& lineEnd, std::ostream* out) { *out << lineEnd.name; }

const LineEnd lineEnds[] = {{"LF", "\n"}, {"CrLf", "\r\n"}, {"CR", "\r"}};

std::string joined(const std::vector<std::string>& answers, const std::string& lineEnd)
{
    std::string text;
    for (const auto& answer : answers) text += answer + lineEnd;
    return text;
}

ProgramRun runAnswers(const std::string& input, const char* label)
{
    RunSetup setup;
    setup.directory = freshDirectory(label);
    setup.input = input;
    setup.errorApart = true;
    setup.limit = std::chrono::seconds(20);
    return runProgram(setup);
}

void expectTypicalFloor(const ProgramRun& run)
{
    const FileList expected = {
        {"floor.dec", crLfText(typicalFloorDeclarationLines())},
        {"floor.inc", crLfText(typicalFloorIncludeLines())},
        {"floor.pov", crLfText(typicalFloorSceneLines())},
    };
    EXPECT_EQ(differences(filesIn(run.directory), expected), std::vector<std::string>{});
}

struct AnswerFileForms : testing::TestWithParam<LineEnd> {};

// The mark is no part of the first answer: the run is the run without it.
TEST_P(AnswerFileForms, AByteOrderMarkBeforeTheFirstAnswerIsPassedOver)
{
    const ProgramRun run = runAnswers(byteOrderMark + joined(floorAnswers, GetParam().bytes), "mark");
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, floorTranscript);
    EXPECT_EQ(run.error, "");
    expectTypicalFloor(run);
    fs::remove_all(run.directory);
}

// After a refused first answer the next line, left empty, is the key that
// starts the dialogue again; a CR LF is one line end there too.
TEST_P(AnswerFileForms, TheEmptyLineAfterARefusedFirstAnswerIsTheKey)
{
    std::vector<std::string> answers = {"x", ""};
    answers.insert(answers.end(), floorAnswers.begin(), floorAnswers.end());
    const ProgramRun run = runAnswers(joined(answers, GetParam().bytes), "refusal-wait");
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, refusedX + floorTranscript);
    EXPECT_EQ(run.error, refusedXLine);
    expectTypicalFloor(run);
    fs::remove_all(run.directory);
}

// The answers end in the wait after the refused first answer: the report on
// standard output, its line on standard error, status 1, and no file.
TEST_P(AnswerFileForms, AnswersEndingInTheWaitAfterARefusedFirstAnswerAreReported)
{
    const ProgramRun run = runAnswers(std::string("x") + GetParam().bytes, "end-in-wait");
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 1);
    ASSERT_TRUE(run.output.starts_with(refusedX + "\n")) << escaped(run.output);
    const std::string report = run.output.substr(refusedX.size() + 1);
    EXPECT_TRUE(isReportLine(report.substr(0, report.size() - 1))) << escaped(report);
    EXPECT_TRUE(report.starts_with("Input past end of file in module ")) << escaped(report);
    EXPECT_TRUE(report.ends_with("\n")) << escaped(report);
    EXPECT_EQ(run.error, refusedXLine + "vexil: Input past end of file\n");
    EXPECT_TRUE(fs::is_empty(run.directory));
    fs::remove_all(run.directory);
}

INSTANTIATE_TEST_SUITE_P(EachLineEnd, AnswerFileForms, testing::ValuesIn(lineEnds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace vexil
