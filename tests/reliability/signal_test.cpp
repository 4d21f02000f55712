// SIGTERM, SIGHUP and SIGINT at every stage of a run at a terminal: while an
// answer is typed (raw mode), in the refusal wait, in the report's key wait
// and in the middle of a long generation. The run must end with its report
// without waiting for a key, give the terminal its settings back, leave
// every file written out to the last whole line, and then end by that same
// signal, so that its caller sees how it ended.

#include "output/output_channel.h"
#include "reliability/run_endings.h"
#include "support/pty_session.h"
#include "support/run_vexil.h"

#include <csignal>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

const std::string modePrompt = "Choose: (A)Box Array  or  (B)Tiles ?";  // rows are shown without trailing blanks

struct EndingSignal {
    int signal;
    const char* name;
    const char* message;  // the report's message, or "*Break*"
};

const EndingSignal endings[] = {
    {SIGTERM, "SIGTERM", "Terminated"},
    {SIGHUP, "SIGHUP", "Hangup"},
    {SIGINT, "SIGINT", "*Break*"},
};

void PrintTo(const EndingSignal& ending, std::ostream* out) { *out << ending.name; }

std::string testName(const testing::TestParamInfo<EndingSignal>& info) { return info.param.name; }

struct SignalRun : testing::TestWithParam<EndingSignal> {
    PtySession session;
    fs::path directory = freshDirectory("signal");
    termios before{};

    void SetUp() override
    {
        startInPty(session, directory);
        before = session.settingsAtStart;
    }

    void TearDown() override { fs::remove_all(directory); }

    void expectScreen(const std::function<bool(const TerminalScreen&)>& shows, const char* what)
    {
        ASSERT_TRUE(waitForScreen(session, shows)) << what << ", but the screen shows:\n" << screenText(session.screen);
    }

    // The rows that hold a report line, and the message of the last.
    int reportRows(std::string* message = nullptr) const
    {
        static const std::regex form("(.+) in module VEXIL    at address [0-9A-F]{4}:[0-9A-F]{4}");
        int count = 0;
        for (int row = 0; row < session.screen.rows; ++row) {
            std::smatch parts;
            std::string text = screenRow(session.screen, row);
            if (!std::regex_match(text, parts, form)) continue;
            ++count;
            if (message) *message = parts[1].str();
        }
        return count;
    }

    // Ended by itself, without a key: the run waits for none after a signal.
    void expectEndWithSettingsRestored()
    {
        ASSERT_TRUE(waitForEnd(session)) << "the run did not end; the screen shows:\n" << screenText(session.screen);
        EXPECT_EQ(session.endingSignal, GetParam().signal) << "exit status " << session.exitStatus;
        EXPECT_EQ(settingsText(terminalSettings(session)), settingsText(before));
        EXPECT_EQ(screenText(session.screen).find("Hit any key to return to system"), std::string::npos)
            << screenText(session.screen);
        EXPECT_EQ(cursorPlace(session.screen).column, 0) << "the shell's prompt would follow the report on its row:\n"
                                                         << screenText(session.screen);
    }

    void expectReportOf(const EndingSignal& ending)
    {
        std::string message;
        if (std::string(ending.message) == "*Break*") {
            EXPECT_EQ(reportRows(), 0) << screenText(session.screen);
            EXPECT_NE(screenText(session.screen).find("*Break*"), std::string::npos) << screenText(session.screen);
        } else {
            EXPECT_EQ(reportRows(&message), 1) << screenText(session.screen);
            EXPECT_EQ(message, ending.message);
        }
    }
};

// While a line is typed the terminal is in raw mode; the report follows the typed text.
TEST_P(SignalRun, WhileAnAnswerIsTypedTheReportFollowsTheTypedText)
{
    const EndingSignal& ending = GetParam();
    expectScreen(
        [&](const TerminalScreen& screen) {
            return cursorPlace(screen) == CursorPlace{0, 37};
        },
        "the first prompt");
    typeKeys(session, "abc");
    expectScreen(
        [&](const TerminalScreen& screen) {
            return cursorPlace(screen) == CursorPlace{0, 40};
        },
        "the typed text");
    ::kill(session.child, ending.signal);
    expectEndWithSettingsRestored();
    if (std::string(ending.message) == "*Break*") {
        EXPECT_EQ(screenRow(session.screen, 0), modePrompt + " abc*Break*");
    } else {
        EXPECT_EQ(screenRow(session.screen, 0), modePrompt + " abc");
        expectReportOf(ending);
    }
    EXPECT_TRUE(fs::is_empty(directory)) << "no file is opened during the dialogue";
}

