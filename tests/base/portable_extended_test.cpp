// The integer implementation of the extended type on the formulas of the
// generators and on the rounding cases whose outcome is known exactly. These
// run on every platform; the comparison with the x87 unit is in
// extended_x87_differential_test.cpp.
#include "base/extended.h"
#include "base/portable_extended.h"
#include "output/number_text.h"
#include "support/expect_fatal.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <gtest/gtest.h>

namespace vexil {

namespace {

using PE = PortableExtended;

#ifdef VEXIL_PORTABLE_EXTENDED
static_assert(std::is_same_v<Extended, PortableExtended>, "the option selects the integer implementation");
#endif

constexpr std::uint64_t leadingBit = std::uint64_t{1} << 63;
constexpr float smallestGap = std::bit_cast<float>(0x38D1B717u);  // the single nearest 0.0001

std::uint32_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

// ---- The formulas as the generators write them ----

float innerHalf(float size, float edgeRadius) { return toSingle((PE(size) - PE(edgeRadius) * 2) / 2); }
float total(int count, float size, float gap)
{
    PE n = count;
    return toSingle(n * PE(size) + (n * PE(gap) - PE(gap)));
}
float position(float size, float gap, int p) { return toSingle((PE(size) * p + PE(gap) * p) - (PE(size) + PE(gap))); }

TEST(PortableExtendedFormulas, BoxArrayWorkedExample)
{
    // boxWidth 4, edgeRadius 0.5, countAcross 2, countDeep 1, gap 1
    EXPECT_EQ(innerHalf(4, 0.5f), 1.5f);
    EXPECT_EQ(total(2, 4, 1), 9.0f);
    EXPECT_EQ(total(1, 4, 1), 4.0f);
    EXPECT_EQ(toSingle(PE(4.0f) / 2), 2.0f);
}

TEST(PortableExtendedFormulas, ReplacedGapTotalsAndPositions)
{
    // "with 3 tiles of width 2 across, tileTotalX is 6 + (3 x g - g) with g
    // the single nearest 0.0001, stored as the single nearest to 6.0002"
    EXPECT_EQ(bitsOf(total(3, 2, smallestGap)), bitsOf(6.0002f));
    // "with tileWidth 1 the second tile of a row lies at x " 1.0001 ", and
    // with two tiles across the row centre tileTotalX / 2 - tileHalfX
    // renders as " .5000499 ""
    EXPECT_EQ(numberText(position(1, smallestGap, 2)), " 1.0001");
    float tileTotalX = total(2, 1, smallestGap);
    float tileHalfX = toSingle(PE(1.0f) / 2);
    EXPECT_EQ(numberText(toSingle(PE(tileTotalX) / 2 - PE(tileHalfX))), " .5000499");
    // "countAcross 0 gives a total of -gap"
    EXPECT_EQ(bitsOf(total(0, 2, smallestGap)), bitsOf(-smallestGap));
}

TEST(PortableExtendedFormulas, CameraClockAndDraws)
{
    // "floor.pov with the camera at z = -18.3" from tileTotalX 6.1
    EXPECT_EQ(numberText(toSingle(PE(6.1f) * -3)), "-18.3");
    // "23:59:59.99 gives 86399.9921875": multiply by 60, add the seconds,
    // multiply by 100, add the hundredths, divide by 100
    PE minutes = 23 * 60 + 59;
    EXPECT_EQ(toSingle(((minutes * 60 + 59) * 100 + 99) / 100), 86399.9921875f);
    EXPECT_EQ(toSingle(((PE(12 * 60) * 60 + 0) * 100 + 50) / 100), 43200.5f);
    // "the largest value gives 16 - 2^-20 before rounding down, hence 15 + 1"
    float largestDraw = 1.0f - 0x1p-24f;
    EXPECT_EQ(toSingle(floor(PE(largestDraw) * 16) + 1), 16.0f);
    EXPECT_EQ(toSingle(floor(PE(largestDraw) * 100) + 5), 104.0f);
}

// ---- Signed zeros ----

struct ZeroCase {
    const char* name;
    PE result;
    bool negative;
};

TEST(PortableExtendedZeros, SignFollowsRoundToNearestRules)
{
    const PE zero = 0.0f;
    const PE negativeZero = -0.0f;
    const PE x = 1.25f;
    const ZeroCase cases[] = {
        {"0 - 0", zero - zero, false},
        {"-0 + -0", negativeZero + negativeZero, true},
        {"-0 - 0", negativeZero - zero, true},
        {"0 - -0", zero - negativeZero, false},
        {"-0 + 0", negativeZero + zero, false},
        {"x - x", x - x, false},
        {"-x + x", -x + x, false},
        {"-0 * 2", negativeZero * 2, true},
        {"0 * -1", zero * -1, true},
        {"-0 * -3", negativeZero * -3, false},
        {"-0 / 2", negativeZero / 2, true},
        {"0 / -x", zero / -x, true},
        {"-(0)", -zero, true},
        {"int 0", PE(0), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.significand(), 0u) << c.name;
        EXPECT_EQ(c.result.signAndExponent(), c.negative ? 0x8000 : 0x0000) << c.name;
    }
    EXPECT_EQ(bitsOf(toSingle(negativeZero * 2)), bitsOf(-0.0f));
    EXPECT_TRUE(negativeZero == zero);
}

// ---- Rounding to a 64-bit significand ----

struct RoundingCase {
    const char* name;
    PE result;
    PE expected;
};

TEST(PortableExtendedRounding, HalfwayCasesGoToEven)
{
    const std::uint64_t odd = leadingBit | 1;  // 2^63 + 1: last bit odd
    const std::uint64_t even = leadingBit | 2;
    const std::uint64_t allOnes = ~std::uint64_t{0};
    const RoundingCase cases[] = {
        // a sum whose 65th bit is the only one below the significand
        {"odd + 1/2 rounds up", PE(odd) + 0.5f, PE(even)},
        {"even + 1/2 stays", PE(even) + 0.5f, PE(even)},
        {"odd - 1/2 goes down to even", PE(odd) - 0.5f, PE(leadingBit)},
        {"even + 1/2 + tiny rounds up", PE(even) + 0.5000001f, PE(even + 1)},
        {"carry out of a full significand", PE(allOnes) + 0.5f, PE(leadingBit) * 2},
        // (2^32 + 1)^2 = 2^64 + 2^33 + 1 needs 65 bits; its last one is a tie
        {"product tie to even", PE(0x100000001ull) * PE(0x100000001ull), PE(leadingBit | (1ull << 32)) * 2},
        // (2^32 + 3)(2^32 + 1) = 2^64 + 2^34 + 3: dropping the last bit leaves an odd one
        {"product tie rounds up to even", PE(0x100000003ull) * PE(0x100000001ull),
         PE(leadingBit | (1ull << 33) | 2) * 2},
        // 1/7 = 0.001001...: 64 bits from the leading one end in 1, and the
        // rest 00100... lies below halfway
        {"quotient below halfway", PE(1) / 7, PE(0x9249249249249249ull) / PE(leadingBit) / 8},
        // 2/3 = 0.1010...: the rest 1010... lies above halfway
        {"quotient above halfway", PE(2) / 3, PE(0xAAAAAAAAAAAAAAABull) / PE(leadingBit) / 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.signAndExponent(), c.expected.signAndExponent()) << c.name;
        EXPECT_EQ(c.result.significand(), c.expected.significand()) << c.name;
    }
}

TEST(PortableExtendedRounding, IntegersConvertExactly)
{
    const long long cases[] = {
        1, -1, 32767, -32768, 2147483647, std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()};
    for (long long value : cases) {
        PE converted = value;
        // Subtracting the value in two exact halves leaves zero only if nothing was lost.
        PE rest = converted - PE(value / 2) - PE(value - value / 2);
        EXPECT_TRUE(rest == 0) << value;
    }
    EXPECT_EQ(PE(~0ull).significand(), ~0ull);
    EXPECT_EQ(PE(std::numeric_limits<long long>::min()).signAndExponent(), 0x8000 | (16383 + 63));
}

// ---- Rounding to single ----

struct SingleCase {
    const char* name;
    PE value;
    float expected;
};

TEST(PortableExtendedToSingle, RoundsOnceToNearestEven)
{
    const PE ulpOfOne = 0x1p-23f;
    const PE smallest = 0x1p-149f;
    const SingleCase cases[] = {
        {"tie below an even single", PE(1.0f) + ulpOfOne / 2, 1.0f},
        {"tie below an odd single", PE(1.0f + 0x1p-23f) + ulpOfOne / 2, 1.0f + 0x1p-22f},
        {"just above a tie", PE(1.0f) + ulpOfOne / 2 + 0x1p-60f, 1.0f + 0x1p-23f},
        {"just below a tie", PE(1.0f) + ulpOfOne / 2 - 0x1p-60f, 1.0f},
        {"half the smallest subnormal", smallest / 2, 0.0f},
        {"above half the smallest subnormal", smallest / 2 + smallest / 1024, 0x1p-149f},
        {"subnormal tie to even", smallest * 3 / 2, 0x1p-148f},
        {"largest subnormal rounds up to the smallest normal", PE(0x1p-126f) - smallest / 2, 0x1p-126f},
        {"negative subnormal", -smallest * 5 / 4, -0x1p-149f},
        {"largest single just below the tie", PE(FLT_MAX) + PE(0x1p103f) - PE(0x1p70f), FLT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(bitsOf(toSingle(c.value)), bitsOf(c.expected)) << c.name;
}

TEST(PortableExtendedToSingle, OverflowEndsTheRun)
{
    // From the halfway point above the largest single on, the single would be an infinity.
    const PE tooLarge[] = {PE(FLT_MAX) + PE(0x1p103f), PE(FLT_MAX) * 2, -PE(FLT_MAX) * 4, PE(1e30f) * 1e30f};
    for (PE value : tooLarge) EXPECT_FATAL(toSingle(value), "Overflow") << "exponent field " << value.signAndExponent();
    // A value that is already infinite stays so without a report.
    EXPECT_EQ(toSingle(PE(1) / 0), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(toSingle(PE(0) / 0)));
}

// ---- Infinities, NaNs and comparisons ----

TEST(PortableExtendedInfinities, DivisionByZeroAndUnorderedComparisons)
{
    PE positiveInfinity = PE(3) / 0;
    PE negativeInfinity = PE(-3) / 0;
    PE nan = positiveInfinity - positiveInfinity;
    EXPECT_EQ(positiveInfinity.signAndExponent(), 0x7FFF);
    EXPECT_EQ(negativeInfinity.signAndExponent(), 0xFFFF);
    EXPECT_EQ(positiveInfinity.significand(), leadingBit);
    EXPECT_TRUE(PE(1) / positiveInfinity == 0);
    // the x87 default NaN
    EXPECT_EQ(nan.signAndExponent(), 0xFFFF);
    EXPECT_EQ(nan.significand(), 0xC000000000000000ull);
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < 1 || nan > 1 || nan <= 1 || nan >= 1);
    EXPECT_TRUE(nan != nan);

    EXPECT_TRUE(PE(short(3)) > 2.5f);
    EXPECT_TRUE(-2.5f < PE(-2));
    EXPECT_TRUE(PE(-0.0f) <= PE(0.0f) && PE(-0.0f) >= PE(0.0f));
    EXPECT_TRUE(negativeInfinity < -PE(FLT_MAX) && PE(FLT_MAX) < positiveInfinity);
    EXPECT_TRUE(PE(0x1p-149f) / 1024 > 0);  // x87 subnormals are above zero
}

}  // namespace

}  // namespace vexil
