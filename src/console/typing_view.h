#pragma once
// The line being typed as the user sees it: drawn on the console channel
// when that writes to a terminal; on the terminal of the keys when the
// channel writes elsewhere (standard output a pipe or a file), where the
// prompt is drawn too and the typed text is taken away again once the line
// is finished, since the channel's reader shows the finished line; or
// nowhere, where the finished text is written once.
//
// After a resize or a resume the prompt and the line are drawn again from
// column 1 of the prompt's row, laid out at the terminal's width then.
//
// Escape sequences used, besides those of line_display.h:
//   ESC [ n A   cursor up n rows
//   CR          cursor to column 1 of its row
//   ESC [ J     erase from the cursor to the end of the screen
//   ESC [ K     erase from the cursor to the end of the row

#include "console/console.h"
#include "console/line_display.h"
#include "console/line_editor.h"

#include <string>
#include <string_view>

namespace vexil {

// A question's prompt as readAnswer writes it: the prompt, then "? " when
// `withQuestionMark`. Every prompt starts at column 1 (a question follows a
// line end or a cleared screen), so it can be laid out again at any width.
struct Prompt {
    std::string_view text;
    bool withQuestionMark = false;
};

struct TypingView {
    OutputChannel* screen = nullptr;  // where the line is drawn as it is typed; nullptr: nowhere
    bool aside = false;               // `screen` is the terminal of the keys, not the console channel
    Prompt prompt;
    LineDisplay display;
};

// Starts showing a line after the prompt, which the console channel has
// just written; on the terminal of the keys the prompt is drawn first.
TypingView startTyping(Console& console, Prompt prompt);

// Shows `line` as it now stands.
void showTyping(TypingView& view, const AnswerLine& line);

// Takes the noted terminal events and shows the prompt and `line` again:
// after a resize at the new width, from the prompt's row; after a resume
// from the row the cursor is on, since the shell may have written below.
void redrawAfterTerminalChange(Console& console, TypingView& view, const AnswerLine& line);

// Shows the finished text of `line` with the console channel's cursor right after it.
void finishTyping(Console& console, TypingView& view, const AnswerLine& line);

// The bytes that draw `prompt` and `line` from column 1 of the row
// `rowsUp` rows above the cursor, wrapped at `width`; `display` is set for
// the new layout.
std::string redrawPromptAndLine(LineDisplay& display, Prompt prompt, const AnswerLine& line, int width, int rowsUp);

}  // namespace vexil
