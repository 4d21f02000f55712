// The numbers of version-1 vectors as the current language reads them: the
// split that version 1 makes, the commas, negation by the text, and the
// value of a number text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/number_texts.h"

namespace vexil {
namespace {

std::vector<std::string> numbersOf(std::string_view text)
{
    NumberTexts read;
    if (!readNumbers(text, read)) return {"refused"};
    return std::vector<std::string>(read.numbers.begin(), read.numbers.begin() + read.count);
}

// Blanks separate numbers, and a sign after a number begins the next one, so
// the tile edge line "< 0-.4 0 >" holds three numbers; the sign of an exponent
// does not.
TEST(ReadNumbers, SplitsAsVersionOneDoes)
{
    struct Case {
        std::string_view text;
        std::vector<std::string> numbers;
    };
    const Case cases[] = {
        {" .9  .4  .1 ", {".9", ".4", ".1"}},
        {"-.9 -.4 0 ", {"-.9", "-.4", "0"}},
        {" 0-.4 0 ", {"0", "-.4", "0"}},
        {" 1.234568E+07  1E-08-.5 ", {"1.234568E+07", "1E-08", "-.5"}},
        {"0 0 2", {"0", "0", "2"}},
        {" 1  1  .5 ", {"1", "1", ".5"}},
        {"", {}},
        {"1 2 3 4", {"1", "2", "3", "4"}},
        {"1 2 3 4 5", {"refused"}},
        {"1,2,3", {"refused"}},
        {"a b c", {"refused"}},
        {"123456789012345", {"refused"}},  // longer than any number text
    };
    for (const auto& c : cases) EXPECT_EQ(numbersOf(c.text), c.numbers) << "<" << c.text << ">";
}

TEST(AppendWithVectors, PutsCommasBetweenTheNumbersOfEveryVector)
{
    struct Case {
        std::string_view line, expected;
    };
    const Case cases[] = {
        {"  location <0 0 -27 >", "  location <0, 0, -27>"},
        {"  location <0 0  0 >", "  location <0, 0, 0>"},
        {"translate <-2.05 -.525 0>", "translate <-2.05, -.525, 0>"},
        {"<1 2 3> x <4 5 6>", "<1, 2, 3> x <4, 5, 6>"},
        {"no vector here", "no vector here"},
        {"a <not numbers> b", "a <not numbers> b"},
    };
    for (const auto& c : cases) {
        std::string out;
        appendWithVectors(out, c.line);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(AppendNegated, NegatesByTheTextAndLeavesZero)
{
    struct Case {
        std::string_view number, negated;
    };
    const Case cases[] = {{".5", "-.5"}, {"-.5", ".5"}, {"0", "0"}, {"1E-08", "-1E-08"}, {"-1.234568E+07", "1.234568E+07"}};
    for (const auto& c : cases) {
        std::string out;
        appendNegated(out, c.number);
        EXPECT_EQ(out, c.negated) << c.number;
    }
}

TEST(IsZeroText, ZeroInEveryFormItIsWritten)
{
    for (std::string_view zero : {"0", "0.0", ".0", "-0"}) EXPECT_TRUE(isZeroText(zero)) << zero;
    for (std::string_view other : {".0000001", "1E-08", "10", "-.5", ""}) EXPECT_FALSE(isZeroText(other)) << other;
}

TEST(ValueOfText, ReadsNumberTextsExactly)
{
    struct Case {
        std::string_view number;
        float value;
    };
    const Case cases[] = {
        {".5", 0.5f}, {"-.25", -0.25f}, {"0", 0.0f}, {"12.5", 12.5f}, {"1234567", 1234567.0f},
        {"1.234568E+07", 12345680.0f}, {"1.5E-07", 1.5e-7f}, {"-.1295588", -0.1295588f}, {"0.0", 0.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(toSingle(valueOfText(c.number)), c.value) << c.number;
}

}  // namespace
}  // namespace vexil
