// The built program at a terminal that changes under it: the job stopped
// and continued, standard output a pipe while the keys come from the
// terminal, the window resized while an answer is typed, and a terminal
// that cannot move its cursor. Every step waits for what the screen shows.

#include "support/pty_session.h"
#include "support/run_vexil.h"
#include "support/test_files.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

const std::string modePrompt = "Choose: (A)Box Array  or  (B)Tiles ?";  // rows are shown without trailing blanks
const std::string widthRow = "(X) Width of One Tile:";
const std::vector<std::string> floorAnswers = {"b", "2", "1", ".1", "3", "2", ".05", "", "floor"};
// The prompts of those answers, as a row shows each with its answer.
const std::vector<std::string> floorPrompts = {
    modePrompt + " ",
    "(X) Width of One Tile:                   ",
    "(Y) Height of One Tile:                  ",
    "Round Edge Radius of Tile:               ",
    "Number of Tiles across:                  ",
    "Number of Tiles down:                    ",
    "Grout Gap Between Tiles:                 ",
    "Object Name:                             ",
    "File Name:                               ",
};

std::string withoutTrailingBlanks(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string referenceTranscript(const std::vector<std::string>& answers = floorAnswers)
{
    ProgramRun reference = runVexil(answerFile(answers), freshDirectory("terminal-change-reference"));
    fs::remove_all(reference.directory);
    return reference.output;
}

struct TerminalChange : testing::Test {
    PtySession session;
    fs::path directory = freshDirectory("terminal-change");

    void TearDown() override { fs::remove_all(directory); }

    // Whether the screen comes to show what `shows` looks for; a test that
    // asserts on it stops at the first step that fails.
    testing::AssertionResult screenShows(const std::function<bool(const TerminalScreen&)>& shows, const char* what)
    {
        if (waitForScreen(session, shows)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << what << ", but the screen shows:\n" << screenText(session.screen);
    }

    bool rowIs(int row, const std::string& text) const { return screenRow(session.screen, row) == text; }
    bool cursorAt(int row, int column) const { return cursorPlace(session.screen) == CursorPlace{row, column}; }

    // 0 for the banner, 130 after the break (as a job: ended by SIGINT, as its shell tells).
    void expectEndWithSettingsRestored(std::string_view key = {}, int status = 0)
    {
        ASSERT_TRUE(waitForEnd(session, key)) << "the run did not end; the screen shows:\n"
                                              << screenText(session.screen);
        EXPECT_EQ(session.exitStatus, status);
        EXPECT_EQ(settingsText(terminalSettings(session)), settingsText(session.settingsAtStart));
    }
};

// The state letter of /proc/<pid>/stat: 'T' once the process is stopped.
char processState(pid_t process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() ? text[close + 2] : '?';
}

bool waitForState(pid_t process, char state)
{
    auto deadline = std::chrono::steady_clock::now() + screenTimeout;
    while (processState(process) != state) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Ctrl+Z in a shell, then fg: while stopped the terminal has its own
// settings; the shell writes its lines and puts its settings back; once
// continued the prompt and the typed text are drawn again below them, and
// Enter finishes the answer. SIGSTOP cannot be caught, so the terminal stays
// as it was while stopped, but the continue is the same. Ctrl+Z typed at the
// prompt, which raw mode reads as a key, stops the job as SIGTSTP does, and
// is no part of the answer. The job is stopped twice: every stop, not only
// the first, gives the terminal back.
struct StopCase {
    int signal;  // 0: Ctrl+Z typed
    const char* name;
    bool givesTerminalBack;
};

void PrintTo(const StopCase& stop, std::ostream* out) { *out << stop.name; }

struct StoppedJob : TerminalChange, testing::WithParamInterface<StopCase> {};

TEST_P(StoppedJob, GoesOnWhereItWasOnceContinued)
{
    session.asShellJob = true;
    startInPty(session, directory);
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return cursorAt(0, 37); }, "the first prompt"));
    typeKeys(session, "b");
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(0, modePrompt + " b") && cursorAt(0, 38); },
                            "the typed b"));

    const pid_t job = foregroundGroup(session);
    ASSERT_GT(job, 0);
    for (int stop = 0; stop < 2; ++stop) {
        SCOPED_TRACE(stop == 0 ? "the first stop" : "the stop after fg");
        ASSERT_TRUE(waitForState(job, 'S')) << "the job is not waiting for a key";
        if (GetParam().signal == 0)
            typeKeys(session, "\x1a");
        else
            ASSERT_EQ(::killpg(job, GetParam().signal), 0);
        ASSERT_TRUE(waitForState(job, 'T')) << "the job did not stop";
        if (GetParam().givesTerminalBack) {
            EXPECT_EQ(settingsText(terminalSettings(session)), settingsText(session.settingsAtStart))
                << "the stopped job kept the terminal in raw mode";
        }

        const std::string shellLines = "\r\n[1]+  Stopped                 vexil\r\n$ fg\r\nvexil\r\n";
        ASSERT_EQ(::write(session.slave, shellLines.data(), shellLines.size()),
                  static_cast<ssize_t>(shellLines.size()));
        ASSERT_EQ(::tcsetattr(session.slave, TCSANOW, &session.settingsAtStart), 0);
        ASSERT_EQ(::killpg(job, SIGCONT), 0);
        const int promptRow = 4 * (stop + 1);
        ASSERT_TRUE(screenShows(
            [&](const TerminalScreen&) {
                return rowIs(promptRow - 3, "[1]+  Stopped                 vexil") && rowIs(promptRow - 1, "vexil") &&
                       rowIs(promptRow, modePrompt + " b") && cursorAt(promptRow, 38);
            },
            "the prompt and the typed text again below the shell's lines"));
    }

    typeKeys(session, "\r");
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(0, widthRow) && cursorAt(0, 41); },
                            "Enter finished the answer: the first tile question on a cleared screen"));
    typeKeys(session, "\x03");
    expectEndWithSettingsRestored("k", 130);
}

