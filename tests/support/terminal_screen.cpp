/*
 * Wraps a libvterm emulator: bytes go in through feedScreen, and the rows, the cursor and the bell
 * count are read out afterwards. The rows and columns fields mirror the emulator's size and bound
 * the reading loops, so a resize has to change both.
 */
#include "support/terminal_screen.h"

namespace vexil {

namespace {

int countBell(void* user)
{
    ++static_cast<TerminalScreen*>(user)->bells;
    return 1;
}

// The fifth slot is the bell; a null slot leaves its event unhandled.
const VTermScreenCallbacks callbacks = {
    nullptr, nullptr, nullptr, nullptr, countBell, nullptr, nullptr, nullptr,
};

}  // namespace

TerminalScreen::TerminalScreen(int rowCount, int columnCount) : rows(rowCount), columns(columnCount)
{
    terminal = vterm_new(rows, columns);
    vterm_set_utf8(terminal, 0);
    screen = vterm_obtain_screen(terminal);
    // countBell gets this pointer back as user, so the object must stay at its address; copying is
    // deleted.
    vterm_screen_set_callbacks(screen, &callbacks, this);
    vterm_screen_reset(screen, 1);
}

TerminalScreen::~TerminalScreen() { vterm_free(terminal); }

void feedScreen(TerminalScreen& screen, std::string_view bytes)
{
    vterm_input_write(screen.terminal, bytes.data(), bytes.size());
    vterm_screen_flush_damage(screen.screen);
}

void resizeScreen(TerminalScreen& screen, int rows, int columns)
{
    vterm_set_size(screen.terminal, rows, columns);
    screen.rows = rows;
    screen.columns = columns;
}

std::string screenRow(const TerminalScreen& screen, int row)
{
    std::string text;
    for (int column = 0; column < screen.columns; ++column) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen.screen, VTermPos{row, column}, &cell);
        uint32_t c = cell.chars[0];
        text += c == 0 ? ' ' : c < 128 ? static_cast<char>(c) : '?';
    }
    // For an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

CursorPlace cursorPlace(const TerminalScreen& screen)
{
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(screen.terminal), &position);
    return CursorPlace{position.row, position.col};
}

std::string screenText(const TerminalScreen& screen)
{
    std::string text;
    // Row 0 is kept even when blank, so an empty screen gives an empty text.
    int last = screen.rows - 1;
    while (last > 0 && screenRow(screen, last).empty()) --last;
    for (int row = 0; row <= last; ++row) text += screenRow(screen, row) + (row < last ? "\n" : "");
    return text;
}

}  // namespace vexil
