// The console's plain ways: terminals that cannot move the cursor, the line
// mode they read in, and the line end as the program exits.

#include "console/console.h"
#include "console/read_answer.h"
#include "support/terminal_screen.h"

#include <string>

#include <gtest/gtest.h>

namespace vexil {

namespace {

const std::string widthPrompt = "(X) Width of One Tile:                   ";

TEST(Console, TerminalsWithoutCursorMovement)
{
    struct Case {
        const char* term;
        bool lacks;
    } cases[] = {{"dumb", true},   {"cons25", true},      {"emacs", true}, {"DUMB", true},
                 {"xterm", false}, {"dumb-emacs", false}, {"", false},     {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term ? c.term : "(unset)");
        EXPECT_EQ(terminalLacksCursorMovement(c.term), c.lacks);
    }
}

// The mode for every combination of what the process finds at its start.
// The echo counts only for a terminal in its own line mode that is also the
// screen; cursor movement only where a terminal is the screen or the keys.
TEST(Console, ModeFollowsTheTerminalsFound)
{
    using enum ConsoleMode;
    struct Case {
        bool keysFromTerminal, screenIsTerminal, lacksCursorMovement, typedKeysEchoed;
        ConsoleMode mode;
    } cases[] = {
        {false, false, false, false, redirectedInput},
        {false, false, false, true, redirectedInput},
        {false, false, true, false, redirectedInput},
        {false, false, true, true, redirectedInput},
        {false, true, false, false, redirectedInputOnTerminal},
        {false, true, false, true, redirectedInputOnTerminal},
        {false, true, true, false, redirectedInput},
        {false, true, true, true, redirectedInput},
        {true, false, false, false, plainOutputTypingScreen},
        {true, false, false, true, plainOutputTypingScreen},
        {true, false, true, false, unechoedLineModeTerminal},
        {true, false, true, true, unechoedLineModeTerminal},
        {true, true, false, false, editingTerminal},
        {true, true, false, true, editingTerminal},
        {true, true, true, false, unechoedLineModeTerminal},
        {true, true, true, true, echoingLineModeTerminal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keys " << c.keysFromTerminal << " screen " << c.screenIsTerminal
                                        << " plain " << c.lacksCursorMovement << " echo " << c.typedKeysEchoed);
        TerminalFacts facts{c.keysFromTerminal, c.screenIsTerminal, c.lacksCursorMovement, c.typedKeysEchoed};
        EXPECT_EQ(consoleModeFor(facts), c.mode);
    }
}

// A terminal in its own line mode has echoed the typed line and its Enter:
// the console shows nothing more of it, and a refusal follows right below.
Console lineModeTerminal(std::string keys)
{
    return scriptedConsole({std::move(keys)}, ConsoleMode::echoingLineModeTerminal);
}

TEST(Console, LineModeTerminalEchoesTheAnswerItself)
{
    Console console = lineModeTerminal("1,5\n2\n");
    EXPECT_EQ(readAnswer(console, widthPrompt, false, AnswerKind::realAnswer).real, 2.0f);
    EXPECT_EQ(console.channel.bytes, widthPrompt + "\nRedo from start\n" + widthPrompt);
    EXPECT_EQ(console.channel.column, 1);
}

// There a key press is a line: the rest of it does not answer the next question.
TEST(Console, LineModeKeyPressIsAWholeLine)
{
    Console console = lineModeTerminal("xyz\nb\n");
    EXPECT_EQ(pollKey(console, waitForever), "x");
    EXPECT_EQ(readAnswer(console, widthPrompt, false, AnswerKind::textAnswer).text, "b");

    Console file = scriptedConsole({"xyz\nb\n"}, ConsoleMode::redirectedInput);
    EXPECT_EQ(pollKey(file, waitForever), "x");
    EXPECT_EQ(readAnswer(file, widthPrompt, false, AnswerKind::textAnswer).text, "yz") << "a file gives one byte";
}

// A report right after the typed text (the break) leaves a terminal's cursor
// inside the row: closing the console ends it there, and only there.
TEST(Console, ClosingEndsARowLeftOpenAtATerminal)
{
    struct Case {
        const char* name;
        ConsoleMode mode;
        bool rowEnded;      // the last text was followed by a line end
        const char* added;  // by closing the console
    } cases[] = {
        {"terminal inside a row", ConsoleMode::editingTerminal, false, "\r\n"},
        {"terminal at a row's start", ConsoleMode::editingTerminal, true, ""},
        {"transcript", ConsoleMode::plainOutputNoTypingScreen, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Console console = scriptedConsole({}, c.mode);
        writeString(console.channel, "abc*Break*");
        if (c.rowEnded) endLine(console.channel);
        const std::string before = console.channel.bytes;
        closeConsole(console);
        EXPECT_EQ(console.channel.bytes, before + c.added);
    }

    // The keys' terminal, left after the last prompt: its row is ended after
    // a transcript that ends inside a row, else the prompt taken away.
    for (bool rowOpen : {true, false}) {
        SCOPED_TRACE(rowOpen ? "transcript ends inside a row" : "transcript ends with a line end");
        Console console = scriptedConsole({"a\r"}, ConsoleMode::plainOutputTypingScreen);
        readAnswer(console, widthPrompt, false, AnswerKind::textAnswer);
        if (rowOpen) writeString(console.channel, "*Break*");
        const std::string transcript = console.channel.bytes;
        closeConsole(console);
        EXPECT_EQ(console.channel.bytes, transcript);
        TerminalScreen screen;
        feedScreen(screen, console.typingScreen.bytes);
        EXPECT_EQ(screenRow(screen, 0), rowOpen ? "(X) Width of One Tile:" : "");
        EXPECT_EQ(cursorPlace(screen), (CursorPlace{rowOpen ? 1 : 0, 0}));
    }
}

}  // namespace

}  // namespace vexil
