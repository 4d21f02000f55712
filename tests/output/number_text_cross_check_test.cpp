// numberText against the exact method of exact_number_text.h, over a large
// random sample of bit patterns and over the classes of values where a digit
// or the notation is decided by a hair: powers of ten and two, halfway cases,
// the ends of the normal and subnormal ranges.

#include "output/exact_number_text.h"
#include "output/number_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace {

// The unoptimised sanitizer build is some twenty times slower.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
constexpr std::size_t randomSampleSize = 4'000'000;
constexpr int classSampleSize = 4'000;
constexpr std::uint32_t windowScale = 5;
#else
constexpr std::size_t randomSampleSize = 400'000;
constexpr int classSampleSize = 400;
constexpr std::uint32_t windowScale = 1;
#endif

constexpr std::uint32_t smallestSubnormal = 0x00000001;
constexpr std::uint32_t largestSubnormal = 0x007fffff;
constexpr std::uint32_t smallestNormal = 0x00800000;
constexpr std::uint32_t largestFinite = 0x7f7fffff;

float fromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }
std::uint32_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

// Every positive finite single within `ulps` steps of `center`.
void addNeighbours(std::vector<float>& values, float center, std::uint32_t ulps)
{
    const std::uint32_t bits = bitsOf(std::fabs(center));
    const std::uint32_t low = bits > smallestSubnormal + ulps ? bits - ulps : smallestSubnormal;
    const std::uint32_t high = std::min(bits + ulps, largestFinite);
    for (std::uint32_t b = low; b <= high; ++b) values.push_back(fromBits(b));
}

// Reports the first disagreements by bit pattern.
void expectAgreement(const std::vector<float>& values)
{
    std::size_t faults = 0;
    std::ostringstream first;
    for (float value : values) {
        const std::string fast = numberText(value);
        const std::string exact = exactNumberText(value);
        if (fast == exact) continue;
        if (++faults <= 10)
            first << "\n  bits " << std::hex << bitsOf(value) << ": \"" << fast << "\", exact \"" << exact << "\"";
    }
    EXPECT_EQ(faults, 0u) << "of " << values.size() << " values; first:" << first.str();
}

// The classes below are checked with both signs.
void expectAgreementWithNegations(std::vector<float> values)
{
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);
    expectAgreement(values);
}

// The random sample is drawn in shards that run side by side.
constexpr std::size_t randomShards = 4;
class NumberTextRandomSample : public testing::TestWithParam<int> {};

TEST_P(NumberTextRandomSample, AgreesWithTheExactMethod)
{
    std::mt19937 generator(20240611 + GetParam());
    std::vector<float> values;
    values.reserve(randomSampleSize / randomShards);
    while (values.size() < randomSampleSize / randomShards) {
        const std::uint32_t bits = generator();
        if ((bits >> 23 & 0xff) == 0xff || (bits & 0x7fffffff) == 0) continue;  // no infinities, NaNs, zeros
        values.push_back(fromBits(bits));
    }
    expectAgreement(values);
}

INSTANTIATE_TEST_SUITE_P(Shards, NumberTextRandomSample, testing::Range(0, static_cast<int>(randomShards)));

// The neighbourhood of each power of ten decides the change of notation
// (just below 1E+07, around 1E-07 and 1E-08) and the carry out of the first
// digit (9.9999995 x 10^j becomes 1 x 10^(j+1)).
TEST(NumberTextCrossCheck, AroundPowersOfTen)
{
    std::vector<float> values;
    for (int j = -45; j <= 38; ++j) {
        const std::string decimal = "1e" + std::to_string(j);
        addNeighbours(values, std::strtof(decimal.c_str(), nullptr), 400 * windowScale);
    }
    expectAgreementWithNegations(values);
}

TEST(NumberTextCrossCheck, AroundPowersOfTwo)
{
    std::vector<float> values;
    for (int k = -149; k <= 127; ++k) addNeighbours(values, std::ldexp(1.0f, k), 16);
    expectAgreementWithNegations(values);
}

TEST(NumberTextCrossCheck, EndsOfTheNormalAndSubnormalRanges)
{
    std::vector<float> values;
    for (std::uint32_t bits : {smallestSubnormal, largestSubnormal, smallestNormal, largestFinite})
        addNeighbours(values, fromBits(bits), 1000 * windowScale);
    expectAgreementWithNegations(values);
}

