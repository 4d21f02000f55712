// Typing at a terminal, run through the built program on a pseudo-terminal:
// an Esc followed at once by Enter or Ctrl+C, a long paste, and a UTF-8
// character edited whole.

#include "support/pty_session.h"
#include "support/run_vexil.h"

#include <cerrno>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

namespace vexil {

namespace {

const std::string modePrompt = "Choose: (A)Box Array  or  (B)Tiles ?";  // rows are shown without trailing blanks

struct EditingRun : testing::Test {
    PtySession session;

    void start(const std::vector<std::string>& environment = {})
    {
        directory = freshDirectory("editing");
        startInPty(session, directory, environment);
        expectScreen([&] { return cursorAt(0, 37); }, "the first prompt");
    }

    void expectScreen(const std::function<bool()>& shows, const char* what)
    {
        ASSERT_TRUE(waitForScreen(session, [&](const TerminalScreen&) { return shows(); }))
            << what << ", but the screen shows:\n"
            << screenText(session.screen);
    }

    bool cursorAt(int row, int column) const { return cursorPlace(session.screen) == CursorPlace{row, column}; }
    std::string row(int number) const { return screenRow(session.screen, number); }

    // 0 for the banner, 130 after the break.
    void expectEnd(std::string_view key = {}, int status = 0)
    {
        ASSERT_TRUE(waitForEnd(session, key)) << "the run did not end; the screen shows:\n"
                                              << screenText(session.screen);
        EXPECT_EQ(session.exitStatus, status);
    }

    // Types `keys` in as few writes as the terminal takes, reading what the
    // program writes meanwhile, so that neither side waits on the other.
    void paste(std::string_view keys)
    {
        while (!keys.empty()) {
            pollfd ready{session.master, POLLIN | POLLOUT, 0};
            if (::poll(&ready, 1, 20000) <= 0) throw std::runtime_error("the pseudo-terminal is stuck");
            if (ready.revents & POLLIN) {
                char buffer[4096];
                ssize_t got = ::read(session.master, buffer, sizeof buffer);
                if (got > 0) {
                    session.transcript.append(buffer, static_cast<std::size_t>(got));
                    feedScreen(session.screen, std::string_view(buffer, static_cast<std::size_t>(got)));
                }
            }
            if (ready.revents & POLLOUT) {
                ssize_t written = ::write(session.master, keys.data(), keys.size());
                if (written < 0 && errno != EINTR && errno != EAGAIN) throw std::runtime_error("cannot type");
                if (written > 0) keys.remove_prefix(static_cast<std::size_t>(written));
            }
        }
    }

    std::filesystem::path directory;
};

// Before, the pair was an Alt combination: a bell, and the Enter or the
// Ctrl+C lost.
TEST_F(EditingRun, EscThenEnterFinishesTheClearedLine)
{
    start();
    typeKeys(session, "xyz\x1b\r");
    expectScreen(
        [&] {
            return row(0) == "Enter either an A or a B" && row(2) == "Hit Any Key to continue or CTRL+BREAK to exit.";
        },
        "the empty mode answer refused");
    EXPECT_EQ(session.screen.bells, 0);
    typeKeys(session, "k");
    expectScreen([&] { return row(0) == modePrompt && cursorAt(0, 37); }, "the first question again");
    typeKeys(session, "\x03");
    expectEnd("k", 130);
}

TEST_F(EditingRun, EscThenCtrlCBreaksAfterTheClearedLine)
{
    start();
    typeKeys(session, "xyz\x1b\x03");
    expectScreen([&] { return row(0) == modePrompt + " *Break*" && row(1) == "Hit any key to return to system"; },
                 "the break right after the prompt");
    EXPECT_EQ(session.screen.bells, 0);
    expectEnd("k", 130);
}

// 10,000 characters pasted into one answer. Before, every byte past the
// 255th rang the bell and redrew the line: 9,745 bells and about 2.7 MB
// written, and a Ctrl+C typed then waited behind them.
TEST_F(EditingRun, LongPasteIsRedrawnPerBurstAndKeepsTheFirst255Bytes)
{
    start();
    const std::string characters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    for (std::size_t i = 0; i < 10000; ++i) text += characters[i % characters.size()];
    std::size_t before = session.transcript.size();
    paste(text);
    const std::string kept = text.substr(0, 255);
    expectScreen(
        [&] {
            return row(0) == modePrompt + " " + kept.substr(0, 43) && row(1) == kept.substr(43, 80) &&
                   row(2) == kept.substr(123, 80) && row(3) == kept.substr(203) && cursorAt(3, 52);
        },
        "the first 255 characters");
    // At most one bell and one redraw of the line a burst; the terminal hands
    // a paste over in a few reads.
    std::size_t written = session.transcript.size() - before;
    EXPECT_GE(session.screen.bells, 1);
    EXPECT_LE(session.screen.bells, 40) << written << " bytes written";
    EXPECT_LE(written, 40u * 300u) << session.screen.bells << " bells";
    typeKeys(session, "\x03");
    expectScreen([&] { return row(3) == kept.substr(203) + "*Break*" && row(4) == "Hit any key to return to system"; },
                 "the break after the text");
    expectEnd("k", 130);
}

struct LocaleCase {
    const char* locale;
    const char* shownWhileTyped;  // the row after the prompt ('?': a character not in ASCII, or a stand-in)
    int cursorAfterLefts;         // its column
    const char* shownAfterX;
    const char* objectName;  // as written into the declarations file
};

struct Utf8Run : EditingRun, testing::WithParamInterface<LocaleCase> {};

// "Ωmega" typed, Left five times, then X over the first character. In a
// UTF-8 locale the Omega is one character; elsewhere the editor goes byte
// by byte and X replaces the Omega's second byte, as it always did.
TEST_P(Utf8Run, LeftAndOverwriteTakeWholeCharacters)
{
    start({std::string("LC_ALL=") + GetParam().locale});
    vterm_set_utf8(session.screen.terminal, 1);
    typeKeys(session, "b\r");
    const char* answers[] = {"2", "1", ".1", "3", "2", ".05"};
    for (int question = 0; question < 6; ++question) {
        expectScreen([&] { return cursorAt(question, 41); }, "the next question");
        typeKeys(session, std::string(answers[question]) + "\r");
    }
    expectScreen([&] { return cursorAt(6, 41); }, "the object name question");
    const std::string prompt = "Object Name:                             ";
    typeKeys(session, "\xce\xa9mega");
    typeKeys(session, "\x1b[D\x1b[D\x1b[D\x1b[D\x1b[D");
    expectScreen(
        [&] { return row(6) == prompt + GetParam().shownWhileTyped && cursorAt(6, GetParam().cursorAfterLefts); },
        "the cursor five characters back");
    typeKeys(session, "X");
    expectScreen([&] { return row(6) == prompt + GetParam().shownAfterX; }, "the X over a character");
    typeKeys(session, "\r");
    expectScreen([&] { return cursorAt(7, 41); }, "the file name question");
    typeKeys(session, "f\r");
    expectEnd();
    std::string declarations = readFile(directory / "f.dec");
    EXPECT_NE(declarations.find(std::string("#declare ") + GetParam().objectName + "1 "), std::string::npos)
        << declarations.substr(0, 600);
}

INSTANTIATE_TEST_SUITE_P(Locales, Utf8Run,
                         testing::Values(LocaleCase{"C.UTF-8", "?mega", 41, "Xmega", "Xmega"},
                                         LocaleCase{"C", "??mega", 42, "?Xmega",
                                                    "\xce"
                                                    "Xmega"}));

}  // namespace

}  // namespace vexil
