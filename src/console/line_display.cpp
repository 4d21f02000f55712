#include "console/line_display.h"

namespace vexil {

namespace {

void moveUp(std::string& out, int rows)
{
    if (rows > 0) out += "\x1b[" + std::to_string(rows) + "A";
}

void moveToColumn(std::string& out, int column)
{
    out += '\r';
    if (column > 1) out += "\x1b[" + std::to_string(column - 1) + "C";
}

// A control byte would move the terminal's cursor or do nothing at all, and
// so would a byte from 0x80 up: a control code to an 8-bit terminal, part of
// a character of fewer columns than bytes to a UTF-8 one. A stand-in keeps
// every byte of the text in one column.
char shownByte(char byte)
{
    auto code = static_cast<unsigned char>(byte);
    return code < 32 || code >= 127 ? '?' : byte;
}

// Erases the old text and writes the new one; returns the column after it
// and sets `row` to the row of its last byte.
int writeText(std::string& out, const LineDisplay& display, std::string_view text, int& row)
{
    moveUp(out, display.cursorRow);
    moveToColumn(out, display.startColumn);
    out += "\x1b[J";
    int column = display.startColumn;
    row = 0;
    for (char byte : text) {
        if (column > display.width) {
            out += "\r\n";
            column = 1;
            ++row;
        }
        out += shownByte(byte);
        ++column;
    }
    return column;
}

}  // namespace

std::string redrawLine(LineDisplay& display, const AnswerLine& line)
{
    std::string out;
    int row = 0;
    int column = writeText(out, display, line.text, row);
    int offset = display.startColumn - 1 + static_cast<int>(line.cursor);
    int cursorRow = offset / display.width;
    int cursorColumn = offset % display.width + 1;
    if (cursorRow > row) {
        // The text fills its last row to the last column, and the cursor
        // stands after it: its place is column 1 of the next row.
        out += "\r\n";
    } else {
        moveUp(out, row - cursorRow);
        if (cursorColumn != column) moveToColumn(out, cursorColumn);
    }
    display.cursorRow = cursorRow;
    return out;
}

std::string showFinishedLine(LineDisplay& display, std::string_view text, int& column)
{
    std::string out;
    int row = 0;
    column = writeText(out, display, text, row);
    display.cursorRow = row;
    return out;
}

}  // namespace vexil