// Singles whose exact expansion is seven digits and a final 5 in the eighth
// place are raised; their neighbours on either side are just above and just
// below the halfway point. Such a single is either an integer from 10,000,005
// on ending in 5, or an odd multiple of 2^-k (k = 1 to 11) whose product with
// 5^k has eight digits, like 1,234,566.5.
TEST(NumberTextCrossCheck, HalfwayAtTheEighthDigit)
{
    std::mt19937 generator(8);
    std::vector<float> values;
    int ties = 0;
    auto addTie = [&](float tie) {
        if (isTieAt(exactDecimal(tie), 7)) ++ties;
        addNeighbours(values, tie, 2);
    };
    addTie(1234566.5f);
    for (int i = 0; i < classSampleSize; ++i) {
        std::uniform_int_distribution<std::uint32_t> tens(1'000'000, (1u << 24) / 10 - 1);
        addTie(static_cast<float>(tens(generator) * 10 + 5));
    }
    std::uint64_t fivePower = 1;
    for (int k = 1; k <= 11; ++k) {
        fivePower *= 5;
        const std::uint64_t low = (10'000'000 + fivePower - 1) / fivePower;
        const std::uint64_t high = std::min<std::uint64_t>(100'000'000 / fivePower, 1u << 24);
        std::uniform_int_distribution<std::uint64_t> significand(low / 2, (high - 1) / 2);
        for (int i = 0; i < classSampleSize; ++i) {
            const std::uint64_t odd = 2 * significand(generator) + 1;
            if (odd >= low && odd < high) addTie(std::ldexp(static_cast<float>(odd), -k));
        }
    }
    // The class holds what it claims: nearly every drawn value is an exact tie.
    EXPECT_GT(ties, 10 * classSampleSize);
    expectAgreementWithNegations(values);
}

// Exact ties at the 16th digit: an odd multiple of 2^-k (k = 13 to 24) whose
// product with 5^k has seventeen digits, like 2^-23 = 1.1920928955078125E-07.
// The expansion rounds them to even (as std::to_chars does); rounding half up
// instead never changes the seven digits shown, because raising an even 16th
// digit carries into no other digit.
TEST(NumberTextCrossCheck, TiesAtTheSixteenthDigit)
{
    std::mt19937 generator(16);
    std::vector<float> values{std::ldexp(1.0f, -23)};
    std::uint64_t fivePower = 1;
    for (int k = 1; k <= 24; ++k) {
        fivePower *= 5;
        if (k < 13) continue;
        const std::uint64_t low = (10'000'000'000'000'000 + fivePower - 1) / fivePower;
        const std::uint64_t high = std::min<std::uint64_t>(100'000'000'000'000'000 / fivePower, 1u << 24);
        std::uniform_int_distribution<std::uint64_t> significand(low / 2, (high - 1) / 2);
        for (int i = 0; i < classSampleSize; ++i) {
            const std::uint64_t odd = 2 * significand(generator) + 1;
            if (odd >= low && odd < high) values.push_back(std::ldexp(static_cast<float>(odd), -k));
        }
    }
    for (float tie : values) {
        ASSERT_TRUE(isTieAt(exactDecimal(tie), 16)) << std::hex << bitsOf(tie);
        const DecimalDigits even = shownDigits(tie, TieRule::toEven);
        const DecimalDigits up = shownDigits(tie, TieRule::awayFromZero);
        EXPECT_EQ(even.digits, up.digits);
        EXPECT_EQ(even.pointPosition, up.pointPosition);
    }
    expectAgreementWithNegations(values);
}

// The exact method itself, on values whose digits are known by hand.
TEST(ExactDecimal, ExpandsSinglesExactly)
{
    struct Case {
        std::uint32_t bits;
        const char* digits;
        int pointPosition;
    };
    const Case cases[] = {
        {0x3f800000, "1", 1},                                         // 1
        {0x3dcccccd, "100000001490116119384765625", 0},               // nearest 0.1
        {0x34000000, "11920928955078125", -6},                        // 2^-23
        {0x4b800000, "16777216", 8},                                  // 2^24
        {0x7f000000, "170141183460469231731687303715884105728", 39},  // 2^127
        {smallestSubnormal,
         "140129846432481707092372958328991613128026194187651577175706828388979108268586060148663818836212158203125",
         -44},
    };
    for (const auto& c : cases) {
        const DecimalDigits exact = exactDecimal(fromBits(c.bits));
        EXPECT_EQ(exact.digits, c.digits) << std::hex << c.bits;
        EXPECT_EQ(exact.pointPosition, c.pointPosition) << std::hex << c.bits;
    }
}

TEST(ExactDecimal, RoundsTiesAtTheSixteenthDigitToEven)
{
    const DecimalDigits tieBelowEven{"11920928955078125", -6};  // 16th digit 2 stays
    const DecimalDigits tieAboveOdd{"10000003662109375", 4};    // 16th digit 7 is raised
    EXPECT_EQ(roundedToDigits(tieBelowEven, 16, TieRule::toEven).digits, "1192092895507812");
    EXPECT_EQ(roundedToDigits(tieBelowEven, 16, TieRule::awayFromZero).digits, "1192092895507813");
    EXPECT_EQ(roundedToDigits(tieAboveOdd, 16, TieRule::toEven).digits, "1000000366210938");
    const DecimalDigits allNines{"99999995", 0};
    const DecimalDigits carried = roundedToDigits(allNines, 7, TieRule::awayFromZero);
    EXPECT_EQ(carried.digits, "1");
    EXPECT_EQ(carried.pointPosition, 1);
}

}  // namespace

}  // namespace vexil
