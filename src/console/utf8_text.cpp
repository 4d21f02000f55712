#include "console/utf8_text.h"

#include <cassert>

namespace vexil {

namespace {

constexpr unsigned char byteAt(std::string_view text, std::size_t at) { return static_cast<unsigned char>(text[at]); }

bool isContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

// The second byte narrows what the first allows: no overlong forms (E0, F0),
// no surrogates (ED), nothing past U+10FFFF (F4).
bool allowedSecond(unsigned char lead, unsigned char second)
{
    switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return isContinuation(second);
    }
}

char32_t codePoint(std::string_view character)
{
    static constexpr unsigned char leadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t value = byteAt(character, 0) & leadBits[character.size()];
    for (std::size_t i = 1; i < character.size(); ++i) value = value << 6 | (byteAt(character, i) & 0x3F);
    return value;
}

struct Range {
    char32_t first;
    char32_t last;
};

// Characters that do not take one column (see the header).
constexpr Range notOneColumn[] = {
    {0x0080, 0x009F},    // C1 controls
    {0x0300, 0x036F},    // combining diacritical marks
    {0x1100, 0x115F},    // Hangul initial consonants (wide)
    {0x1AB0, 0x1AFF},    // combining diacritical marks, extended
    {0x1DC0, 0x1DFF},    // combining diacritical marks, supplement
    {0x200B, 0x200F},    // zero-width space, joiners, direction marks
    {0x2028, 0x202E},    // line and paragraph separators, embeddings
    {0x2060, 0x206F},    // invisible operators and formatting
    {0x20D0, 0x20FF},    // combining marks for symbols
    {0x2E80, 0x303E},    // CJK radicals, punctuation (wide)
    {0x3041, 0x33FF},    // kana, bopomofo, CJK compatibility (wide)
    {0x3400, 0x4DBF},    // CJK extension A (wide)
    {0x4E00, 0x9FFF},    // CJK unified ideographs (wide)
    {0xA000, 0xA4CF},    // Yi (wide)
    {0xAC00, 0xD7A3},    // Hangul syllables (wide)
    {0xF900, 0xFAFF},    // CJK compatibility ideographs (wide)
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFE20, 0xFE2F},    // combining half marks
    {0xFE30, 0xFE4F},    // CJK compatibility forms (wide)
    {0xFEFF, 0xFEFF},    // zero-width no-break space
    {0xFF00, 0xFF60},    // fullwidth forms (wide)
    {0xFFE0, 0xFFE6},    // fullwidth signs (wide)
    {0x1F300, 0x1F64F},  // pictographs and emoticons (wide)
    {0x1F900, 0x1F9FF},  // supplemental pictographs (wide)
    {0x20000, 0x3FFFD},  // CJK extensions B and later (wide)
    {0xE0000, 0xE0FFF},  // tags and variation selectors supplement
};

}  // namespace

std::size_t utf8LengthFromLead(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

bool continuesCharacter(std::string_view started, unsigned char next)
{
    assert(!started.empty());
    unsigned char lead = byteAt(started, 0);
    if (started.size() >= utf8LengthFromLead(lead)) return false;
    return started.size() == 1 ? allowedSecond(lead, next) : isContinuation(next);
}

std::size_t characterLength(std::string_view text, std::size_t at)
{
    assert(at < text.size());
    std::size_t length = utf8LengthFromLead(byteAt(text, at));
    if (length == 1 || at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if (!continuesCharacter(text.substr(at, i), byteAt(text, at + i))) return 1;
    return length;
}

// A lead byte always starts a character, and a character is at most four
// bytes long: the one that holds a byte starts at most three bytes before it.
std::size_t characterStartBefore(std::string_view text, std::size_t at)
{
    assert(at > 0 && at <= text.size());
    std::size_t last = at - 1;
    for (std::size_t start = last; start > 0 && last - start < 3 && isContinuation(byteAt(text, start));) {
        --start;
        if (utf8LengthFromLead(byteAt(text, start)) > 1)
            return start + characterLength(text, start) > last ? start : last;
    }
    return last;
}

std::size_t characterBoundaryFrom(std::string_view text, std::size_t at)
{
    if (at == 0 || at >= text.size()) return at;
    std::size_t start = characterStartBefore(text, at + 1);
    return start == at ? at : start + characterLength(text, start);
}

std::size_t characterCount(std::string_view text, std::size_t at)
{
    std::size_t count = 0;
    for (std::size_t next = 0; next < at && next < text.size(); next += characterLength(text, next)) ++count;
    return count;
}

bool takesOneColumn(std::string_view character)
{
    if (character.size() < 2) return false;
    char32_t value = codePoint(character);
    for (const Range& range : notOneColumn)
        if (value >= range.first && value <= range.last) return false;
    return true;
}

}  // namespace vexil
