// The program at a terminal: a pseudo-terminal with a terminal emulator shows
// the screen the user sees. Every step waits for the screen to show what it
// should, and the terminal's settings must be as before once the run is over.

#include "reliability/process_watch.h"
#include "support/pty_session.h"
#include "support/test_files.h"

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <termios.h>

namespace vexil {

namespace {

const std::string modePrompt = "Choose: (A)Box Array  or  (B)Tiles ?";  // rows are shown without trailing blanks
const std::string widthPrompt = "(X) Width of One Tile:                   ";

struct TerminalRun : testing::Test {
    PtySession session;
    termios before{};

    void SetUp() override
    {
        startInPty(session, freshDirectory("terminal"));
        before = session.settingsAtStart;
    }

    void expectScreen(const std::function<bool(const TerminalScreen&)>& shows, const char* what)
    {
        EXPECT_TRUE(waitForScreen(session, shows)) << what << ", but the screen shows:\n" << screenText(session.screen);
    }

    bool rowsAre(const std::vector<std::string>& rows) const
    {
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (screenRow(session.screen, static_cast<int>(row)) != rows[row]) return false;
        return true;
    }

    bool cursorAt(int row, int column) const { return cursorPlace(session.screen) == CursorPlace{row, column}; }

    // 130 after the break; a run ended by a signal has no status but ends by that signal.
    void expectEndWithSettingsRestored(std::string_view key, int status, int signal = 0)
    {
        ASSERT_TRUE(waitForEnd(session, key)) << "the run did not end; the screen shows:\n"
                                              << screenText(session.screen);
        EXPECT_EQ(session.exitStatus, status);
        EXPECT_EQ(session.endingSignal, signal);
        EXPECT_EQ(settingsText(terminalSettings(session)), settingsText(before));
    }
};

TEST_F(TerminalRun, EditedLineAndBreakThenKeyToReturn)
{
    expectScreen([&](const TerminalScreen&) { return rowsAre({modePrompt}) && cursorAt(0, 37); },
                 "the first prompt with \"? \" and the cursor after it");
    typeKeys(session, "hello\x1b[H\x1b[2~say ");
    expectScreen([&](const TerminalScreen&) { return rowsAre({modePrompt + " say hello"}) && cursorAt(0, 41); },
                 "the edited line with the cursor after the inserted text");
    typeKeys(session, "\x03");
    expectScreen(
        [&](const TerminalScreen&) {
            return rowsAre({modePrompt + " say hello*Break*", "Hit any key to return to system"});
        },
        "*Break* right after the typed text and the key prompt");
    expectEndWithSettingsRestored("k", 130);
    // The key is not shown. (Keys typed after the end are the terminal's own echo, on the next row.)
    EXPECT_TRUE(rowsAre({modePrompt + " say hello*Break*", "Hit any key to return to system"}))
        << screenText(session.screen);
}

TEST_F(TerminalRun, RefusedNumbersShowTheirMessagesInPlace)
{
    expectScreen([&](const TerminalScreen&) { return cursorAt(0, 37); }, "the first prompt");
    typeKeys(session, "b\r");
    expectScreen(
        [&](const TerminalScreen&) {
            return rowsAre({"(X) Width of One Tile:", ""}) && cursorAt(0, 41);
        },
        "a cleared screen with the first tile question");
    typeKeys(session, "1E39\r");
    expectScreen(
        [&](const TerminalScreen&) {
            return rowsAre({widthPrompt + "1E39", "", "Overflow", "Redo from start", "(X) Width of One Tile:"}) &&
                   cursorAt(4, 41);
        },
        "the number refused with Overflow and the question asked again");
    typeKeys(session, "1,5\r");
    expectScreen(
        [&](const TerminalScreen&) {
            return rowsAre({widthPrompt + "1E39", "", "Overflow", "Redo from start", widthPrompt + "1,5", "",
                            "Redo from start", "(X) Width of One Tile:"}) &&
                   cursorAt(7, 41);
        },
        "the malformed number refused without a message of its own");
    typeKeys(session, "\x03");
    expectScreen([&](const TerminalScreen&) { return screenRow(session.screen, 7) == widthPrompt + "*Break*"; },
                 "the break on the empty line");
    expectEndWithSettingsRestored("k", 130);
}

// A process that waits for a key without a time limit sleeps in a read of
// the terminal that no timer ends (the terminal's VMIN above 0 and VTIME 0),
// or in a poll or select whose time limit is none; one that polls in a loop
// sleeps with a limit, or in another call, or runs.
bool sleepsWithoutATimeLimit(const SystemCallState& wait, int terminal)
{
    if (wait.state != 'S' || wait.arguments.size() < 6) return false;
    termios settings{};
    switch (wait.call) {
    case SYS_read: return ::tcgetattr(terminal, &settings) == 0 && settings.c_cc[VMIN] > 0 && settings.c_cc[VTIME] == 0;
    case SYS_ppoll: return wait.arguments[2] == 0;  // no timespec
    case SYS_pselect6: return wait.arguments[4] == 0;
#ifdef SYS_poll
    case SYS_poll: return static_cast<int>(wait.arguments[2]) < 0;
#endif
#ifdef SYS_select
    case SYS_select: return wait.arguments[4] == 0;
#endif
    default: return false;
    }
}

TEST_F(TerminalRun, RefusalWaitSleepsUntilAKeyThenAsksAgain)
{
    expectScreen([&](const TerminalScreen&) { return cursorAt(0, 37); }, "the first prompt");
    typeKeys(session, "c\r");
    expectScreen(
        [&](const TerminalScreen&) {
            return rowsAre({"Enter either an A or a B", "", "Hit Any Key to continue or CTRL+BREAK to exit.", ""}) &&
                   cursorAt(3, 0);
        },
        "the refusal alone on a cleared screen");
    // It waits for the key without a time limit: nothing but a key, or a
    // signal, wakes it.
    auto deadline = std::chrono::steady_clock::now() + screenTimeout;
    SystemCallState asleep = systemCallStateOf(session.child);
    while (!sleepsWithoutATimeLimit(asleep, session.slave) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        asleep = systemCallStateOf(session.child);
    }
    ASSERT_TRUE(sleepsWithoutATimeLimit(asleep, session.slave))
        << "state " << asleep.state << ", system call " << asleep.call;
    typeKeys(session, "\x1b[A");  // any key, also one with an escape sequence
    expectScreen(
        [&](const TerminalScreen&) {
            return rowsAre({modePrompt, ""}) && cursorAt(0, 37);
        },
        "the mode question again on a cleared screen");
    typeKeys(session, "\x03");
    expectEndWithSettingsRestored("k", 130);
}

// The end of the run from outside, while the terminal is in raw mode.
TEST_F(TerminalRun, TerminationSignalsRestoreTheTerminal)
{
    expectScreen([&](const TerminalScreen&) { return cursorAt(0, 37); }, "the first prompt");
    typeKeys(session, "a");
    expectScreen([&](const TerminalScreen&) { return cursorAt(0, 38); }, "the typed key");
    ::kill(session.child, SIGTERM);
    expectEndWithSettingsRestored({}, -1, SIGTERM);
}

TEST_F(TerminalRun, HangupRestoresTheTerminal)
{
    expectScreen([&](const TerminalScreen&) { return cursorAt(0, 37); }, "the first prompt");
    ::kill(session.child, SIGHUP);
    expectEndWithSettingsRestored({}, -1, SIGHUP);
}

}  // namespace

}  // namespace vexil
