#include "console/answer_conversion.h"

#include <bit>
#include <cfloat>
#include <cstdint>

#include <gtest/gtest.h>

namespace vexil {

namespace {

constexpr Refusal accepted = Refusal::none;
constexpr Refusal malformed = Refusal::malformed;
constexpr Refusal overflow = Refusal::overflow;
constexpr Refusal typeMismatch = Refusal::typeMismatch;

constexpr float singleFromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

struct TextCase {
    const char* line;
    Refusal refusal;
    const char* text;
};

const TextCase textCases[] = {
    // leading blanks and tabs skipped, trailing blanks (not tabs) removed, case kept
    {"  scene  ", accepted, "scene"},
    {"\t scene", accepted, "scene"},
    {"scene\t ", accepted, "scene\t"},
    {"Mixed Case", accepted, "Mixed Case"},
    {"1.5", accepted, "1.5"},
    {"", accepted, ""},
    {"     ", accepted, ""},
    {" \t ", accepted, ""},
    // a comma outside quotes would separate two answers
    {"a,b", malformed, ""},
    {"a, b  ", malformed, ""},
    {",", malformed, ""},
    // quotes after the first byte are ordinary bytes
    {"say \"hi\"", accepted, "say \"hi\""},
    // a quoted text keeps its blanks and commas; only blanks and tabs may follow it
    {"  \" a, b \"  ", accepted, " a, b "},
    {"\"a\"\t", accepted, "a"},
    {"\"\"", accepted, ""},
    {"\"a\"b", malformed, ""},
    {"\"a\",", malformed, ""},
    {"\"a\" \"b\"", malformed, ""},
    // an unclosed quote runs to the line end, trailing blanks included
    {"\"a, b  ", accepted, "a, b  "},
    {"\"", accepted, ""},
};

TEST(TextAnswer, TakesTheLineOrItsQuotedPart)
{
    for (const auto& c : textCases) {
        ConvertedAnswer answer = convertAnswer(c.line, AnswerKind::textAnswer);
        EXPECT_EQ(answer.refusal, c.refusal) << "line [" << c.line << "]";
        if (c.refusal == accepted) {
            EXPECT_EQ(answer.text, c.text) << "line [" << c.line << "]";
        }
    }
}

struct RealCase {
    const char* line;
    Refusal refusal;
    float real;
};

const RealCase realCases[] = {
    // one and a half, written in every accepted way
    {"1.5", accepted, 1.5f},
    {" 1.5 ", accepted, 1.5f},
    {"+1.5", accepted, 1.5f},
    {"15E-1", accepted, 1.5f},
    {"1 .5", accepted, 1.5f},
    {"1.5!", accepted, 1.5f},
    {"1.5#", accepted, 1.5f},
    {"1.5 ! ", accepted, 1.5f},
    {"\t1.5\t", accepted, 1.5f},
    {".15e1", accepted, 1.5f},
    {"15d-1", accepted, 1.5f},
    {"150D-2", accepted, 1.5f},
    // blanks and tabs are ignored inside a number, around its signs too
    {"1 000", accepted, 1000.0f},
    {" - 1 \t2", accepted, -12.0f},
    {"1 E - 1 0", accepted, 1E-10f},
    {"2 . 5 E + 1", accepted, 25.0f},
    // exponent letter without digits means exponent 0
    {"2E", accepted, 2.0f},
    {"2e+", accepted, 2.0f},
    {"2D-", accepted, 2.0f},
    // no digit at all reads as 0, and zero never keeps a minus sign
    {"", accepted, 0.0f},
    {"   ", accepted, 0.0f},
    {"-", accepted, 0.0f},
    {".", accepted, 0.0f},
    {"+.", accepted, 0.0f},
    {"-0", accepted, 0.0f},
    {"-1E-50", accepted, 0.0f},
    // anything but blanks after the number and its mark
    {"1,5", malformed, 0},
    {"12abc", malformed, 0},
    {"abc", malformed, 0},
    {"1.2.3", malformed, 0},
    {"--1", malformed, 0},
    {"+-1", malformed, 0},
    {"1E5E3", malformed, 0},
    {"1E5.3", malformed, 0},
    {"1.5!!", malformed, 0},
    {"1.5!x", malformed, 0},
    {"\"1.5\"", malformed, 0},
    {"1 5,", malformed, 0},
    // an exponent letter needs a mantissa digit before it
    {"E5", malformed, 0},
    {".E5", malformed, 0},
    {"-e", malformed, 0},
    // the range of a single, after rounding; subnormal singles are kept
    {"1E39", overflow, 0},
    {"-1E39", overflow, 0},
    {"3.40282356E38", accepted, FLT_MAX},
    {"3.40282357E38", overflow, 0},
    {"7.1E-46", accepted, singleFromBits(1)},
    {"7E-46", accepted, 0.0f},
    // an exponent far beyond any integer type
    {"1E999999999999", overflow, 0},
    {"-1E99999999999999999999999", overflow, 0},
    {"1E-999999999999", accepted, 0.0f},
    {"0E999999999999", accepted, 0.0f},
    // hexadecimal and octal forms: a 16-bit two's complement pattern, no blanks inside
    {"&HFFFF", accepted, -1.0f},
    {"&hff", accepted, 255.0f},
    {"&H7FFF", accepted, 32767.0f},
    {"&H8000", accepted, -32768.0f},
    {"&O777", accepted, 511.0f},
    {"&o17", accepted, 15.0f},
    {"&777", accepted, 511.0f},
    {"  &H10  ", accepted, 16.0f},
    {"&H", accepted, 0.0f},
    {"&H10000", overflow, 0},
    {"&HFFFFFFFFFFFFFFFF", overflow, 0},
    {"&H F", malformed, 0},
    {"&H1 0", malformed, 0},
    {"&H1G", malformed, 0},
    {"&O8", malformed, 0},
    {"&8", malformed, 0},
    {"-&H1", malformed, 0},
    // a blank inside the prefix or between it and the digits refuses the line;
    // blanks after the digits, or after a prefix without digits, do not
    {"& H1", malformed, 0},
    {"& 7", malformed, 0},
    {"&O 7", malformed, 0},
    {"&H 1", malformed, 0},
    {"&H1 ", accepted, 1.0f},
    {"&O7\t", accepted, 7.0f},
    {"  &7 ", accepted, 7.0f},
    {"&H ", accepted, 0.0f},
    {"&O", accepted, 0.0f},
    {"&o ", accepted, 0.0f},
    {"&", accepted, 0.0f},
    {"& ", accepted, 0.0f},
    {"&h!", accepted, 0.0f},
    {"&Hx", malformed, 0},
    {"&G1", malformed, 0},
    {"&I1", malformed, 0},
    {"&N1", malformed, 0},
    {"&P1", malformed, 0},
    // the ends of each digit class and the bytes just outside them
    {"&H0", accepted, 0.0f},
    {"&H9", accepted, 9.0f},
    {"&HA", accepted, 10.0f},
    {"&HF", accepted, 15.0f},
    {"&Ha", accepted, 10.0f},
    {"&Hf", accepted, 15.0f},
    {"&H1/", malformed, 0},
    {"&H1:", malformed, 0},
    {"&H1@", malformed, 0},
    {"&H1G", malformed, 0},
    {"&H1`", malformed, 0},
    {"&H1g", malformed, 0},
    {"&O0", accepted, 0.0f},
    {"&O17", accepted, 15.0f},
    {"&O1/", malformed, 0},
    {"&O18", malformed, 0},
    {"&O177777", accepted, -1.0f},
    {"&O200000", overflow, 0},
    {"&H0FFFF", accepted, -1.0f},
    {"0", accepted, 0.0f},
    {"9", accepted, 9.0f},
    {"1/", malformed, 0},
    {"1:", malformed, 0},
    {"/", malformed, 0},
    {":", malformed, 0},
    {"2C1", malformed, 0},
    {"2F1", malformed, 0},
    {"2c1", malformed, 0},
    {"2f1", malformed, 0},
    // the bytes next to the type marks are no marks
    {"1\"", malformed, 0},
    {"1$", malformed, 0},
    {"1'", malformed, 0},
    {"1 $", malformed, 0},
    // type marks: "%" and "&" need a whole number, in range, without point or exponent
    {"5%", accepted, 5.0f},
    {"-32768%", accepted, -32768.0f},
    {"&HFF%", accepted, 255.0f},
    {"32768%", typeMismatch, 0},
    {"1.0%", typeMismatch, 0},
    {"1E2%", typeMismatch, 0},
    {"5.%", typeMismatch, 0},
    {"2147483647&", accepted, 2147483648.0f},
    {"-2147483648&", accepted, -2147483648.0f},
    {"&HFF&", accepted, 255.0f},
    {"2147483648&", typeMismatch, 0},
    {"1.5&", typeMismatch, 0},
    {"5&5", malformed, 0},
    {"5%%", malformed, 0},
    {"5% 1", malformed, 0},
    // only 18 significant digits count; the later ones still move the point.
    // 2^72 written out in 22 digits, with leading zeros that count for nothing:
    {"0004722366482869645213696", accepted, 0x1p72f},
    // 2^-60, whose zeros after the point only move it
    {".000000000000000000867361737988403547205962240695953369140625", accepted, 0x1p-60f},
    // read in full this lies above the midpoint of 1 and its upper neighbour
    // and would round up; its first 18 digits round to 1
    {"1.00000005960464488999", accepted, 1.0f},
    // Rounded three times, through a 64-bit significand and double, and not
    // once: the correctly rounded single of each would be one unit higher or
    // lower. The first sits just above a single midpoint, closer than half a
    // double unit, so the double lands on the midpoint and ties to even:
    {"29.8485460281372071", accepted, singleFromBits(0x41eec9d2)},  // correctly rounded: 0x41eec9d3
    // the second is within half a 64-bit unit of a double midpoint beside a
    // single midpoint; rounding it straight to double would give the correct
    // single, so this one shows the 64-bit step itself
    {"0.000800570327555760687", accepted, singleFromBits(0x3a51dd5e)},  // correctly rounded: 0x3a51dd5d
};

TEST(RealAnswer, ReadsOneRoundedSingle)
{
    for (const auto& c : realCases) {
        ConvertedAnswer answer = convertAnswer(c.line, AnswerKind::realAnswer);
        EXPECT_EQ(answer.refusal, c.refusal) << "line [" << c.line << "]";
        if (c.refusal == accepted) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(answer.real), std::bit_cast<std::uint32_t>(c.real))
                << "line [" << c.line << "] gave " << answer.real << ", expected " << c.real;
        }
    }
}

