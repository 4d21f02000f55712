// Taking a byte string apart into UTF-8 characters, bytes of no character
// counting one each.

#include "console/utf8_text.h"
#include "support/terminal_screen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace {

// The lengths of the characters of `text`, from its start.
std::vector<std::size_t> lengths(const std::string& text)
{
    std::vector<std::size_t> found;
    for (std::size_t at = 0; at < text.size(); at += characterLength(text, at))
        found.push_back(characterLength(text, at));
    return found;
}

TEST(Utf8Text, WellFormedCharactersAndBytesOfNone)
{
    struct Case {
        const char* text;
        std::vector<std::size_t> lengths;
    };
    const Case cases[] = {
        {"a\xce\xa9"
         "b",
         {1, 2, 1}},
        {"\xe2\x82\xac\xf0\x9d\x84\x9e", {3, 4}},
        {"\xe2\x82"
         "a",
         {1, 1, 1}},                                            // cut short
        {"\xa9\xa9", {1, 1}},                                   // stray last bytes
        {"\xc0\x80\xc1\xbf", {1, 1, 1, 1}},                     // overlong two-byte forms
        {"\xe0\x80\x80\xe0\xa0\x80", {1, 1, 1, 3}},             // overlong, then the first three-byte character
        {"\xed\xa0\x80\xed\x9f\xbf", {1, 1, 1, 3}},             // a surrogate, then the last character before them
        {"\xf4\x90\x80\x80\xf4\x8f\xbf\xbf", {1, 1, 1, 1, 4}},  // past U+10FFFF, then U+10FFFF
        {"\xf5\x80\xff", {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(lengths(c.text), c.lengths);
    }
}

// The start before a position and the boundary from it are found by looking
// back a few bytes; they must agree with taking the text apart from its
// start, for every text of up to five bytes over the bytes that matter.
TEST(Utf8Text, LookingBackAgreesWithReadingFromTheStart)
{
    const char alphabet[] = {'a',    '\x80', '\x8f', '\x90', '\x9f', '\xa0',
                             '\xbf', '\xc2', '\xe0', '\xed', '\xf0', '\xf4'};
    std::vector<std::string> texts{""};
    for (int length = 1; length <= 5; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : texts)
            if (text.size() == static_cast<std::size_t>(length - 1))
                for (char byte : alphabet) longer.push_back(text + byte);
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    for (const std::string& text : texts) {
        std::vector<std::size_t> starts;
        for (std::size_t at = 0; at < text.size(); at += characterLength(text, at)) starts.push_back(at);
        for (std::size_t at = 1; at <= text.size(); ++at) {
            std::size_t start = 0;
            for (std::size_t s : starts)
                if (s < at) start = s;
            std::size_t boundary = text.size();
            for (std::size_t s : starts)
                if (s >= at) {
                    boundary = s;
                    break;
                }
            ASSERT_EQ(characterStartBefore(text, at), start) << testing::PrintToString(text) << " at " << at;
            ASSERT_EQ(characterBoundaryFrom(text, at), boundary) << testing::PrintToString(text) << " at " << at;
        }
    }
}

TEST(Utf8Text, OneColumnCharacters)
{
    EXPECT_TRUE(takesOneColumn("\xc3\xa9"));           // é
    EXPECT_TRUE(takesOneColumn("\xce\xa9"));           // Ω
    EXPECT_TRUE(takesOneColumn("\xe2\x82\xac"));       // €
    EXPECT_TRUE(takesOneColumn("\xd0\x96"));           // Ж
    EXPECT_TRUE(takesOneColumn("\xd7\x90"));           // א, between the Hebrew points and the Arabic marks
    EXPECT_FALSE(takesOneColumn("\xc2\x85"));          // a C1 control
    EXPECT_FALSE(takesOneColumn("\xcc\x81"));          // combining acute
    EXPECT_FALSE(takesOneColumn("\xe2\x80\x8b"));      // zero-width space
    EXPECT_FALSE(takesOneColumn("\xe6\x97\xa5"));      // 日, wide
    EXPECT_FALSE(takesOneColumn("\xf0\x9f\x98\x80"));  // an emoji, wide
}

std::string encoded(char32_t value)
{
    std::string bytes;
    if (value < 0x800) {
        bytes += static_cast<char>(0xC0 | value >> 6);
    } else if (value < 0x10000) {
        bytes += static_cast<char>(0xE0 | value >> 12);
        bytes += static_cast<char>(0x80 | (value >> 6 & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | value >> 18);
        bytes += static_cast<char>(0x80 | (value >> 12 & 0x3F));
        bytes += static_cast<char>(0x80 | (value >> 6 & 0x3F));
    }
    bytes += static_cast<char>(0x80 | (value & 0x3F));
    return bytes;
}

// Every character shown as itself must take one column on a terminal
// emulator; the table may hold more than it needs, never less.
TEST(Utf8Text, EveryCharacterShownAsItselfTakesOneColumnOnAnEmulator)
{
    TerminalScreen screen{1, 8};
    vterm_set_utf8(screen.terminal, 1);
    std::vector<std::string> wrong;
    for (char32_t value = 0x80; value <= 0x10FFFF; ++value) {
        if (value >= 0xD800 && value <= 0xDFFF) continue;
        std::string character = encoded(value);
        ASSERT_EQ(characterLength(character, 0), character.size());
        if (!takesOneColumn(character)) continue;
        feedScreen(screen, "\r" + character);
        if (cursorPlace(screen).column != 1 && wrong.size() < 20) wrong.push_back(testing::PrintToString(int(value)));
    }
    EXPECT_TRUE(wrong.empty()) << testing::PrintToString(wrong);
}

}  // namespace

}  // namespace vexil
