// The edges of well-formed UTF-8, byte by byte: the first lead byte of a
// two-byte character (C2, after the overlong C0 and C1), the last of a
// four-byte one (F4, before F5), the continuation bytes 80 to BF, and the
// second bytes that E0, ED, F0 and F4 narrow. On each side of each edge the
// text splits into the same characters when it is taken apart, typed into
// the line and shown.

#include "console/key_decoder.h"
#include "console/line_display.h"
#include "console/line_editor.h"
#include "console/utf8_text.h"
#include "support/terminal_screen.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace {

struct EdgeCase {
    const char* bytes;
    std::vector<std::size_t> lengths;  // of its characters
    std::u32string shown;              // one cell a character: itself, or the stand-in '?'
};

void PrintTo(const EdgeCase& c, std::ostream* out) { *out << testing::PrintToString(std::string(c.bytes)); }

const EdgeCase edgeCases[] = {
    // two-byte lead bytes: C1 would be overlong, C2 80 is U+0080 (a C1
    // control, shown as a stand-in), DF BF is U+07FF
    {"\xc1\xbf", {1, 1}, U"??"},
    {"\xc2\x80", {2}, U"?"},
    {"\xdf\xbf", {2}, U"\u07ff"},
    // a continuation byte is 80 to BF
    {"\xc2\x7f", {1, 1}, U"??"},
    {"\xdf\xc0", {1, 1}, U"??"},
    // E0 takes A0 up (below, overlong); ED up to 9F (above, surrogates)
    {"\xe0\x9f\xbf", {1, 1, 1}, U"???"},
    {"\xe0\xa0\x80", {3}, U"\u0800"},
    {"\xed\x9f\xbf", {3}, U"?"},  // U+D7FF, among characters that may not take one column
    {"\xed\xa0\x80", {1, 1, 1}, U"???"},
    {"\xe1\x80\x80", {3}, U"\u1000"},
    // F0 takes 90 up (below, overlong); F4 up to 8F (above, past U+10FFFF); F5 is no lead
    {"\xf0\x8f\xbf\xbf", {1, 1, 1, 1}, U"????"},
    {"\xf0\x90\x80\x80", {4}, U"\U00010000"},
    {"\xf4\x8f\xbf\xbf", {4}, U"?"},  // U+10FFFF, private use
    {"\xf4\x90\x80\x80", {1, 1, 1, 1}, U"????"},
    {"\xf5\x80\x80\x80", {1, 1, 1, 1}, U"????"},
    {"\xf3\xbf\xbf\xbf", {4}, U"?"},  // U+FFFFF, private use
};

struct Utf8Edge : testing::TestWithParam<EdgeCase> {};

TEST_P(Utf8Edge, TakenApartIntoItsCharacters)
{
    const std::string text = GetParam().bytes;
    std::vector<std::size_t> lengths;
    for (std::size_t at = 0; at < text.size(); at += lengths.back()) lengths.push_back(characterLength(text, at));
    EXPECT_EQ(lengths, GetParam().lengths);
}

// Typed one byte a key, the text is taken whole; Left and Backspace then
// act on its last character.
TEST_P(Utf8Edge, TypedAndEditedByItsCharacters)
{
    const std::string text = GetParam().bytes;
    const std::size_t lastStart = text.size() - GetParam().lengths.back();
    for (int lastKey : {int{keyLeft}, backspaceKey}) {
        AnswerLine line;
        line.utf8 = true;
        for (char byte : text) editAnswerLine(line, static_cast<unsigned char>(byte));
        editAnswerLine(line, lastKey);
        EXPECT_EQ(line.unfinishedCharacter, "");
        EXPECT_EQ(line.cursor, lastStart);
        EXPECT_EQ(line.text, lastKey == keyLeft ? text : text.substr(0, lastStart));
    }
}

// Shown after a prompt on a UTF-8 terminal: one cell a character.
TEST_P(Utf8Edge, ShownOneCellACharacter)
{
    TerminalScreen screen{5, 80};
    vterm_set_utf8(screen.terminal, 1);
    feedScreen(screen, "Object Name: ");
    LineDisplay display{14, 80, 0};
    AnswerLine line;
    line.text = GetParam().bytes;
    line.cursor = line.text.size();
    line.utf8 = true;
    feedScreen(screen, redrawLine(display, line));
    const std::u32string& shown = GetParam().shown;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen.screen, VTermPos{0, 13 + static_cast<int>(i)}, &cell);
        EXPECT_EQ(cell.chars[0], static_cast<std::uint32_t>(shown[i])) << "cell " << i;
    }
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{0, 13 + static_cast<int>(shown.size())}));
}

INSTANTIATE_TEST_SUITE_P(EachEdge, Utf8Edge, testing::ValuesIn(edgeCases));

}  // namespace

}  // namespace vexil