struct IntegerCase {
    const char* line;
    Refusal refusal;
    std::int16_t integer;
};

const IntegerCase integerCases[] = {
    // to nearest, halfway to the even neighbour
    {"2.5", accepted, 2},
    {"3.5", accepted, 4},
    {"-2.5", accepted, -2},
    {"-3.5", accepted, -4},
    {"-0.5", accepted, 0},
    {"0.5", accepted, 0},
    {"1.5", accepted, 2},
    {"2.5000001", accepted, 3},
    {"2.4999", accepted, 2},
    {"1.5#", accepted, 2},
    {"25E-1", accepted, 2},
    // the 16-bit range, after rounding
    {"32767", accepted, 32767},
    {"-32768", accepted, -32768},
    {"000032767", accepted, 32767},
    {"3.2767E4", accepted, 32767},
    {"32767.4", accepted, 32767},
    {"-32768.5", accepted, -32768},
    {"32768", overflow, 0},
    {"-32769", overflow, 0},
    {"1E5", overflow, 0},
    {"32767.5", overflow, 0},
    {"-32768.6", overflow, 0},
    {"1E999999999999", overflow, 0},
    {"99999999999999999999", overflow, 0},
    {"1 000", accepted, 1000},
    {"", accepted, 0},
    {"-", accepted, 0},
    {"1E-999999999999", accepted, 0},
    // the decimal is first rounded to double, which lands it exactly halfway:
    // correctly rounded it would give 3
    {"2.50000000000000001", accepted, 2},
    {"&HFFFF", accepted, -1},
    {"&H8000", accepted, -32768},
    {"&H10000", overflow, 0},
    // "&" admits 32-bit numbers that are still too large for the answer
    {"5%", accepted, 5},
    {"100000&", overflow, 0},
    {"1.5%", typeMismatch, 0},
    {"40000%", typeMismatch, 0},
    {"1,5", malformed, 0},
    {"12abc", malformed, 0},
    {"1.2.3", malformed, 0},
};

