#pragma once
// Typing and editing the line of one answer, key by key.
//
// In a UTF-8 locale the editor works on whole characters: the bytes of a
// character are taken together once its last byte has come, and the cursor
// moves over, Backspace and Del remove, and a typed character overwrites one
// character at a time (see console/utf8_text.h for bytes that form none).
// Elsewhere every byte is a character of its own.

#include <cstddef>
#include <string>

namespace vexil {

struct AnswerLine {
    std::string text;                 // the typed bytes, at most maxAnswerLength of them
    std::size_t cursor = 0;           // 0 (before the first byte) to text.size() (after the last), between characters
    bool insertMode = false;          // false: a typed character replaces the one under the cursor
    bool utf8 = false;                // characters are UTF-8, of one to four bytes
    std::string unfinishedCharacter;  // UTF-8: the first bytes of a character still being typed
};

inline constexpr std::size_t maxAnswerLength = 255;

enum class EditOutcome {
    editing,    // the key was taken (or ignored); typing goes on
    bell,       // the key was refused: ring the bell, typing goes on
    finished,   // Enter: the text is the answer
    userBreak,  // Ctrl+C: the run ends with the break report
};

// Applies one key code (see key_decoder.h) to the line.
EditOutcome editAnswerLine(AnswerLine& line, int key);

// Takes the bytes of a character cut short by the end of input as characters
// of their own, as a key that cannot continue it does.
EditOutcome takeUnfinishedCharacter(AnswerLine& line);

}  // namespace vexil
