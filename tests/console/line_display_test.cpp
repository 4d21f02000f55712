// The redrawn line as a terminal shows it: the text after the prompt, wrapped
// at the last column like the console channel wraps, the cursor in place, and
// nothing left of a longer earlier text.

#include "console/line_display.h"
#include "support/terminal_screen.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace vexil {

namespace {

// A 41-character prompt, as every question after the first has.
const std::string prompt = "(X) Width of One Tile:                   ";

struct DisplayFixture : testing::Test {
    TerminalScreen screen{25, 80};
    LineDisplay display{42, 80, 0};

    void SetUp() override { feedScreen(screen, prompt); }
    static AnswerLine lineOf(const std::string& text, std::size_t cursor = 0, bool utf8 = false)
    {
        AnswerLine line;
        line.text = text;
        line.cursor = cursor;
        line.utf8 = utf8;
        return line;
    }
    void show(const std::string& text, std::size_t cursor)
    {
        feedScreen(screen, redrawLine(display, lineOf(text, cursor)));
    }
};

TEST_F(DisplayFixture, ShortTextStandsAfterThePromptWithTheCursorInIt)
{
    show("12.5", 2);
    EXPECT_EQ(screenRow(screen, 0), prompt + "12.5");
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{0, 43}));
}

TEST_F(DisplayFixture, LongTextContinuesOnTheNextRow)
{
    std::string text(39, 'a');
    text += "bcdefghijkl";  // 50 bytes: 39 fill the prompt's row
    show(text, 45);
    EXPECT_EQ(screenRow(screen, 0), prompt + std::string(39, 'a'));
    EXPECT_EQ(screenRow(screen, 1), "bcdefghijkl");
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{1, 6}));
    // The cursor moves back up when the text is edited before the wrap.
    show(text, 3);
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{0, 44}));
}

TEST_F(DisplayFixture, ShorterTextErasesWhatWasThere)
{
    show(std::string(60, 'x'), 60);
    show("short", 5);
    EXPECT_EQ(screenRow(screen, 0), prompt + "short");
    EXPECT_EQ(screenRow(screen, 1), "");
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{0, 46}));
}

// A text that ends in the last column: the cursor after it is at column 1
// of the next row, and the finished line ends there without an empty row.
TEST_F(DisplayFixture, TextFillingTheRowPutsTheCursorOnTheNextRow)
{
    std::string text(39, 'z');
    show(text, 39);
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{1, 0}));
    int column = 0;
    feedScreen(screen, showFinishedLine(display, lineOf(text), column));
    EXPECT_EQ(column, 81);
    feedScreen(screen, "\r\nnext");
    EXPECT_EQ(screenRow(screen, 0), prompt + text);
    EXPECT_EQ(screenRow(screen, 1), "next");
}

TEST_F(DisplayFixture, FinishedLineLeavesTheCursorAfterTheText)
{
    show("abcdef", 1);
    int column = 0;
    feedScreen(screen, showFinishedLine(display, lineOf("abcdef"), column));
    EXPECT_EQ(column, 48);
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{0, 47}));
}

TEST_F(DisplayFixture, ControlBytesTakeOneColumnEach)
{
    show(std::string("a\x01"
                     "b\x7f"
                     "c",
                     5),
         5);
    EXPECT_EQ(screenRow(screen, 0), prompt + "a?b?c");
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{0, 46}));
}

// 0x8D would move an 8-bit terminal's cursor up a row, and a UTF-8 terminal
// shows the two bytes of a letter like é in one column.
TEST_F(DisplayFixture, BytesFrom0x80UpTakeOneColumnEach)
{
    show(
        "a\x8d"
        "b\xc3\xa9"
        "c",
        2);
    show(
        "a\x8d"
        "b\xc3\xa9"
        "c",
        6);
    EXPECT_EQ(screenRow(screen, 0), prompt + "a?b??c");
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{0, 47}));
}

// A UTF-8 locale's line on a UTF-8 terminal: one column a character.
struct Utf8DisplayFixture : DisplayFixture {
    void SetUp() override
    {
        vterm_set_utf8(screen.terminal, 1);
        DisplayFixture::SetUp();
    }
    void showUtf8(const std::string& text, std::size_t cursor)
    {
        feedScreen(screen, redrawLine(display, lineOf(text, cursor, true)));
    }
    // The character in a cell, as a code point.
    std::uint32_t cell(int row, int column) const
    {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen.screen, VTermPos{row, column}, &cell);
        return cell.chars[0];
    }
};

TEST_F(Utf8DisplayFixture, CharactersShowWholeAndTheCursorCountsThem)
{
    showUtf8("\xce\xa9mega", 2);  // the cursor after the Omega
    EXPECT_EQ(cell(0, 41), 0x3A9u);
    EXPECT_EQ(screenRow(screen, 0), prompt + "?mega");
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{0, 42}));
}

TEST_F(Utf8DisplayFixture, LongTextWrapsAfter39CharactersNotBytes)
{
    std::string text;
    for (int i = 0; i < 45; ++i) text += "\xc3\xa9";  // é
    showUtf8(text, text.size());
    EXPECT_EQ(cell(0, 79), 0xE9u);
    EXPECT_EQ(cell(1, 5), 0xE9u);
    EXPECT_EQ(cell(1, 6), 0u);
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{1, 6}));
    int column = 0;
    feedScreen(screen, showFinishedLine(display, lineOf(text, 0, true), column));
    EXPECT_EQ(column, 7);
}

// What would not take exactly one column, and bytes of no character, are
// shown as '?', so the cursor stays where the line says.
TEST_F(Utf8DisplayFixture, CharactersOfOtherWidthsAndStrayBytesAreStandIns)
{
    const std::string text =
        "a\xcc\x81"
        "\xe6\x97\xa5"
        "\xc2\x85"
        "\xa9"
        "\xe2\x82"
        "b";
    // a, combining acute, a wide ideograph, a C1 control, a stray byte, a cut-short character, b
    showUtf8(text, text.size());
    EXPECT_EQ(screenRow(screen, 0), prompt +
                                        "a?????"
                                        "?b");
    for (int column = 42; column < 48; ++column) EXPECT_EQ(cell(0, column), std::uint32_t{'?'}) << column;
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{0, 49}));
}

}  // namespace

}  // namespace vexil
