#pragma once
// Showing the line being typed on a terminal. The text stands right after the
// prompt and continues at column 1 of the next row past the last column, just
// as the console channel writes; each change redraws the whole text, built in
// one buffer so that it goes out in one write. Every character takes one
// column: one the terminal would not show in exactly one is shown as '?'.
//
// Escape sequences used:
//   ESC [ n A   cursor up n rows
//   ESC [ n C   cursor right n columns
//   ESC [ J     erase from the cursor to the end of the screen
//   CR          cursor to column 1 of its row

#include "console/line_editor.h"

#include <string>
#include <string_view>

namespace vexil {

struct LineDisplay {
    int startColumn = 1;  // the column right after the prompt, 1 to width
    int width = 80;
    int cursorRow = 0;  // the row of the terminal's cursor, counted from the prompt's row
};

// The bytes that show `line` in full and put the cursor at its position.
std::string redrawLine(LineDisplay& display, const AnswerLine& line);

// The bytes that show the text of `line` in full with the cursor right after
// it; sets `column` to the console channel's column there (width + 1 after a
// full row).
std::string showFinishedLine(LineDisplay& display, const AnswerLine& line, int& column);

}  // namespace vexil
