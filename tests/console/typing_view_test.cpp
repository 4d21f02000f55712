// Showing the typed line: drawn again after the window is resized, and
// drawn on the keys' terminal while the console channel writes a transcript.

#include "console/read_answer.h"
#include "console/typing_view.h"
#include "support/terminal_screen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace {

const std::string modePrompt = "Choose: (A)Box Array  or  (B)Tiles ";        // 35 columns, then "? "
const std::string namePrompt = "Object Name:                             ";  // 41 columns
const std::string sixty = "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij";

// A line drawn at one width, the window resized (rows keep their places and
// are cut at the new last column), then drawn again from the prompt's row:
// the prompt and the text show once, wrapped at the new width.
struct ResizeCase {
    const char* name;
    Prompt prompt;
    std::string text;
    std::size_t cursor;
    int fromWidth, toWidth;
    std::vector<std::string> rows;  // the first rows afterwards; the rest are empty
    CursorPlace place;
};

const ResizeCase resizeCases[] = {
    {"NarrowedWithTheCursorAtTheEnd",
     {modePrompt, true},
     sixty,
     60,
     80,
     40,
     {"Choose: (A)Box Array  or  (B)Tiles ? abc", "defghijabcdefghijabcdefghijabcdefghijabc", "defghijabcdefghij"},
     {2, 17}},
    {"WidenedWithTheCursorInside",
     {modePrompt, true},
     sixty,
     10,
     40,
     80,
     {"Choose: (A)Box Array  or  (B)Tiles ? abcdefghijabcdefghijabcdefghijabcdefghijabc", "defghijabcdefghij"},
     {0, 47}},
    // The 41-column prompt wraps its last blank onto the next row ...
    {"PromptWiderThanTheWindow", {namePrompt, false}, "floor", 5, 80, 40, {"Object Name:", " floor"}, {1, 6}},
    // ... and one that fills its row exactly has the typing start below it.
    {"PromptFillingItsRow", {namePrompt, false}, "floor", 5, 80, 41, {"Object Name:", "floor"}, {1, 5}},
};

TEST(TypingView, RedrawAfterAResizeShowsPromptAndLineOnceAtTheNewWidth)
{
    for (const ResizeCase& c : resizeCases) {
        SCOPED_TRACE(c.name);
        TerminalScreen screen(25, c.fromWidth);
        AnswerLine line;
        line.text = c.text;
        line.cursor = c.cursor;
        LineDisplay display;
        feedScreen(screen, redrawPromptAndLine(display, c.prompt, line, c.fromWidth, 0));
        resizeScreen(screen, 25, c.toWidth);
        feedScreen(screen, redrawPromptAndLine(display, c.prompt, line, c.toWidth, display.cursorRow));
        for (int row = 0; row < 6; ++row) {
            std::string expected = row < static_cast<int>(c.rows.size()) ? c.rows[row] : "";
            EXPECT_EQ(screenRow(screen, row), expected) << "row " << row << " of\n" << screenText(screen);
        }
        EXPECT_EQ(cursorPlace(screen), c.place);
        // The display follows the new layout: a key typed now is drawn in place.
        line.text.insert(line.cursor, "X");
        ++line.cursor;
        feedScreen(screen, redrawLine(display, line));
        EXPECT_EQ(cursorPlace(screen), (CursorPlace{c.place.row, c.place.column + 1}));
    }
}

// Standard output a transcript, the keys from a terminal: the terminal shows
// the prompt and the line while it is typed, with the bell; the transcript
// gets the prompt and the finished answer, and no escape byte.
TEST(TypingView, TerminalOfTheKeysShowsTheLineWhileTheChannelGetsTheTranscript)
{
    Console console = scriptedConsole({"sa", "\x1b[D", "\x1b[2~", "l", "\x1b[A", "\r"},
                                      ConsoleMode::plainOutputTypingScreen);
    ConvertedAnswer answer = readAnswer(console, namePrompt, false, AnswerKind::textAnswer);
    EXPECT_EQ(answer.text, "sla");
    EXPECT_EQ(console.channel.bytes, namePrompt + "sla\n");

    // Drawn step by step, the terminal showed the edited line before Enter.
    const std::string& drawn = console.typingScreen.bytes;
    TerminalScreen screen;
    std::size_t enter = drawn.rfind("\r\x1b[41C\x1b[J");  // the last redraw takes the typed text away
    ASSERT_NE(enter, std::string::npos) << drawn;
    feedScreen(screen, drawn.substr(0, enter));
    EXPECT_EQ(screenRow(screen, 0), namePrompt + "sla");
    EXPECT_EQ(screen.bells, 1);
    feedScreen(screen, drawn.substr(enter));
    EXPECT_EQ(screenRow(screen, 0), "Object Name:") << "the finished text comes from the transcript's reader";
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{0, 41}));
}

}  // namespace

}  // namespace vexil
