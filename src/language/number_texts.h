#pragma once
// The numbers of the version-1 text as the current language wants them.
// Version 1 reads a vector as blank-separated numbers ("< .9  .4 0 >", also
// "< 0-.4 0 >", where a sign begins the next number); the current language
// reads expressions, so "<-2.05 -.525 0>" would be the two components
// -2.57 and 0. Its vectors take commas: "<-2.05, -.525, 0>".
//
// The numbers themselves keep their texts: the current language reads ".5",
// "-.25" and "1.234568E+07" as version 1 does.

#include <array>
#include <string>
#include <string_view>

#include "base/extended.h"
#include "output/number_text.h"

namespace vexil {

// The number texts of a vector, without blanks: views into `text`, which
// holds them with ", " between them. Version-1 vectors hold three numbers;
// four leave room for a colour with a filter.
struct NumberTexts {
    std::array<std::string_view, 4> numbers;
    std::size_t count = 0;
    char text[4 * (maxNumberTextLength + 2)];
};

// Writes the numbers of the text between "<" and ">" at `to` with ", "
// between them, split as version 1 splits them: blanks separate numbers,
// and a sign after a number (not after its exponent's E) begins the next
// one. Returns the end, or nullptr when the text holds a byte that no
// number text has. `to` needs room for three bytes a byte of `text`.
//
// There is no grammar beyond the split, for the numbers are the number
// texts that the generators wrote; every vector of every line comes
// through here, so it is one pass with one look at each byte.
char* writeNumbersWithCommas(std::string_view text, char* to);

// The numbers between "<" and ">", split as writeNumbersWithCommas splits
// them. False when the text holds a byte that no number text has, more than
// four numbers, or a number longer than any number text.
bool readNumbers(std::string_view text, NumberTexts& read);

// The number text that begins `text` after any blanks ("", when none does);
// `text` is left after it.
std::string_view takeNumber(std::string_view& text);

// The word (letters and underscores) that begins `text` after any blanks;
// `text` is left after it. A number may follow a word without a blank:
// version 1 writes "diffuse-.04".
std::string_view takeWord(std::string_view& text);

// "<a, b, c>", then `after`.
void appendVector(std::string& out, const NumberTexts& vector, std::string_view after = {});

// Every "<...>" of `line` written as a vector with commas; the rest copied.
void appendWithVectors(std::string& out, std::string_view line);

// The number negated, by its text: "-.5" gives ".5", ".5" gives "-.5", and
// "0" stays "0". Exact, as version 1's own negations are.
void appendNegated(std::string& out, std::string_view number);

// Whether the number text is 0: a number item of zero is "0", and literals
// such as "alpha 0.0" write it with a point.
bool isZeroText(std::string_view number);

// The value of a number text, exact to the 64-bit significand.
Extended valueOfText(std::string_view number);

// The number text of a single, without the blank of its sign position.
void appendNumberText(std::string& out, float value);

// The line without the blanks at its start.
inline std::string_view withoutLeadingBlanks(std::string_view line)
{
    std::size_t blanks = 0;
    while (blanks < line.size() && line[blanks] == ' ') ++blanks;
    return line.substr(blanks);
}

// The bytes of a line and its line end.
inline void appendLine(std::string& out, std::string_view line)
{
    out.append(line);
    out.push_back('\r');
    out.push_back('\n');
}

// A literal's text, without counting its bytes again.
template <std::size_t size>
std::string_view textOf(const char (&literal)[size])
{
    return std::string_view(literal, size - 1);
}
inline std::string_view textOf(std::string_view text) { return text; }

// The texts one after the other.
template <class... Texts>
void appendAll(std::string& out, const Texts&... texts)
{
    (out.append(textOf(texts)), ...);
}

}  // namespace vexil
