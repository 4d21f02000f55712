// The program at a terminal: a pseudo-terminal with a terminal emulator shows
// the screen the user sees. Every step waits for the screen to show what it
// should, and the terminal's settings must be as before once the run is over.

#include "support/pty_session.h"
#include "support/test_files.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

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

// A process blocked in its read sleeps in that system call and is not woken
// until input comes; one that polls in a loop wakes again and again.
struct WaitState {
    char state = '?';      // R running, S sleeping
    long systemCall = -1;  // the call it sleeps in, -1 while running
    long wakeUps = -1;     // context switches so far
};

WaitState waitState(pid_t process)
{
    WaitState wait;
    const std::string proc = "/proc/" + std::to_string(process);
    std::ifstream stat(proc + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    if (close != std::string::npos && close + 2 < text.size()) wait.state = text[close + 2];
    std::ifstream call(proc + "/syscall");
    std::string first;
    if (call >> first && first != "running") wait.systemCall = std::stol(first);
    std::ifstream status(proc + "/status");
    long voluntary = -1, involuntary = -1;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0) voluntary = std::stol(line.substr(24));
        if (line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) involuntary = std::stol(line.substr(27));
    }
    wait.wakeUps = voluntary + involuntary;
    return wait;
}

bool sleepsInInputWait(const WaitState& wait)
{
    // read, poll, select, pselect6, ppoll on x86-64
    static const long inputCalls[] = {0, 7, 23, 270, 271};
    return wait.state == 'S' &&
           std::find(std::begin(inputCalls), std::end(inputCalls), wait.systemCall) != std::end(inputCalls);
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
    // Once it has gone to sleep waiting for input, it is not woken again
    // until a key comes: over a window of a third of a second it neither runs
    // nor switches in and out of the processor.
    auto deadline = std::chrono::steady_clock::now() + screenTimeout;
    WaitState asleep = waitState(session.child);
    while (!sleepsInInputWait(asleep) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        asleep = waitState(session.child);
    }
    ASSERT_TRUE(sleepsInInputWait(asleep)) << "state " << asleep.state << ", system call " << asleep.systemCall;
    std::this_thread::sleep_for(std::chrono::milliseconds(330));
    WaitState later = waitState(session.child);
    EXPECT_TRUE(sleepsInInputWait(later)) << "state " << later.state << ", system call " << later.systemCall;
    EXPECT_EQ(later.wakeUps, asleep.wakeUps) << "the wait woke up without a key";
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
