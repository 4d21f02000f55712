#include "console/line_editor.h"

#include "console/key_decoder.h"

namespace vexil {

namespace {

// Words are runs of ASCII letters and digits; every other byte separates them.
bool isWordByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

EditOutcome typeByte(AnswerLine& line, char byte)
{
    bool grows = line.insertMode || line.cursor == line.text.size();
    if (grows && line.text.size() >= maxAnswerLength) return EditOutcome::bell;
    if (line.insertMode)
        line.text.insert(line.cursor, 1, byte);
    else if (line.cursor == line.text.size())
        line.text.push_back(byte);
    else
        line.text[line.cursor] = byte;
    ++line.cursor;
    return EditOutcome::editing;
}

// Blanks as typed bytes up to the next multiple of 8: one to eight of them.
EditOutcome typeTab(AnswerLine& line)
{
    std::size_t count = 8 - line.cursor % 8;
    for (std::size_t i = 0; i < count; ++i)
        if (typeByte(line, ' ') == EditOutcome::bell) return EditOutcome::bell;
    return EditOutcome::editing;
}

// At position 0 Backspace removes the byte under the cursor instead.
void removeBack(AnswerLine& line)
{
    if (line.cursor > 0) {
        line.text.erase(--line.cursor, 1);
    } else if (!line.text.empty()) {
        line.text.erase(0, 1);
    }
}

void removeAtCursor(AnswerLine& line)
{
    if (line.cursor < line.text.size()) line.text.erase(line.cursor, 1);
}

void moveLeft(AnswerLine& line)
{
    if (line.cursor > 0) --line.cursor;
}

// At the end of the text the Right arrow lengthens it by a blank.
EditOutcome moveRight(AnswerLine& line)
{
    if (line.cursor < line.text.size()) {
        ++line.cursor;
        return EditOutcome::editing;
    }
    if (line.text.size() >= maxAnswerLength) return EditOutcome::bell;
    line.text.push_back(' ');
    ++line.cursor;
    return EditOutcome::editing;
}

void moveWordLeft(AnswerLine& line)
{
    while (line.cursor > 0 && !isWordByte(line.text[line.cursor - 1])) --line.cursor;
    while (line.cursor > 0 && isWordByte(line.text[line.cursor - 1])) --line.cursor;
}

// To the first byte of the next word, or to the end when no word follows.
void moveWordRight(AnswerLine& line)
{
    while (line.cursor < line.text.size() && isWordByte(line.text[line.cursor])) ++line.cursor;
    while (line.cursor < line.text.size() && !isWordByte(line.text[line.cursor])) ++line.cursor;
}

// Keys that move the cursor, remove text or finish the line leave insert mode.
EditOutcome leavingInsertMode(AnswerLine& line, EditOutcome outcome)
{
    line.insertMode = false;
    return outcome;
}

}  // namespace

EditOutcome editAnswerLine(AnswerLine& line, int key)
{
    switch (key) {
    case enterKey:  // Ctrl+M
        return leavingInsertMode(line, EditOutcome::finished);
    case backspaceKey:  // Ctrl+H
        removeBack(line);
        return EditOutcome::editing;
    case keyDelete:
        removeAtCursor(line);
        return EditOutcome::editing;
    case keyLeft: case 29:  // Ctrl+]
        moveLeft(line);
        return leavingInsertMode(line, EditOutcome::editing);
    case keyRight: case 28:  // Ctrl+backslash
        return leavingInsertMode(line, moveRight(line));
    case keyHome: case 11:  // Ctrl+K
        line.cursor = 0;
        return leavingInsertMode(line, EditOutcome::editing);
    case keyEnd: case 14:  // Ctrl+N
        line.cursor = line.text.size();
        return leavingInsertMode(line, EditOutcome::editing);
    case keyCtrlLeft: case 2:  // Ctrl+B
        moveWordLeft(line);
        return leavingInsertMode(line, EditOutcome::editing);
    case keyCtrlRight: case 6:  // Ctrl+F
        moveWordRight(line);
        return leavingInsertMode(line, EditOutcome::editing);
    case keyCtrlEnd: case 5:  // Ctrl+E
        line.text.erase(line.cursor);
        return leavingInsertMode(line, EditOutcome::editing);
    case escKey: case 21:  // Ctrl+U
        line.text.clear();
        line.cursor = 0;
        return leavingInsertMode(line, EditOutcome::editing);
    case keyInsert: case 18:  // Ctrl+R
        line.insertMode = !line.insertMode;
        return EditOutcome::editing;
    case '\t':  // Ctrl+I
        return typeTab(line);
    case '\n':  // Ctrl+J
    case 20:    // Ctrl+T
        return EditOutcome::editing;
    case 3:  // Ctrl+C
        return EditOutcome::userBreak;
    case 7: case 12:  // Ctrl+G, Ctrl+L
        return EditOutcome::bell;
    default:
        break;
    }
    if (key < 0 || (key >= keyF1 && key <= keyF12)) return EditOutcome::editing;
    if (key >= 256) return EditOutcome::bell;  // arrows up and down, Page Up, Alt combinations, ...
    return typeByte(line, static_cast<char>(key));
}

}  // namespace vexil