INSTANTIATE_TEST_SUITE_P(EachStop, StoppedJob,
                         testing::Values(StopCase{SIGTSTP, "SIGTSTP", true}, StopCase{SIGSTOP, "SIGSTOP", false},
                                         StopCase{0, "CtrlZ", true}),
                         [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// Started by no shell, the program's process group has no one to continue
// it, and the system lets no stop of it happen: Ctrl+Z is passed over there,
// neither typed into the answer nor holding back the keys typed with it.
TEST_F(TerminalChange, CtrlZWhereTheJobCannotStopIsPassedOver)
{
    startInPty(session, directory);
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return cursorAt(0, 37); }, "the first prompt"));
    typeKeys(session, "b\x1a");
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(0, modePrompt + " b") && cursorAt(0, 38); },
                            "the typed b, and nothing for the Ctrl+Z"));
    typeKeys(session, "\r");
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(0, widthRow) && cursorAt(0, 41); },
                            "the answer b: the first tile question"));
    typeKeys(session, "\x03");
    expectEndWithSettingsRestored("k", 130);
}

// The two waits for a single key take the terminal again too: after the
// shell's settings are back, one key press still ends the wait.
struct KeyWaitCase {
    const char* name;
    const char* reach;  // typed at the first prompt
    int row;            // where the wait's text stands
    const char* waitText;
    bool asksAgain;  // a key restarts the dialogue (else it ends the run)
};

void PrintTo(const KeyWaitCase& wait, std::ostream* out) { *out << wait.name; }

struct StoppedInAKeyWait : TerminalChange, testing::WithParamInterface<KeyWaitCase> {};

