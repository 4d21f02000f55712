#pragma once
// The text functions from which lines are built. Texts are byte strings of at
// most maxTextLength bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace vexil {

inline constexpr std::size_t maxTextLength = 32767;

// The text without the blanks (byte 32) at its start; tabs stay.
std::string trimLeading(std::string_view text);

// The two bytes that separate the parts of a typed answer.
constexpr bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// The one-byte text holding `code`; a code outside 0..255 is "Illegal function call".
std::string charFromCode(int code);

// A copy with the letters a to z made capitals; every other byte unchanged.
std::string upperCase(std::string_view text);

// a followed by b; a result longer than maxTextLength is "Illegal function call".
std::string joinText(std::string_view a, std::string_view b);

// A typed name as a message line shows it: control bytes (below 32, and 127)
// as \xHH, so that a name cannot move the terminal's cursor or end the line.
std::string visibleText(std::string_view text);

}  // namespace vexil