// The refusal wait sleeps in its read; the signal must still wake it.
TEST_P(SignalRun, InTheRefusalWait)
{
    expectScreen(
        [&](const TerminalScreen& screen) {
            return cursorPlace(screen) == CursorPlace{0, 37};
        },
        "the first prompt");
    typeKeys(session, "c\r");
    expectScreen(
        [&](const TerminalScreen&) {
            return screenRow(session.screen, 2) == "Hit Any Key to continue or CTRL+BREAK to exit.";
        },
        "the refusal");
    ::kill(session.child, GetParam().signal);
    expectEndWithSettingsRestored();
    expectReportOf(GetParam());
}

// Told to end while it waits for the key after a report, the run stops waiting.
TEST_P(SignalRun, InTheKeyWaitOfAReport)
{
    expectScreen(
        [&](const TerminalScreen& screen) {
            return cursorPlace(screen) == CursorPlace{0, 37};
        },
        "the first prompt");
    typeKeys(session, "\x03");
    expectScreen(
        [&](const TerminalScreen&) { return screenRow(session.screen, 1) == "Hit any key to return to system"; },
        "the key prompt of the break");
    ::kill(session.child, GetParam().signal);
    ASSERT_TRUE(waitForEnd(session)) << "the run did not end; the screen shows:\n" << screenText(session.screen);
    EXPECT_EQ(session.endingSignal, GetParam().signal) << "exit status " << session.exitStatus;
    EXPECT_EQ(settingsText(terminalSettings(session)), settingsText(before));
    EXPECT_EQ(reportRows(), 0) << "the signal adds no second report:\n" << screenText(session.screen);
}

// A box array of three million boxes writes some 150 MB to its include file
// while the declarations file waits, still open. The signal comes when the
// include file has taken its header and its first buffer of the grid.
const std::vector<std::string> bigGrid = {"a", "r", "1", "1", "1", ".1", "100", "100", "300", ".1", "n", "", "big"};

std::string typedAnswers(const std::vector<std::string>& answers)
{
    std::string keys;
    for (const auto& answer : answers) keys += answer + "\r";
    return keys;
}

// The same answers from a file, with a file size limit one byte beyond what
// the interrupted run wrote: its include file is the first bytes of the whole
// one, and the report closes its declarations file complete.
FileList referenceFiles(std::size_t includeBytes)
{
    fs::path directory = freshDirectory("reference");
    RunSetup setup;
    setup.input = answerFile(bigGrid);
    setup.directory = directory;
    setup.fileSizeLimit = static_cast<long>(includeBytes) + 1;
    ProgramRun run = runProgram(setup);
    EXPECT_EQ(endingOf(run.output).message, "Disk full") << run.output;
    FileList files = filesIn(directory);
    fs::remove_all(directory);
    return files;
}

// SIGINT comes from the terminal itself: Ctrl+C typed while no answer is read.
TEST_P(SignalRun, DuringALongGenerationEveryFileIsWrittenOutToItsLastLine)
{
    const EndingSignal& ending = GetParam();
    expectScreen(
        [&](const TerminalScreen& screen) {
            return cursorPlace(screen) == CursorPlace{0, 37};
        },
        "the first prompt");
    typeKeys(session, typedAnswers(bigGrid));
    fs::path include = directory / "big.inc";
    auto deadline = std::chrono::steady_clock::now() + screenTimeout;
    std::error_code error;
    // Polled often, so that the signal still comes while the grid is written,
    // but with a pause that leaves the core to the program.
    while (fs::file_size(include, error) <= fileBufferSize || error) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the include file was never written";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (ending.signal == SIGINT)
        typeKeys(session, "\x03");
    else
        ::kill(session.child, ending.signal);
    expectEndWithSettingsRestored();
    expectReportOf(ending);

    FileList written = filesIn(directory);
    ASSERT_EQ(written.size(), 2u) << "the declarations and the include file, and no scene file";
    const std::string& writtenInclude = written[1].second;
    EXPECT_TRUE(writtenInclude.ends_with("\r\n")) << "the include file ends inside a line";
    FileList reference = referenceFiles(writtenInclude.size());
    ASSERT_EQ(reference.size(), 2u);
    EXPECT_EQ(written[0], reference[0]) << "the declarations file lost its buffered bytes";
    ASSERT_EQ(reference[1].second.size(), writtenInclude.size() + 1) << "the run ended before the signal came";
    EXPECT_TRUE(reference[1].second.starts_with(writtenInclude)) << "the include file is not what the run wrote";
}

INSTANTIATE_TEST_SUITE_P(EverySignal, SignalRun, testing::ValuesIn(endings), testName);

}  // namespace

}  // namespace vexil
