// Asking one question on a scripted console: what the transcript shows for
// accepted and refused lines, and how the line ends (Enter, end of input,
// the break).

#include <gtest/gtest.h>

#include <string>

#include "console/read_answer.h"
#include "support/expect_fatal.h"
#include "support/terminal_screen.h"

namespace vexil {

namespace {

const std::string widthPrompt = "(X) Width of One Tile:                   ";
const std::string countPrompt = "Number of Tiles across:                  ";

// Keys as bytes of a file, output as a transcript: no escape sequences.
Console redirected(std::string input) { return scriptedConsole({std::move(input)}, true, true); }

TEST(ReadAnswer, PromptAndAnswerStandOnOneLine)
{
    Console console = redirected("b\n");
    ConvertedAnswer answer = readAnswer(console, "Choose: (A)Box Array  or  (B)Tiles ", true, AnswerKind::textAnswer);
    EXPECT_EQ(answer.text, "b");
    EXPECT_EQ(console.channel.bytes, "Choose: (A)Box Array  or  (B)Tiles ? b\n");

    console = redirected(" 1.5 \r\n");
    EXPECT_EQ(readAnswer(console, widthPrompt, false, AnswerKind::realAnswer).real, 1.5f);
    EXPECT_EQ(console.channel.bytes, widthPrompt + " 1.5 \n");
}

struct RefusalCase {
    const char* typed;
    const char* messages;  // between the typed line and the prompt asked again
};

const RefusalCase refusalCases[] = {
    {"1,5", "\nRedo from start\n"},
    {"12abc", "\nRedo from start\n"},
    {"32768", "\nOverflow\nRedo from start\n"},
    {"1E5", "\nOverflow\nRedo from start\n"},
    {"2.5%", "\nType mismatch\nRedo from start\n"},
};

TEST(ReadAnswer, RefusedLineShowsItsMessagesAndAsksAgain)
{
    for (const RefusalCase& c : refusalCases) {
        SCOPED_TRACE(c.typed);
        Console console = redirected(std::string(c.typed) + "\n7\n");
        EXPECT_EQ(readAnswer(console, countPrompt, false, AnswerKind::integerAnswer).integer, 7);
        EXPECT_EQ(console.channel.bytes, countPrompt + c.typed + "\n" + c.messages + countPrompt + "7\n");
    }
}

TEST(ReadAnswer, RedirectedBytesAreEditedBeforeTheAnswerIsShown)
{
    // Backspace, Esc and Ctrl+B in a file mean what the keys mean.
    Console console = redirected("12\b3\n" "xx\x1b" "4\n" "5 6\x02\x08\n");
    EXPECT_EQ(readAnswer(console, widthPrompt, false, AnswerKind::realAnswer).real, 13.0f);
    EXPECT_EQ(readAnswer(console, widthPrompt, false, AnswerKind::realAnswer).real, 4.0f);
    EXPECT_EQ(readAnswer(console, widthPrompt, false, AnswerKind::realAnswer).real, 56.0f);
    EXPECT_EQ(console.channel.bytes, widthPrompt + "13\n" + widthPrompt + "4\n" + widthPrompt + "56\n");
}

TEST(ReadAnswer, LongAnswerWrapsAtTheLastColumn)
{
    std::string name(50, 'n');
    Console console = redirected(name + "\n");
    EXPECT_EQ(readAnswer(console, "File Name:                               ", false, AnswerKind::textAnswer).text, name);
    EXPECT_EQ(console.channel.bytes,
              "File Name:                               " + name.substr(0, 39) + "\n" + name.substr(39) + "\n");
}

TEST(ReadAnswer, UnfinishedLastLineIsTheAnswerAndThenInputEnds)
{
    Console console = redirected("2");
    EXPECT_EQ(readAnswer(console, widthPrompt, false, AnswerKind::realAnswer).real, 2.0f);
    EXPECT_FATAL(readAnswer(console, widthPrompt, false, AnswerKind::realAnswer), "Input past end of file");
    EXPECT_EQ(console.channel.bytes, widthPrompt + "2\n" + widthPrompt);
}

TEST(ReadAnswer, CtrlCEndsTheLineWithTheBreak)
{
    Console console = redirected("abc\x03" "def\n");
    EXPECT_FATAL(readAnswer(console, widthPrompt, false, AnswerKind::realAnswer), "*Break*");
    EXPECT_EQ(console.channel.bytes, widthPrompt + "abc");
    EXPECT_EQ(console.channel.column, 45);
}

// On a terminal the line is redrawn as it is edited: the screen shows the
// result of the editing keys, and the finished answer.
TEST(ReadAnswer, TerminalShowsTheEditedLine)
{
    Console console = scriptedConsole({"hello", "\x1b[H", "\x1b[2~", "say ", "\x1b[F", "!", "\r"}, false, false);
    TerminalScreen screen;
    EXPECT_EQ(readAnswer(console, "Object Name:                             ", false, AnswerKind::textAnswer).text,
              "say hello!");
    feedScreen(screen, console.channel.bytes);
    EXPECT_EQ(screenRow(screen, 0), "Object Name:                             say hello!");
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{1, 0}));
    EXPECT_EQ(screen.bells, 0);
}

TEST(ReadAnswer, TerminalRingsTheBellForAKeyWithoutFunction)
{
    Console console = scriptedConsole({"ab", "\x1b[A", "\a", "\r"}, false, false);
    TerminalScreen screen;
    EXPECT_EQ(readAnswer(console, "Object Name:                             ", false, AnswerKind::textAnswer).text, "ab");
    feedScreen(screen, console.channel.bytes);
    EXPECT_EQ(screen.bells, 2);
}

}  // namespace

}  // namespace vexil
