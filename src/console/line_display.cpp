#include "console/line_display.h"

#include "console/utf8_text.h"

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

constexpr char standIn = '?';

// A control byte would move the terminal's cursor or do nothing at all, and
// so would a byte from 0x80 up that is a character of its own: a control
// code to an 8-bit terminal, part of a character of fewer columns than bytes
// to a UTF-8 one. A stand-in keeps every such byte in one column.
void showCharacter(std::string& out, std::string_view character)
{
    if (character.size() > 1) {
        if (takesOneColumn(character))
            out += character;
        else
            out += standIn;
        return;
    }
    auto code = static_cast<unsigned char>(character[0]);
    out += code < 32 || code >= 127 ? standIn : character[0];
}

// Erases the old text and writes the new one; returns the column after it
// and sets `row` to the row of its last character.
int writeText(std::string& out, const LineDisplay& display, const AnswerLine& line, int& row)
{
    moveUp(out, display.cursorRow);
    moveToColumn(out, display.startColumn);
    out += "\x1b[J";
    int column = display.startColumn;
    row = 0;
    std::string_view text = line.text;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = line.utf8 ? characterLength(text, at) : 1;
        if (column > display.width) {
            out += "\r\n";
            column = 1;
            ++row;
        }
        showCharacter(out, text.substr(at, length));
        ++column;
        at += length;
    }
    return column;
}

}  // namespace

std::string redrawLine(LineDisplay& display, const AnswerLine& line)
{
    std::string out;
    int row = 0;
    int column = writeText(out, display, line, row);
    std::size_t position = line.utf8 ? characterCount(line.text, line.cursor) : line.cursor;
    int offset = display.startColumn - 1 + static_cast<int>(position);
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

std::string showFinishedLine(LineDisplay& display, const AnswerLine& line, int& column)
{
    std::string out;
    int row = 0;
    column = writeText(out, display, line, row);
    display.cursorRow = row;
    return out;
}

}  // namespace vexil