TEST_P(StoppedInAKeyWait, OneKeyEndsTheWaitOnceContinued)
{
    const KeyWaitCase& wait = GetParam();
    session.asShellJob = true;
    startInPty(session, directory);
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return cursorAt(0, 37); }, "the first prompt"));
    typeKeys(session, wait.reach);
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(wait.row, wait.waitText); }, "the wait"));

    const pid_t job = foregroundGroup(session);
    ASSERT_EQ(::killpg(job, SIGTSTP), 0);
    ASSERT_TRUE(waitForState(job, 'T')) << "the job did not stop";
    EXPECT_EQ(settingsText(terminalSettings(session)), settingsText(session.settingsAtStart));
    ASSERT_EQ(::tcsetattr(session.slave, TCSANOW, &session.settingsAtStart), 0);
    ASSERT_EQ(::killpg(job, SIGCONT), 0);
    ASSERT_TRUE(waitForState(job, 'S')) << "the job did not go back to its wait";
    if (wait.asksAgain) {
        typeKeys(session, "k");
        ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(0, modePrompt) && cursorAt(0, 37); },
                                "the mode question again"));
        typeKeys(session, "\x03");
    }
    // The report's wait throws away the keys of its first moments: the key
    // is typed again and again until the run ends.
    expectEndWithSettingsRestored("k", 130);
}

INSTANTIATE_TEST_SUITE_P(
    EachWait, StoppedInAKeyWait,
    testing::Values(KeyWaitCase{"RefusalWait", "c\r", 2, "Hit Any Key to continue or CTRL+BREAK to exit.", true},
                    KeyWaitCase{"ReportWait", "\x03", 1, "Hit any key to return to system", false}),
    [](const testing::TestParamInfo<KeyWaitCase>& info) { return std::string(info.param.name); });

// `vexil | tee log`, or `vexil > log`: the terminal shows the prompt and the
// line being typed, and standard output gets the same transcript as a run
// whose input is a file.
TEST_F(TerminalChange, StandardOutputAPipeGetsTheTranscriptWhileTheTerminalShowsTheTyping)
{
    int transcript[2];
    ASSERT_EQ(::pipe2(transcript, O_CLOEXEC), 0);
    session.standardOutput = transcript[1];
    startInPty(session, directory);
    ::close(transcript[1]);

    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(0, modePrompt) && cursorAt(0, 37); },
                            "the first prompt on the terminal"));
    // Another program writing lines to the terminal meanwhile (tee) gets its line ends.
    termios raw = terminalSettings(session);
    EXPECT_EQ(raw.c_lflag & ICANON, 0u) << "not in raw mode";
    EXPECT_NE(raw.c_oflag & OPOST, 0u) << "output processing is off";

    typeKeys(session, "b");
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(0, modePrompt + " b") && cursorAt(0, 38); },
                            "the typed b"));
    typeKeys(session, "\r");
    ASSERT_TRUE(
        screenShows([&](const TerminalScreen&) { return rowIs(0, widthRow) && cursorAt(0, 41); }, "the next prompt"));
    typeKeys(session, "27\x1b[D\x1b[2~1");
    ASSERT_TRUE(
        screenShows([&](const TerminalScreen&) { return rowIs(0, floorPrompts[1] + "217"); }, "the edited width"));
    typeKeys(session, "\x1b[F\x7f\x7f\r");
    // Each answer once its prompt stands: between two questions the terminal
    // is briefly out of raw mode, and would take a CR typed then as a LF.
    for (std::size_t i = 2; i < floorAnswers.size(); ++i) {
        const std::string prompt = withoutTrailingBlanks(floorPrompts[i]);
        ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(0, prompt); }, "the next prompt"));
        typeKeys(session, floorAnswers[i] + "\r");
    }
    expectEndWithSettingsRestored();

    const std::string piped = readToEnd(transcript[0]);
    EXPECT_EQ(piped, referenceTranscript());
    EXPECT_TRUE(fs::exists(directory / "floor.pov"));
}

