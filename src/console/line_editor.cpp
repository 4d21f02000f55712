#include "console/line_editor.h"

#include "console/key_decoder.h"
#include "console/utf8_text.h"

#include <string_view>

namespace vexil {

namespace {

// Words are runs of ASCII letters and digits; every other byte separates them.
bool isWordByte(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The characters of the line: one byte each but in UTF-8.
std::size_t lengthAt(const AnswerLine& line, std::size_t at) { return line.utf8 ? characterLength(line.text, at) : 1; }

std::size_t startBefore(const AnswerLine& line, std::size_t at)
{
    return line.utf8 ? characterStartBefore(line.text, at) : at - 1;
}

// Counted in characters, as the user sees the line.
std::size_t cursorPosition(const AnswerLine& line)
{
    return line.utf8 ? characterCount(line.text, line.cursor) : line.cursor;
}

// A character that would make the text longer than 255 bytes is refused
// whole: no answer ends in part of one.
EditOutcome typeCharacter(AnswerLine& line, std::string_view character)
{
    std::size_t replaced = 0;
    if (!line.insertMode && line.cursor < line.text.size()) replaced = lengthAt(line, line.cursor);
    if (line.text.size() - replaced + character.size() > maxAnswerLength) return EditOutcome::bell;
    line.text.replace(line.cursor, replaced, character);
    line.cursor += character.size();
    return EditOutcome::editing;
}

// Blanks as typed characters up to the next multiple of 8: one to eight of them.
EditOutcome typeTab(AnswerLine& line)
{
    std::size_t count = 8 - cursorPosition(line) % 8;
    for (std::size_t i = 0; i < count; ++i)
        if (typeCharacter(line, " ") == EditOutcome::bell) return EditOutcome::bell;
    return EditOutcome::editing;
}

void removeAtCursor(AnswerLine& line)
{
    if (line.cursor < line.text.size()) line.text.erase(line.cursor, lengthAt(line, line.cursor));
}

// At position 0 Backspace removes the character under the cursor instead.
void removeBack(AnswerLine& line)
{
    if (line.cursor > 0) {
        std::size_t start = startBefore(line, line.cursor);
        line.text.erase(start, line.cursor - start);
        line.cursor = start;
    } else {
        removeAtCursor(line);
    }
}

void moveLeft(AnswerLine& line)
{
    if (line.cursor > 0) line.cursor = startBefore(line, line.cursor);
}

// At the end of the text the Right arrow lengthens it by a blank.
EditOutcome moveRight(AnswerLine& line)
{
    if (line.cursor < line.text.size()) {
        line.cursor += lengthAt(line, line.cursor);
        return EditOutcome::editing;
    }
    if (line.text.size() >= maxAnswerLength) return EditOutcome::bell;
    line.text.push_back(' ');
    ++line.cursor;
    return EditOutcome::editing;
}

// A character of several bytes is never a word's: its first byte is not ASCII.
bool wordBefore(const AnswerLine& line) { return isWordByte(line.text[startBefore(line, line.cursor)]); }

void moveWordLeft(AnswerLine& line)
{
    while (line.cursor > 0 && !wordBefore(line)) moveLeft(line);
    while (line.cursor > 0 && wordBefore(line)) moveLeft(line);
}

// To the first byte of the next word, or to the end when no word follows.
void moveWordRight(AnswerLine& line)
{
    while (line.cursor < line.text.size() && isWordByte(line.text[line.cursor])) moveRight(line);
    while (line.cursor < line.text.size() && !isWordByte(line.text[line.cursor])) moveRight(line);
}

// Keys that move the cursor, remove text or finish the line leave insert mode.
EditOutcome leavingInsertMode(AnswerLine& line, EditOutcome outcome)
{
    line.insertMode = false;
    return outcome;
}

EditOutcome applyKey(AnswerLine& line, int key)
{
    switch (key) {
    case enterKey:  // Ctrl+M
        return leavingInsertMode(line, EditOutcome::finished);
    case backspaceKey:  // Ctrl+H
        removeBack(line);
        return EditOutcome::editing;
    case keyDelete: removeAtCursor(line); return EditOutcome::editing;
    case keyLeft:
    case ctrl(']'): moveLeft(line); return leavingInsertMode(line, EditOutcome::editing);
    case keyRight:
    case ctrl('\\'): return leavingInsertMode(line, moveRight(line));
    case keyHome:
    case ctrl('K'): line.cursor = 0; return leavingInsertMode(line, EditOutcome::editing);
    case keyEnd:
    case ctrl('N'): line.cursor = line.text.size(); return leavingInsertMode(line, EditOutcome::editing);
    case keyCtrlLeft:
    case ctrl('B'): moveWordLeft(line); return leavingInsertMode(line, EditOutcome::editing);
    case keyCtrlRight:
    case ctrl('F'): moveWordRight(line); return leavingInsertMode(line, EditOutcome::editing);
    case keyCtrlEnd:
    case ctrl('E'): line.text.erase(line.cursor); return leavingInsertMode(line, EditOutcome::editing);
    case escKey:
    case ctrl('U'):
        line.text.clear();
        line.cursor = 0;
        return leavingInsertMode(line, EditOutcome::editing);
    case keyInsert:
    case ctrl('R'): line.insertMode = !line.insertMode; return EditOutcome::editing;
    case ctrl('I'):  // Tab
        return typeTab(line);
    case ctrl('J'):  // line feed
    case ctrl('T'): return EditOutcome::editing;
    case ctrl('C'): return EditOutcome::userBreak;
    case ctrl('G'):
    case ctrl('L'): return EditOutcome::bell;
    default: break;
    }
    if (key < 0 || (key >= keyF1 && key <= keyF12)) return EditOutcome::editing;
    if (key >= 256) return EditOutcome::bell;  // arrows up and down, Page Up, Alt combinations, ...
    char byte = static_cast<char>(key);
    return typeCharacter(line, std::string_view(&byte, 1));
}

// The bytes of a character arrive one key at a time; it is typed once whole.
EditOutcome applyUtf8Key(AnswerLine& line, int key)
{
    std::string& started = line.unfinishedCharacter;
    bool isByte = key >= 0 && key < 256;
    if (!started.empty()) {
        auto byte = static_cast<unsigned char>(key);
        if (isByte && continuesCharacter(started, byte)) {
            started += static_cast<char>(byte);
            std::size_t length = utf8LengthFromLead(static_cast<unsigned char>(started[0]));
            if (started.size() < length) return EditOutcome::editing;
            std::string character = std::move(started);
            started.clear();
            return typeCharacter(line, character);
        }
        EditOutcome taken = takeUnfinishedCharacter(line);
        EditOutcome outcome = applyUtf8Key(line, key);
        return taken == EditOutcome::bell && outcome == EditOutcome::editing ? EditOutcome::bell : outcome;
    }
    if (isByte && utf8LengthFromLead(static_cast<unsigned char>(key)) > 1) {
        started = static_cast<char>(key);
        return EditOutcome::editing;
    }
    EditOutcome outcome = applyKey(line, key);
    // A byte that joins a character already in the text (a stray last byte
    // typed after a cut-short one) leaves the cursor between characters.
    line.cursor = characterBoundaryFrom(line.text, line.cursor);
    return outcome;
}

}  // namespace

EditOutcome editAnswerLine(AnswerLine& line, int key)
{
    return line.utf8 ? applyUtf8Key(line, key) : applyKey(line, key);
}

EditOutcome takeUnfinishedCharacter(AnswerLine& line)
{
    std::string bytes = std::move(line.unfinishedCharacter);
    line.unfinishedCharacter.clear();
    EditOutcome outcome = EditOutcome::editing;
    for (char byte : bytes) {
        if (typeCharacter(line, std::string_view(&byte, 1)) == EditOutcome::bell) outcome = EditOutcome::bell;
        line.cursor = characterBoundaryFrom(line.text, line.cursor);
    }
    return outcome;
}

}  // namespace vexil
