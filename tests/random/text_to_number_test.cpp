#include "random/text_to_number.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

struct Case {
    const char* text;
    double value;
};

// The texts the alpha test reads: nothing, the fixed ".0", and number texts.
const Case readBackCases[] = {
    {"", 0},
    {"     ", 0},
    {".0", 0},
    {".000", 0},
    {"0", 0},
    {".1295588", 0.1295588},
    {"1.5E-07", 1.5E-07},
    {"5.960464E-08", 5.960464E-08},
    {"1", 1},
};

// The number grammar: sign, one point, E or D exponent, blanks inside, first other character ends it.
const Case grammarCases[] = {
    {" \t\n12", 12}, {"-3.25", -3.25}, {"+2", 2},       {"1 2 . 5", 12.5}, {"1\r\n2", 12}, {"2D3", 2000},
    {"2d3", 2000},   {"2e-1", 0.2},    {"2E+1", 20},    {"2 E - 1", 0.2},  {"7x9", 7},     {"1.2.3", 1.2},
    {"5E", 5},       {"5E+", 5},       {"1E-5x", 1E-5}, {"5.", 5},         {"E5", 0},      {".", 0},
    {"-", 0},        {"abc", 0},       {"-.E3", 0},     {"x12", 0},
};

TEST(TextToNumber, ReadsTheTextsOfTheAlphaTest)
{
    for (const auto& c : readBackCases) EXPECT_EQ(textToNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToNumber, FollowsTheNumberGrammar)
{
    for (const auto& c : grammarCases) EXPECT_EQ(textToNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace

}  // namespace vexil
