// Asking one question on a scripted console: what the transcript shows for
// accepted and refused lines, and how the line ends (Enter, end of input,
// the break).

#include "console/read_answer.h"
#include "support/expect_fatal.h"
#include "support/terminal_screen.h"

#include <string>

#include <gtest/gtest.h>

namespace vexil {

namespace {

const std::string widthPrompt = "(X) Width of One Tile:                   ";
const std::string countPrompt = "Number of Tiles across:                  ";

// Keys as bytes of a file, output as a transcript: no escape sequences.
Console redirected(std::string input) { return scriptedConsole({std::move(input)}, ConsoleMode::redirectedInput); }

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
    Console console = redirected(
        "12\b3\n"
        "xx\x1b"
        "4\n"
        "5 6\x02\x08\n");
    EXPECT_EQ(readAnswer(console, widthPrompt, false, AnswerKind::realAnswer).real, 13.0f);
    EXPECT_EQ(readAnswer(console, widthPrompt, false, AnswerKind::realAnswer).real, 4.0f);
    EXPECT_EQ(readAnswer(console, widthPrompt, false, AnswerKind::realAnswer).real, 56.0f);
    EXPECT_EQ(console.channel.bytes, widthPrompt + "13\n" + widthPrompt + "4\n" + widthPrompt + "56\n");
}

TEST(ReadAnswer, LongAnswerWrapsAtTheLastColumn)
{
    std::string name(50, 'n');
    Console console = redirected(name + "\n");
    EXPECT_EQ(readAnswer(console, "File Name:                               ", false, AnswerKind::textAnswer).text,
              name);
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
    Console console = redirected(
        "abc\x03"
        "def\n");
    EXPECT_FATAL(readAnswer(console, widthPrompt, false, AnswerKind::realAnswer), "*Break*");
    EXPECT_EQ(console.channel.bytes, widthPrompt + "abc");
    EXPECT_EQ(console.channel.column, 45);
}

// On a terminal the line is redrawn as it is edited: the screen shows the
// result of the editing keys, and the finished answer.
TEST(ReadAnswer, TerminalShowsTheEditedLine)
{
    Console console = scriptedConsole({"hello", "\x1b[H", "\x1b[2~", "say ", "\x1b[F", "!", "\r"},
                                      ConsoleMode::editingTerminal);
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
    Console console = scriptedConsole({"ab", "\x1b[A", "\a", "\r"}, ConsoleMode::editingTerminal);
    TerminalScreen screen;
    EXPECT_EQ(readAnswer(console, "Object Name:                             ", false, AnswerKind::textAnswer).text,
              "ab");
    feedScreen(screen, console.channel.bytes);
    EXPECT_EQ(screen.bells, 2);
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

const std::string objectPrompt = "Object Name:                             ";

// A paste arrives as one burst: every key of it is applied before the line
// is redrawn once, and the 45 refused bytes ring the bell once.
TEST(ReadAnswer, TerminalBurstIsRedrawnOnceWithOneBell)
{
    std::string paste;
    for (int i = 0; i < 300; ++i) paste += static_cast<char>('a' + i % 26);
    Console console = scriptedConsole({"xy", paste, "\r"}, ConsoleMode::editingTerminal);
    EXPECT_EQ(readAnswer(console, objectPrompt, false, AnswerKind::textAnswer).text, "xy" + paste.substr(0, 253));
    const std::string& shown = console.channel.bytes;
    EXPECT_EQ(occurrences(shown, "\a"), 1u);
    EXPECT_EQ(occurrences(shown, "\x1b[J"), 3u) << "one redraw a burst, then the finished line";
    TerminalScreen screen;
    feedScreen(screen, shown);
    EXPECT_EQ(screenRow(screen, 0), objectPrompt + "xy" + paste.substr(0, 37));
    EXPECT_EQ(screenRow(screen, 3), paste.substr(197, 56));
}

// Refused keys among taken ones: the bell rings once for each burst that
// held a refused key, wherever in the burst it stood, and never for a
// burst of taken keys alone.
TEST(ReadAnswer, TerminalBurstOfTakenAndRefusedKeysRingsOnce)
{
    Console console = scriptedConsole({"a\x1b[Ab\x07"
                                       "c",
                                       "d", "\x1b[6~e\x1b[B", "\r"},
                                      ConsoleMode::editingTerminal);
    EXPECT_EQ(readAnswer(console, objectPrompt, false, AnswerKind::textAnswer).text, "abcde");
    EXPECT_EQ(occurrences(console.channel.bytes, "\a"), 2u);
}

// A Ctrl+C inside a burst ends the line there: the keys after it are
// dropped, and nothing but the finished text is drawn before the break.
TEST(ReadAnswer, CtrlCInsideABurstBreaksAtOnce)
{
    Console console = scriptedConsole({std::string(300, 'p') + "\x03" + "after", "k"}, ConsoleMode::editingTerminal);
    try {
        readAnswer(console, objectPrompt, false, AnswerKind::textAnswer);
        FAIL() << "no break";
    } catch (const FatalError& failure) {
        EXPECT_EQ(failure.message, "*Break*");
    }
    EXPECT_EQ(occurrences(console.channel.bytes, "\x1b[J"), 1u);
    EXPECT_EQ(occurrences(console.channel.bytes, "\a"), 0u);
    EXPECT_EQ(console.channel.column, 57) << "after 42 + 255 characters on 80 columns";
    EXPECT_EQ(pollKey(console, waitForever), "k") << "the rest of the burst is dropped, the next burst kept";
}

// In a UTF-8 locale the transcript counts characters for its 80 columns, so
// no character is split by a line end.
TEST(ReadAnswer, Utf8TranscriptWrapsBetweenCharacters)
{
    std::string name;
    for (int i = 0; i < 50; ++i) name += "\xc3\xa9";  // é
    Console console = redirected(name + "\n");
    console.utf8 = true;
    EXPECT_EQ(readAnswer(console, objectPrompt, false, AnswerKind::textAnswer).text, name);
    EXPECT_EQ(console.channel.bytes, objectPrompt + name.substr(0, 78) + "\n" + name.substr(78) + "\n");
}

TEST(ReadAnswer, Utf8LastLineKeepsACharacterCutShort)
{
    Console console = redirected("ab\xe2\x82");
    console.utf8 = true;
    EXPECT_EQ(readAnswer(console, objectPrompt, false, AnswerKind::textAnswer).text, "ab\xe2\x82");
}

}  // namespace

}  // namespace vexil