// The same on a terminal of 60 columns, narrowed to 50 and the job stopped
// while a long answer is typed: the terminal shows the prompt and the line at
// its own width and after the shell's lines, while the transcript keeps its
// 80 columns.
TEST_F(TerminalChange, StandardOutputAPipeOnANarrowTerminalFollowsItsResizeAndStop)
{
    int transcript[2];
    ASSERT_EQ(::pipe2(transcript, O_CLOEXEC), 0);
    session.standardOutput = transcript[1];
    session.asShellJob = true;
    resizeScreen(session.screen, 25, 60);
    startInPty(session, directory);
    ::close(transcript[1]);

    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(0, modePrompt) && cursorAt(0, 37); },
                            "the first prompt on the terminal"));
    typeKeys(session, "b\r");
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(0, widthRow) && cursorAt(0, 41); },
                            "the width question"));
    // 27 characters after the 41 of the prompt: 19 on its row, 8 on the next.
    const std::string width = "000000000000000000000000002";
    typeKeys(session, width);
    ASSERT_TRUE(screenShows(
        [&](const TerminalScreen&) {
            return rowIs(0, floorPrompts[1] + width.substr(0, 19)) && rowIs(1, width.substr(19)) && cursorAt(1, 8);
        },
        "the answer wrapped at 60 columns"));

    resizeTerminal(session, 25, 50);
    ASSERT_TRUE(screenShows(
        [&](const TerminalScreen&) {
            return rowIs(0, floorPrompts[1] + width.substr(0, 9)) && rowIs(1, width.substr(9)) && rowIs(2, "") &&
                   cursorAt(1, 18);
        },
        "the prompt and the answer again, wrapped at 50 columns"));

    const pid_t job = foregroundGroup(session);
    ASSERT_GT(job, 0);
    ASSERT_EQ(::killpg(job, SIGTSTP), 0);
    ASSERT_TRUE(waitForState(job, 'T')) << "the job did not stop";
    EXPECT_EQ(settingsText(terminalSettings(session)), settingsText(session.settingsAtStart))
        << "the stopped job kept the terminal in raw mode";
    const std::string shellLines = "\r\n[1]+  Stopped                 vexil | tee log\r\n$ fg\r\nvexil\r\n";
    ASSERT_EQ(::write(session.slave, shellLines.data(), shellLines.size()), static_cast<ssize_t>(shellLines.size()));
    ASSERT_EQ(::tcsetattr(session.slave, TCSANOW, &session.settingsAtStart), 0);
    ASSERT_EQ(::killpg(job, SIGCONT), 0);
    ASSERT_TRUE(screenShows(
        [&](const TerminalScreen&) {
            return rowIs(2, "[1]+  Stopped                 vexil | tee log") && rowIs(4, "vexil") &&
                   rowIs(5, floorPrompts[1] + width.substr(0, 9)) && rowIs(6, width.substr(9)) && cursorAt(6, 18);
        },
        "the prompt and the answer again below the shell's lines, at 50 columns"));

    std::vector<std::string> answers = floorAnswers;
    answers[1] = width;
    typeKeys(session, "\r");
    for (std::size_t i = 2; i < answers.size(); ++i) {
        const std::string prompt = withoutTrailingBlanks(floorPrompts[i]);
        ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(5, prompt); }, "the next prompt"));
        typeKeys(session, answers[i] + "\r");
    }
    expectEndWithSettingsRestored();

    const std::string piped = readToEnd(transcript[0]);
    EXPECT_EQ(piped, referenceTranscript(answers));
    EXPECT_TRUE(fs::exists(directory / "floor.pov"));
}

// Narrowed from 80 to 40 columns at a long answer: the answer is drawn once,
// wrapped at 40, and typing goes on in place.
TEST_F(TerminalChange, ResizedWhileTypingTheAnswerShowsOnceAtTheNewWidth)
{
    startInPty(session, directory);
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return cursorAt(0, 37); }, "the first prompt"));
    const std::string sixty = "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij";
    typeKeys(session, sixty);
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return cursorAt(1, 17); }, "the answer over two rows"));

    resizeTerminal(session, 25, 40);
    ASSERT_TRUE(screenShows(
        [&](const TerminalScreen&) {
            return rowIs(0, modePrompt + " abc") && rowIs(1, "defghijabcdefghijabcdefghijabcdefghijabc") &&
                   rowIs(2, "defghijabcdefghij") && cursorAt(2, 17);
        },
        "the prompt and the answer again, wrapped at 40 columns"));
    typeKeys(session, "XY\x1b[D\x1b[D\x1b[D\x7f");
    ASSERT_TRUE(screenShows(
        [&](const TerminalScreen&) {
            return rowIs(0, modePrompt + " abc") && rowIs(1, "defghijabcdefghijabcdefghijabcdefghijabc") &&
                   rowIs(2, "defghijabcdefghjXY") && rowIs(3, "") && cursorAt(2, 15);
        },
        "later keys drawn in place, the answer once"));
    typeKeys(session, "\x03");
    expectEndWithSettingsRestored("k", 130);
}

