// The built program run from an answer file: the dialogue's transcript on
// redirected output, and how the run ends when the answers run out. The
// stages after the dialogue are not this test's concern: only what the
// dialogue shows is compared.

#include "support/run_vexil.h"
#include "tiles/typical_floor.h"

#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace {

std::string lines(const std::vector<std::string>& shown)
{
    std::string text;
    for (const auto& line : shown) text += line + "\n";
    return text;
}

const std::string tileTranscript = lines(typicalFloorTranscriptLines());

const std::string refusal = lines({"Enter either an A or a B", "", "Hit Any Key to continue or CTRL+BREAK to exit."});

// `status`: 0 for the banner, 1 for a report, 130 for the break.
ProgramRun run(std::string_view input, int status = 0)
{
    ProgramRun result = runVexil(input, freshDirectory("dialogue"));
    EXPECT_EQ(result.exitStatus, status);
    EXPECT_EQ(result.output.find('\x1b'), std::string::npos) << "escape sequence on redirected output";
    return result;
}

TEST(DialogueRun, TilesTranscriptHoldsEachPromptWithItsAnswer)
{
    ProgramRun result = run(answerFile({"b", "2", "1", ".1", "3", "2", ".05", "", "floor"}));
    EXPECT_EQ(result.output.substr(0, tileTranscript.size()), tileTranscript);
}

TEST(DialogueRun, BoxArraysTranscriptHoldsEachPromptWithItsAnswer)
{
    ProgramRun result = run(answerFile({"a", "q", "1", "1", "1", ".1", "2", "2", "2", ".1", "n", "Ball", "balls"}));
    const std::string expected = lines({
        "Choose: (A)Box Array  or  (B)Tiles ? a",
        "(R)R_Box, (F)Frame, (B)Box, (Q)QSphere:  q",
        "(X) Width of Box:                        1",
        "(Y) Height of Box:                       1",
        "(Z) Depth of Box:                        1",
        "Round Edge Radius of Box:                .1",
        "Number of Boxes across:                  2",
        "Number of Boxes down:                    2",
        "Number of Box Arrays Deep:               2",
        "Gap Between Boxes:                       .1",
        "Create Random Textures for Objects (Y):  n",
        "Object Name:                             Ball",
        "File Name:                               balls",
    });
    EXPECT_EQ(result.output.substr(0, expected.size()), expected);
}

// In a CR LF file the empty line after the refused answer is the key of the
// wait, as in a LF file: a CR LF is one line end there too.
TEST(DialogueRun, RefusedModeAnswerRestartsAfterTheKey)
{
    ProgramRun result = run("Tiles\r\n\r\nb\r\n2\r\n1\r\n.1\r\n3\r\n2\r\n.05\r\n\r\nfloor\r\n");
    // Standard error, in the same log, names the refused answer and its line.
    std::string expected = "Choose: (A)Box Array  or  (B)Tiles ? Tiles\n" + refusal +
                           "vexil: standard input line 1: Choose: (A)Box Array  or  (B)Tiles ? \"Tiles\": "
                           "Enter either an A or a B\n" +
                           tileTranscript;
    EXPECT_EQ(result.output.substr(0, expected.size()), expected);
}

TEST(DialogueRun, RefusedNumberIsAskedAgain)
{
    ProgramRun result = run(answerFile({"b", "1E39", "2"}), 1);  // the answers end after the 2
    std::string expected = lines({
        "Choose: (A)Box Array  or  (B)Tiles ? b",
        "(X) Width of One Tile:                   1E39",
        "",
        "Overflow",
        "Redo from start",
        "vexil: standard input line 2: (X) Width of One Tile: \"1E39\": Overflow",
        "(X) Width of One Tile:                   2",
    });
    EXPECT_EQ(result.output.substr(0, expected.size()), expected);
}

// The last line needs no line end; after it the input is past its end.
TEST(DialogueRun, InputEndingDuringAQuestionIsReported)
{
    ProgramRun result = run("b\n2", 1);
    // Standard error, after the report: the message for a caller's log.
    std::regex report(
        "Choose: \\(A\\)Box Array  or  \\(B\\)Tiles \\? b\n"
        "\\(X\\) Width of One Tile:                   2\n"
        "\\(Y\\) Height of One Tile:                  \n"
        "Input past end of file in module VEXIL    at address [0-9A-F]{4}:[0-9A-F]{4}\n"
        "vexil: Input past end of file\n");
    EXPECT_TRUE(std::regex_match(result.output, report)) << result.output;
}

// The answers ending in the wait for the key end the run as they do at a question.
TEST(DialogueRun, InputEndingInTheRefusalWaitIsReported)
{
    ProgramRun result = run("c\n", 1);
    std::regex report(
        "Choose: \\(A\\)Box Array  or  \\(B\\)Tiles \\? c\n"
        "Enter either an A or a B\n\nHit Any Key to continue or CTRL\\+BREAK to exit\\.\n"
        "vexil: standard input line 1: Choose: \\(A\\)Box Array  or  \\(B\\)Tiles \\? \"c\": "
        "Enter either an A or a B\n\n"
        "Input past end of file in module VEXIL    at address [0-9A-F]{4}:[0-9A-F]{4}\n"
        "vexil: Input past end of file\n");
    EXPECT_TRUE(std::regex_match(result.output, report)) << result.output;
}

TEST(DialogueRun, CtrlCInTheAnswerFileIsTheBreak)
{
    ProgramRun result = run(
        "b\nab\x03"
        "more\n",
        130);
    EXPECT_EQ(result.output,
              "Choose: (A)Box Array  or  (B)Tiles ? b\n(X) Width of One Tile:                   ab*Break*"
              "vexil: *Break*\n");
    // Nothing was opened: only the runner's own files were ever in the directory.
    EXPECT_TRUE(std::filesystem::is_empty(result.directory));
}

}  // namespace

}  // namespace vexil
