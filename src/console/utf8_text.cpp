#include "console/utf8_text.h"

#include <cassert>
#include <clocale>
#include <cstring>

#include <langinfo.h>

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

// Characters that may not take one column (see the header). Taking in too
// many costs nothing but a '?' in place of a character that would have shown
// well; leaving one out misplaces the cursor. So a range whose marks and
// letters interleave is taken whole.
// Laid out by hand: a comment names the ranges on its line.
// clang-format off
constexpr Range notOneColumn[] = {
    {0x0080, 0x009F},    // C1 controls
    {0x00AD, 0x00AD},    // soft hyphen, invisible on some terminals
    {0x0300, 0x036F},    // combining diacritical marks
    {0x0483, 0x0489},    // Cyrillic combining marks
    {0x0591, 0x05C7},    // Hebrew points and accents
    {0x0600, 0x0605},    // Arabic number signs (format characters)
    {0x0610, 0x061C},    // Arabic marks, letter mark
    {0x064B, 0x065F},    // Arabic vowel marks
    {0x0670, 0x0670},
    {0x06D6, 0x06ED},    // Arabic Koranic marks
    {0x070F, 0x074A},    // Syriac abbreviation mark and points
    {0x07A6, 0x07B0},    // Thaana vowels
    {0x07EB, 0x07F3},    // NKo marks
    {0x07FD, 0x07FD},
    {0x0816, 0x085B},    // Samaritan and Mandaic marks
    {0x0890, 0x0903},    // Arabic extended marks, Devanagari signs
    {0x093A, 0x094F},    // Devanagari vowel signs and virama
    {0x0951, 0x0957},
    {0x0962, 0x0963},
    {0x0981, 0x0983},    // Bengali to Malayalam: the same places in each block
    {0x09BC, 0x09D7}, {0x09E2, 0x09E3}, {0x09FE, 0x0A03}, {0x0A3C, 0x0A51}, {0x0A70, 0x0A75},
    {0x0A81, 0x0A83}, {0x0ABC, 0x0AD0}, {0x0AE2, 0x0AE3}, {0x0AFA, 0x0B03}, {0x0B3C, 0x0B57},
    {0x0B62, 0x0B63}, {0x0B82, 0x0B83}, {0x0BBE, 0x0BD7}, {0x0C00, 0x0C04}, {0x0C3C, 0x0C56},
    {0x0C62, 0x0C63}, {0x0C81, 0x0C83}, {0x0CBC, 0x0CD6}, {0x0CE2, 0x0CE3}, {0x0D00, 0x0D03},
    {0x0D3B, 0x0D57}, {0x0D62, 0x0D63},
    {0x0D81, 0x0D83},    // Sinhala signs
    {0x0DCA, 0x0DF3},
    {0x0E31, 0x0E31},    // Thai vowels and tone marks
    {0x0E34, 0x0E3A},
    {0x0E47, 0x0E4E},
    {0x0EB1, 0x0EB1},    // Lao vowels and tone marks
    {0x0EB4, 0x0EBC},
    {0x0EC8, 0x0ECE},
    {0x0F18, 0x0F19},    // Tibetan marks and subjoined letters
    {0x0F35, 0x0F39},
    {0x0F3E, 0x0F3F},
    {0x0F71, 0x0F87},
    {0x0F8D, 0x0FBC},
    {0x0FC6, 0x0FC6},
    {0x102B, 0x109D},    // Myanmar, letters and signs interleaved
    {0x1100, 0x11FF},    // Hangul jamo: initials wide, medials and finals combining
    {0x135D, 0x135F},    // Ethiopic combining marks
    {0x1712, 0x1715},    // Tagalog to Tagbanwa vowel signs
    {0x1732, 0x1734}, {0x1752, 0x1753}, {0x1772, 0x1773},
    {0x17B4, 0x17D3},    // Khmer vowels and signs
    {0x17DD, 0x17DD},
    {0x180B, 0x180F},    // Mongolian variation selectors
    {0x1885, 0x1886}, {0x18A9, 0x18A9},
    {0x1920, 0x193B},    // Limbu signs
    {0x1A17, 0x1A1B},    // Buginese and Tai Tham signs
    {0x1A55, 0x1A7F},
    {0x1AB0, 0x1AFF},    // combining diacritical marks, extended
    {0x1B00, 0x1B04},    // Balinese to Lepcha signs
    {0x1B34, 0x1B44}, {0x1B6B, 0x1B73}, {0x1B80, 0x1B82}, {0x1BA1, 0x1BAD}, {0x1BE6, 0x1BF3},
    {0x1C24, 0x1C37}, {0x1CD0, 0x1CF9},
    {0x1DC0, 0x1DFF},    // combining diacritical marks, supplement
    {0x200B, 0x200F},    // zero-width space, joiners, direction marks
    {0x2028, 0x202E},    // line and paragraph separators, embeddings
    {0x2060, 0x206F},    // invisible operators and formatting
    {0x20D0, 0x20FF},    // combining marks for symbols
    {0x231A, 0x231B},    // symbols that terminals show as wide emoji
    {0x2329, 0x232A}, {0x23E9, 0x23F3}, {0x25FD, 0x25FE}, {0x2614, 0x2615}, {0x2648, 0x2653},
    {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1}, {0x26AA, 0x26AB}, {0x26BD, 0x26BE},
    {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4}, {0x26EA, 0x26EA}, {0x26F2, 0x26FD},
    {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274E}, {0x2753, 0x2757},
    {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B55},
    {0x2CEF, 0x2CF1},    // Coptic combining marks
    {0x2D7F, 0x2D7F},
    {0x2DE0, 0x2DFF},    // Cyrillic extended combining letters
    {0x2E80, 0xA4CF},    // CJK radicals to Yi (wide), ideographic combining marks among them
    {0xA66F, 0xA69F},    // Cyrillic extended combining marks
    {0xA6F0, 0xA6F1},
    {0xA800, 0xABFF},    // Syloti Nagri to Meetei Mayek, letters and signs interleaved
    {0xAC00, 0xD7FF},    // Hangul syllables (wide) and jamo extended
    {0xE000, 0xF8FF},    // private use: any width the terminal's font gives
    {0xF900, 0xFAFF},    // CJK compatibility ideographs (wide)
    {0xFB1E, 0xFB1E},    // Hebrew point
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFE10, 0xFE19},    // vertical forms (wide)
    {0xFE20, 0xFE6F},    // combining half marks; CJK compatibility and small forms (wide)
    {0xFEFF, 0xFEFF},    // zero-width no-break space
    {0xFF00, 0xFF60},    // fullwidth forms (wide)
    {0xFFE0, 0xFFE6},    // fullwidth signs (wide)
    {0xFFF9, 0xFFFB},    // interlinear annotation (format characters)
    {0x101FD, 0x101FD},  // supplementary planes: combining marks of historic scripts
    {0x102E0, 0x102E0}, {0x10376, 0x1037A}, {0x10A01, 0x10A3F}, {0x10AE5, 0x10AE6}, {0x10D24, 0x10D27},
    {0x10EAB, 0x10EAC}, {0x10EFD, 0x10EFF}, {0x10F46, 0x10F50}, {0x10F82, 0x10F85},
    {0x11000, 0x11FFF},  // Brahmi and the later scripts of India and Southeast Asia
    {0x13430, 0x13455},  // Egyptian hieroglyph format controls
    {0x16AF0, 0x16AF4}, {0x16B30, 0x16B36}, {0x16F4F, 0x16F92},
    {0x16FE0, 0x18D7F},  // Tangut and Khitan (wide)
    {0x1AFF0, 0x1B2FF},  // kana extensions and Nushu (wide)
    {0x1BC9D, 0x1BCA3}, {0x1CF00, 0x1CF46}, {0x1D165, 0x1D169}, {0x1D16D, 0x1D182}, {0x1D185, 0x1D18B},
    {0x1D1AA, 0x1D1AD}, {0x1D242, 0x1D244}, {0x1DA00, 0x1DAAF}, {0x1E000, 0x1E02F}, {0x1E08F, 0x1E08F},
    {0x1E130, 0x1E136}, {0x1E2AE, 0x1E2AE}, {0x1E2EC, 0x1E2EF}, {0x1E4EC, 0x1E4EF}, {0x1E8D0, 0x1E8D6},
    {0x1E944, 0x1E94A},
    {0x1F004, 0x1F004},  // emoji and pictographs (wide)
    {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F2FF},
    {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7F0}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF},
    {0x20000, 0x3FFFD},  // CJK extensions B and later (wide)
    {0xE0000, 0xE0FFF},  // tags and variation selectors supplement
    {0xF0000, 0x10FFFF}, // private use: any width the terminal's font gives
};
// clang-format on

}  // namespace

bool localeUsesUtf8()
{
    if (std::setlocale(LC_CTYPE, "") == nullptr) return false;
    bool utf8 = std::strcmp(::nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_CTYPE, "C");
    return utf8;
}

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