// TERM=dumb: no escape sequence at all; the terminal echoes and edits each
// line itself, the console writes the prompts, the messages and the banner.
TEST_F(TerminalChange, DumbTerminalGetsPlainLinesAndEditsThemItself)
{
    startInPty(session, directory, {"TERM=dumb"});
    // Each answer typed once its prompt stands, as the terminal echoes at once;
    // a typo taken back with the terminal's own erase key.
    for (std::size_t i = 0; i < floorAnswers.size(); ++i) {
        const int row = static_cast<int>(i);
        const std::string prompt = withoutTrailingBlanks(floorPrompts[i]);
        ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(row, prompt); }, "the next prompt"));
        typeKeys(session, floorAnswers[i] + "x\x7f\r");
    }
    expectEndWithSettingsRestored();
    for (std::size_t i = 0; i < floorAnswers.size(); ++i)
        EXPECT_EQ(screenRow(session.screen, static_cast<int>(i)),
                  withoutTrailingBlanks(floorPrompts[i] + floorAnswers[i]))
            << screenText(session.screen);
    EXPECT_EQ(screenRow(session.screen, 9), "Vexil 0.1") << screenText(session.screen);
    EXPECT_EQ(session.transcript.find('\x1b'), std::string::npos) << "an escape sequence was written";
    EXPECT_TRUE(fs::exists(directory / "floor.pov"));
}

// Ctrl+Z there is the terminal's own stop key: once continued the prompt
// stands again below the shell's lines, and the answer goes on there.
TEST_F(TerminalChange, DumbTerminalStoppedAndContinuedShowsThePromptAgain)
{
    session.asShellJob = true;
    startInPty(session, directory, {"TERM=dumb"});
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(0, modePrompt); }, "the first prompt"));
    typeKeys(session, "b\r");
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(1, widthRow); }, "the width question"));
    typeKeys(session, "\x1a");
    const pid_t job = foregroundGroup(session);
    ASSERT_TRUE(waitForState(job, 'T')) << "the job did not stop";
    const std::string shellLines = "\r\n[1]+  Stopped                 vexil\r\n$ fg\r\nvexil\r\n";
    ASSERT_EQ(::write(session.slave, shellLines.data(), shellLines.size()), static_cast<ssize_t>(shellLines.size()));
    ASSERT_EQ(::killpg(job, SIGCONT), 0);
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(5, widthRow); }, "the prompt again"));
    typeKeys(session, "2\r");
    ASSERT_TRUE(screenShows(
        [&](const TerminalScreen&) { return rowIs(5, floorPrompts[1] + "2") && rowIs(6, "(Y) Height of One Tile:"); },
        "the answer taken, the next question"));
    typeKeys(session, "\x03");
    expectEndWithSettingsRestored({}, 130);
}

// Ctrl+C there is the terminal's own interrupt: the break report follows the
// typed text, and the run ends the row, so the shell's prompt starts a new one.
TEST_F(TerminalChange, DumbTerminalBreakEndsItsRow)
{
    startInPty(session, directory, {"TERM=dumb"});
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(0, modePrompt); }, "the first prompt"));
    typeKeys(session, "ab");
    ASSERT_TRUE(screenShows([&](const TerminalScreen&) { return rowIs(0, modePrompt + " ab"); }, "the echoed ab"));
    typeKeys(session, "\x03");
    ASSERT_TRUE(waitForEnd(session)) << "the run did not end; the screen shows:\n" << screenText(session.screen);
    EXPECT_TRUE(screenRow(session.screen, 0).starts_with(modePrompt + " ab")) << screenText(session.screen);
    EXPECT_TRUE(screenRow(session.screen, 0).ends_with("*Break*")) << screenText(session.screen);
    EXPECT_EQ(cursorPlace(session.screen), (CursorPlace{1, 0})) << screenText(session.screen);
    EXPECT_EQ(session.transcript.find('\x1b'), std::string::npos) << "an escape sequence was written";
}

}  // namespace

}  // namespace vexil
