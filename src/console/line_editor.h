#pragma once
// Typing and editing the line of one answer, key by key.

#include <cstddef>
#include <string>

namespace vexil {

struct AnswerLine {
    std::string text;         // the typed bytes, at most maxAnswerLength of them
    std::size_t cursor = 0;   // 0 (before the first byte) to text.size() (after the last)
    bool insertMode = false;  // false: a typed byte replaces the one under the cursor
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

}  // namespace vexil
