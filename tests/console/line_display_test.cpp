// The redrawn line as a terminal shows it: the text after the prompt, wrapped
// at the last column like the console channel wraps, the cursor in place, and
// nothing left of a longer earlier text.

#include <gtest/gtest.h>

#include <string>

#include "console/line_display.h"
#include "support/terminal_screen.h"

namespace vexil {

namespace {

// A 41-character prompt, as every question after the first has.
const std::string prompt = "(X) Width of One Tile:                   ";

struct DisplayFixture : testing::Test {
    TerminalScreen screen{25, 80};
    LineDisplay display{42, 80, 0};

    void SetUp() override { feedScreen(screen, prompt); }
    void show(const std::string& text, std::size_t cursor)
    {
        feedScreen(screen, redrawLine(display, AnswerLine{text, cursor, false}));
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
    feedScreen(screen, showFinishedLine(display, text, column));
    EXPECT_EQ(column, 81);
    feedScreen(screen, "\r\nnext");
    EXPECT_EQ(screenRow(screen, 0), prompt + text);
    EXPECT_EQ(screenRow(screen, 1), "next");
}

TEST_F(DisplayFixture, FinishedLineLeavesTheCursorAfterTheText)
{
    show("abcdef", 1);
    int column = 0;
    feedScreen(screen, showFinishedLine(display, "abcdef", column));
    EXPECT_EQ(column, 48);
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{0, 47}));
}

TEST_F(DisplayFixture, ControlBytesTakeOneColumnEach)
{
    show(std::string("a\x01" "b\x7f" "c", 5), 5);
    EXPECT_EQ(screenRow(screen, 0), prompt + "a?b?c");
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{0, 46}));
}

// 0x8D would move an 8-bit terminal's cursor up a row, and a UTF-8 terminal
// shows the two bytes of a letter like é in one column.
TEST_F(DisplayFixture, BytesFrom0x80UpTakeOneColumnEach)
{
    show("a\x8d" "b\xc3\xa9" "c", 2);
    show("a\x8d" "b\xc3\xa9" "c", 6);
    EXPECT_EQ(screenRow(screen, 0), prompt + "a?b??c");
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{0, 47}));
}

}  // namespace

}  // namespace vexil
