#pragma once
// A terminal emulator screen (libvterm) that tests feed with what the
// program writes, to see the screen a user would see.

#include <string>
#include <string_view>

#include <vterm.h>

namespace vexil {

struct TerminalScreen {
    TerminalScreen(int rows = 25, int columns = 80);
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    VTerm* terminal = nullptr;
    VTermScreen* screen = nullptr;
    int rows = 0;
    int columns = 0;
    int bells = 0;
};

void feedScreen(TerminalScreen& screen, std::string_view bytes);

// New dimensions, as a terminal window that is resized: rows keep their
// places and lose what stands beyond the new last column (no reflow).
void resizeScreen(TerminalScreen& screen, int rows, int columns);

// The characters of one row, without the blanks at its end.
std::string screenRow(const TerminalScreen& screen, int row);

// Row and column (both from 0) of the cursor.
struct CursorPlace {
    int row = 0;
    int column = 0;
    bool operator==(const CursorPlace&) const = default;
};
CursorPlace cursorPlace(const TerminalScreen& screen);

// Every row, without blanks at their ends and without the empty rows at
// the bottom, joined with "\n": the screen as a test message shows it.
std::string screenText(const TerminalScreen& screen);

}  // namespace vexil
