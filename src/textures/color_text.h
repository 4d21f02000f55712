#pragma once
// The text of one colour of a colour map, which a texture block writes
// twice: made once, in place, from the colour's three number texts. Each
// language's block writer puts together its own form of it.

#include "output/number_text.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace vexil {

struct ColorText {
    char bytes[72];  // the longest form, its words and three number texts, needs at most 65
    std::uint8_t length = 0;
    operator std::string_view() const { return {bytes, length}; }
};

inline void appendText(ColorText& text, std::string_view part)
{
    std::copy(part.begin(), part.end(), text.bytes + text.length);
    text.length = static_cast<std::uint8_t>(text.length + part.size());
}

// The number's text without the blank of its sign position.
inline void appendPlainNumber(ColorText& text, float value)
{
    char number[maxNumberTextLength];
    const char* end = formatNumberText(number, value);
    const char* start = number;
    while (start != end && *start == ' ') ++start;
    appendText(text, std::string_view(start, static_cast<std::size_t>(end - start)));
}

}  // namespace vexil
