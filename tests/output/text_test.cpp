#include "output/number_text.h"
#include "output/text.h"
#include "support/expect_fatal.h"

#include <cctype>
#include <climits>
#include <string>

#include <gtest/gtest.h>

namespace vexil {

namespace {

TEST(TrimLeading, DropsOnlyLeadingBlanks)
{
    struct Case {
        std::string text;
        std::string trimmed;
    };
    const Case cases[] = {
        {" .5", ".5"},    {" 12", "12"},
        {"-3", "-3"},     {"   abc  ", "abc  "},  // blanks after the first other byte stay
        {"\t x", "\t x"}, {"  \tx", "\tx"},       // a tab is not a blank
        {"", ""},         {"    ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(trimLeading(c.text), c.trimmed) << '"' << c.text << '"';
}

// How the generators turn numbers into names and sizes.
TEST(TrimLeading, OfNumberAndIntegerText)
{
    EXPECT_EQ(trimLeading(numberText(0.5f)), ".5");
    EXPECT_EQ(trimLeading(integerText(12)), "12");
    EXPECT_EQ(trimLeading(integerText(-3)), "-3");
}

TEST(CharFromCode, GivesTheOneByteTextOfEveryCode)
{
    for (int code = 0; code <= 255; ++code) {
        const std::string text = charFromCode(code);
        ASSERT_EQ(text.size(), 1u);
        EXPECT_EQ(static_cast<unsigned char>(text[0]), code);
    }
    EXPECT_EQ(charFromCode(34), "\"");
}

TEST(CharFromCode, RefusesCodesOutsideTheByteRange)
{
    for (int code : {-1, 256, INT_MIN, INT_MAX}) EXPECT_FATAL(charFromCode(code), "Illegal function call") << code;
}

TEST(UpperCase, ChangesOnlyTheLettersAToZ)
{
    EXPECT_EQ(upperCase("y"), "Y");
    EXPECT_EQ(upperCase(""), "");
    EXPECT_EQ(upperCase("Box arrays, 2x3!"), "BOX ARRAYS, 2X3!");
    // Every byte alone, against the C library in the "C" locale, which maps a
    // to z only: the neighbours "`" and "{" and every byte above 127 stay.
    for (int code = 0; code <= 255; ++code) {
        const std::string byte(1, static_cast<char>(code));
        EXPECT_EQ(upperCase(byte), std::string(1, static_cast<char>(std::toupper(code)))) << code;
    }
}

TEST(JoinText, AppendsTheBytesOfBothTexts)
{
    EXPECT_EQ(joinText("floor", ".inc"), "floor.inc");
    EXPECT_EQ(joinText("", ""), "");
    EXPECT_EQ(joinText(std::string("a\0b", 3), "\xff"), std::string("a\0b\xff", 4));
}

TEST(JoinText, AllowsTheLongestTextAndRefusesOneByteMore)
{
    const std::string half(maxTextLength / 2, 'x');
    const std::string longest = joinText(half, std::string(maxTextLength - half.size(), 'y'));
    EXPECT_EQ(longest.size(), 32767u);
    EXPECT_EQ(joinText(longest, "").size(), 32767u);
    EXPECT_FATAL(joinText(longest, "z"), "Illegal function call");
    EXPECT_FATAL(joinText("z", longest), "Illegal function call");
}

}  // namespace

}  // namespace vexil