TEST(IntegerAnswer, ReadsOneRoundedSixteenBitInteger)
{
    for (const auto& c : integerCases) {
        ConvertedAnswer answer = convertAnswer(c.line, AnswerKind::integerAnswer);
        EXPECT_EQ(answer.refusal, c.refusal) << "line [" << c.line << "]";
        if (c.refusal == accepted) {
            EXPECT_EQ(answer.integer, c.integer) << "line [" << c.line << "]";
        }
    }
}

// The line of an answer file that gives an accepted answer back: the text
// as it stands unless convertAnswer would take it apart or trim it, a real in
// its shortest form, an integer in decimal.
TEST(AnswerLine, ReadsBackToTheSameAnswer)
{
    struct Case {
        AnswerKind kind;
        const char* text;
        float real;
        std::int16_t integer;
        const char* line;
    };
    const Case cases[] = {
        {AnswerKind::textAnswer, "floor", 0, 0, "floor"},
        {AnswerKind::textAnswer, "", 0, 0, ""},
        {AnswerKind::textAnswer, " lead", 0, 0, "\" lead\""},
        {AnswerKind::textAnswer, "\tlead", 0, 0, "\"\tlead\""},
        {AnswerKind::textAnswer, "trail ", 0, 0, "\"trail \""},
        {AnswerKind::textAnswer, "  ", 0, 0, "\"  \""},
        {AnswerKind::textAnswer, "a, b", 0, 0, "\"a, b\""},
        {AnswerKind::textAnswer, "a\"b", 0, 0, "a\"b"},    // a quote after the first byte is a byte
        {AnswerKind::textAnswer, "tab\t", 0, 0, "tab\t"},  // only blanks are trimmed at the end
        {AnswerKind::realAnswer, "", 0.1f, 0, "0.1"},
        {AnswerKind::realAnswer, "", 0, 0, "0"},
        {AnswerKind::realAnswer, "", -0.05f, 0, "-0.05"},
        {AnswerKind::realAnswer, "", 6.1f, 0, "6.1"},
        {AnswerKind::realAnswer, "", 1e-20f, 0, "1e-20"},
        {AnswerKind::realAnswer, "", 16777216.0f, 0, "16777216"},
        {AnswerKind::realAnswer, "", 123456789.0f, 0, "1.2345679e+08"},
        {AnswerKind::realAnswer, "", FLT_MAX, 0, "3.4028235e+38"},
        {AnswerKind::realAnswer, "", FLT_MIN, 0, "1.1754944e-38"},
        {AnswerKind::realAnswer, "", singleFromBits(1), 0, "1e-45"},
        {AnswerKind::integerAnswer, "", 0, -32768, "-32768"},
        {AnswerKind::integerAnswer, "", 0, 0, "0"},
        {AnswerKind::integerAnswer, "", 0, 32767, "32767"},
    };
    for (const auto& c : cases) {
        ConvertedAnswer answer;
        answer.text = c.text;
        answer.real = c.real;
        answer.integer = c.integer;
        const std::string line = answerLine(answer, c.kind);
        EXPECT_EQ(line, c.line);
        ConvertedAnswer back = convertAnswer(line, c.kind);
        EXPECT_EQ(back.refusal, accepted) << line;
        EXPECT_EQ(back.text, answer.text) << line;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.real), std::bit_cast<std::uint32_t>(answer.real)) << line;
        EXPECT_EQ(back.integer, answer.integer) << line;
    }
}

// Singles of every exponent, in steps that leave no run of 2^16 patterns
// out: each line reads back as the same single.
TEST(AnswerLine, EverySingleReadsBack)
{
    for (std::uint64_t bits = 0; bits < 0x7f800000u; bits += 65521) {
        for (std::uint32_t sign : {0u, 0x80000000u}) {
            ConvertedAnswer answer;
            answer.real = singleFromBits(static_cast<std::uint32_t>(bits) | sign);
            if (answer.real == 0) answer.real = 0;  // a typed -0 is 0
            const std::string line = answerLine(answer, AnswerKind::realAnswer);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(convertAnswer(line, AnswerKind::realAnswer).real),
                      std::bit_cast<std::uint32_t>(answer.real))
                << line;
        }
    }
}

}  // namespace

}  // namespace vexil
