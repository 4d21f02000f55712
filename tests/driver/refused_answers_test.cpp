// Refused answers of an answer file, named on standard error: the line of
// the input the answer stands on, its question, the answer as read and the
// message. The lines are counted as the answers are read: a CR LF is one
// line end, a lone CR one, a byte-order mark before the first answer none,
// and the key line after a refused first answer is a line of its own.
// Standard output is the transcript as it was.

#include "console/console.h"
#include "driver/dialogue.h"
#include "support/run_vexil.h"
#include "support/test_files.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

const std::string linePrefix = "vexil: standard input line ";

ProgramRun runAnswers(const std::string& input)
{
    RunSetup setup;
    setup.directory = freshDirectory("refused-answers");
    setup.input = input;
    setup.errorApart = true;
    ProgramRun run = runProgram(setup);
    fs::remove_all(setup.directory);
    return run;
}

struct MessageCase {
    const char* what;
    std::vector<std::string> answers;  // LF-ended
    std::string errors;                // standard error, whole
};

const std::vector<std::string> tileSizes = {"2", "1", ".1", "3", "2", ".05", "", "floor"};

std::vector<std::string> withBefore(std::vector<std::string> refused, std::size_t at)
{
    std::vector<std::string> answers = {"b"};
    answers.insert(answers.end(), tileSizes.begin(), tileSizes.end());
    answers.insert(answers.begin() + static_cast<long>(at), refused.begin(), refused.end());
    return answers;
}

const MessageCase messageCases[] = {
    {"letters for a number", withBefore({"abc"}, 1),
     linePrefix + "2: (X) Width of One Tile: \"abc\": Redo from start\n"},
    {"a number too large", withBefore({"1E39"}, 1), linePrefix + "2: (X) Width of One Tile: \"1E39\": Overflow\n"},
    {"a whole number too large", withBefore({"32768"}, 4),
     linePrefix + "5: Number of Tiles across: \"32768\": Overflow\n"},
    {"a type mark that does not fit", withBefore({"2.5%"}, 4),
     linePrefix + "5: Number of Tiles across: \"2.5%\": Type mismatch\n"},
    {"a comma in a name", withBefore({"a,b"}, 7), linePrefix + "8: Object Name: \"a,b\": Redo from start\n"},
    {"blanks kept as read", withBefore({" 1E39 "}, 2),
     linePrefix + "3: (Y) Height of One Tile: \" 1E39 \": Overflow\n"},
    {"control bytes shown as their codes", withBefore({"\x01x\x1a"}, 1),
     linePrefix + "2: (X) Width of One Tile: \"\\x01x\\x1a\": Redo from start\n"},
    {"a first answer other than A or B, with its key line",
     {"c", "", "b", "2", "1", ".1", "3", "2", ".05", "", "floor"},
     linePrefix + "1: Choose: (A)Box Array  or  (B)Tiles ? \"c\": Enter either an A or a B\n"},
    {"one line each, in order", withBefore({"x", "1E39"}, 1),
     linePrefix + "2: (X) Width of One Tile: \"x\": Redo from start\n" + linePrefix +
         "3: (X) Width of One Tile: \"1E39\": Overflow\n"},
};

TEST(RefusedAnswers, EachHasItsLineOnStandardError)
{
    for (const auto& c : messageCases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = runAnswers(answerFile(c.answers));
        ASSERT_FALSE(run.timedOut);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.error, c.errors);
        EXPECT_EQ(run.output.find("vexil:"), std::string::npos) << "standard output is the transcript alone";
        EXPECT_TRUE(run.output.ends_with("Vexil 0.1\n")) << run.output;
    }
}

// The same answers in every form an editor writes them: the same lines.
struct FormCase {
    const char* name;
    const char* mark;
    const char* lineEnd;
};

void PrintTo(const FormCase& form, std::ostream* out) { *out << form.name; }

const FormCase formCases[] = {
    {"LF", "", "\n"},
    {"CrLf", "", "\r\n"},
    {"CR", "", "\r"},
    {"MarkAndLF", "\xEF\xBB\xBF", "\n"},
    {"MarkAndCrLf", "\xEF\xBB\xBF", "\r\n"},
    {"MarkAndCR", "\xEF\xBB\xBF", "\r"},
};

struct RefusedAnswerLines : testing::TestWithParam<FormCase> {};

TEST_P(RefusedAnswerLines, CountTheLinesOfTheInputAlike)
{
    const std::vector<std::string> answers = {"x", "", "b", "2", "1", ".1", "3", "2,", "2", ".05", "", "floor"};
    std::string input = GetParam().mark;
    for (const auto& answer : answers) input += answer + GetParam().lineEnd;
    const ProgramRun run = runAnswers(input);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.error, linePrefix + "1: Choose: (A)Box Array  or  (B)Tiles ? \"x\": Enter either an A or a B\n" +
                             linePrefix + "8: Number of Tiles down: \"2,\": Redo from start\n");
}

INSTANTIATE_TEST_SUITE_P(EachForm, RefusedAnswerLines, testing::ValuesIn(formCases),
                         [](const auto& info) { return std::string(info.param.name); });

// At a terminal the screen shows the refusal, and standard error stays out of it.
TEST(RefusedAnswers, AtATerminalNothingGoesToStandardError)
{
    Console console = scriptedConsole({"x\r", "\r", "b\r", "abc\r"}, ConsoleMode::editingTerminal);
    EXPECT_ANY_THROW(askSettings(console));  // the keys end at the second question
    EXPECT_NE(console.channel.bytes.find("Redo from start"), std::string::npos);
    EXPECT_EQ(console.errorLines, "");
}

}  // namespace

}  // namespace vexil
