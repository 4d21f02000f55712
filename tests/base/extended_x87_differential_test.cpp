// The integer implementation of the extended type against the x87 unit, bit
// for bit: random formula chains, random encodings over the whole exponent
// range, and the classes of operands where rounding is hardest. Built where
// long double is the x87 format, whichever type Extended is.
#include <cfloat>

#if LDBL_MANT_DIG == 64

#include "base/extended.h"
#include "base/fatal_error.h"
#include "base/portable_extended.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {
namespace {

using PE = PortableExtended;
using Random = std::mt19937_64;
__extension__ typedef unsigned __int128 Wide;

int leadingZerosOf(Wide value)
{
    auto high = std::uint64_t(value >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(std::uint64_t(value));
}

// Unoptimised and sanitised builds run the same classes with fewer rounds.
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__)
constexpr long defaultRounds = 40'000;
#else
constexpr long defaultRounds = 250'000;
#endif

// VEXIL_EXTENDED_ROUNDS sets the rounds of every test, for a longer soak.
long rounds(long factor = 1)
{
    if (const char* text = std::getenv("VEXIL_EXTENDED_ROUNDS")) return std::atol(text);
    return defaultRounds * factor;
}

std::uint64_t seed()
{
    if (const char* text = std::getenv("VEXIL_EXTENDED_SEED")) return std::strtoull(text, nullptr, 0);
    return 0x5EEDF00D;
}

// ---- Both implementations side by side ----

struct X87Bits {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
};

// Only the ten bytes of the format count; the padding of a long double is undefined.
X87Bits bitsOf(long double value)
{
    X87Bits bits;
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    return bits;
}

long double x87FromBits(std::uint16_t signAndExponent, std::uint64_t significand)
{
    long double value = 0;
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent, 2);
    return value;
}

struct Pair {
    PE portable;
    long double x87;
};

Pair pairOf(float value) { return {PE(value), value}; }
Pair pairOf(long long value) { return {PE(value), static_cast<long double>(value)}; }
Pair pairOfBits(std::uint16_t signAndExponent, std::uint64_t significand)
{
    return {PE::fromBits(signAndExponent, significand), x87FromBits(signAndExponent, significand)};
}

constexpr int bias = 16383;
constexpr int minExponent = -16382;
constexpr int maxExponent = 16383;

// The finite value (-1)^negative * significand * 2^(exponent - 63) as the x87
// unit encodes it; below the normal range the significand is shifted down
// (dropping bits: the result is some subnormal near the value, not the value).
Pair finitePair(bool negative, int exponent, std::uint64_t significand)
{
    significand |= std::uint64_t{1} << 63;
    if (exponent > maxExponent) exponent = maxExponent;
    std::uint16_t sign = negative ? 0x8000 : 0;
    if (exponent < minExponent) {
        int shift = minExponent - exponent;
        significand = shift >= 64 ? 0 : significand >> shift;
        return pairOfBits(sign, significand);
    }
    return pairOfBits(std::uint16_t(sign | (exponent + bias)), significand);
}

std::string describe(long double value)
{
    X87Bits bits = bitsOf(value);
    std::ostringstream text;
    text << std::hex << bits.signAndExponent << ':' << bits.significand << " (" << double(value) << ")";
    return text.str();
}

// What was computed, written out only for a mismatch: an operator between
// two operands, or a conversion or function of the first one.
struct Operation {
    const char* name;
    long double a;
    long double b;
    bool binary;
};

std::string describe(const Operation& operation)
{
    if (!operation.binary) return std::string(operation.name) + ' ' + describe(operation.a);
    return describe(operation.a) + ' ' + operation.name + ' ' + describe(operation.b);
}

// Compares the results of each operation and reports the first few mismatches.
class Checker {
public:
    ~Checker() { EXPECT_EQ(mismatches_, 0) << "mismatches in total"; }

    void operations(Pair a, Pair b)
    {
        result({"+", a.x87, b.x87, true}, a.portable + b.portable, a.x87 + b.x87);
        result({"-", a.x87, b.x87, true}, a.portable - b.portable, a.x87 - b.x87);
        result({"*", a.x87, b.x87, true}, a.portable * b.portable, a.x87 * b.x87);
        result({"/", a.x87, b.x87, true}, a.portable / b.portable, a.x87 / b.x87);
        comparisons(a, b);
    }

    // Returns the pair of results, for chains that go on from them.
    Pair result(const Operation& operation, PE portable, long double x87)
    {
        same(operation, portable, x87);
        conversions(operation, portable, x87);
        return {portable, x87};
    }

    void same(const Operation& operation, PE portable, long double x87)
    {
        X87Bits expected = bitsOf(x87);
        if (expected.signAndExponent == portable.signAndExponent() && expected.significand == portable.significand())
            return;
        // Only a NaN payload may differ.
        bool portableNaN = (portable.signAndExponent() & 0x7FFF) == 0x7FFF && portable.significand() != std::uint64_t{1}
                                                                                                            << 63;
        if (std::isnan(x87) && portableNaN) return;
        mismatch(operation, "", x87, pairOfBits(portable.signAndExponent(), portable.significand()).x87);
    }

    // Rounding to double, to single, and to single through toSingle with its overflow report.
    void conversions(const Operation& operation, PE portable, long double x87)
    {
        auto expectedDouble = static_cast<double>(x87);
        auto convertedDouble = static_cast<double>(portable);
        if (!sameFloat(convertedDouble, expectedDouble))
            mismatch(operation, " to double", expectedDouble, convertedDouble);
        auto expectedSingle = static_cast<float>(x87);
        auto convertedSingle = static_cast<float>(portable);
        if (!sameFloat(convertedSingle, expectedSingle))
            mismatch(operation, " as float", expectedSingle, convertedSingle);
        // A report is a thrown exception, which costs a thousand operations:
        // only every 64th value beyond the single range goes through it.
        bool overflow = std::isinf(expectedSingle) && !std::isinf(x87);
        if (overflow && ++overflows_ % 64 != 0) return;
        try {
            float single = toSingle(portable);
            if (overflow)
                mismatch(operation, " to single", "Overflow", single);
            else if (!sameFloat(single, expectedSingle))
                mismatch(operation, " to single", expectedSingle, single);
        } catch (const FatalError& failure) {
            if (!overflow || failure.message != "Overflow")
                mismatch(operation, " to single", expectedSingle, failure.message);
        }
    }

    void comparisons(Pair a, Pair b)
    {
        bool portable[] = {a.portable<b.portable, a.portable <= b.portable, a.portable == b.portable,
                                      a.portable != b.portable, a.portable>
                               b.portable,
                           a.portable >= b.portable};
        bool x87[] = {a.x87<b.x87, a.x87 <= b.x87, a.x87 == b.x87, a.x87 != b.x87, a.x87> b.x87, a.x87 >= b.x87};
        static const char* const names[] = {"<", "<=", "==", "!=", ">", ">="};
        for (int i = 0; i < 6; ++i) {
            if (portable[i] != x87[i]) mismatch({names[i], a.x87, b.x87, true}, "", x87[i], portable[i]);
        }
    }

private:
    static constexpr int reportLimit = 8;
    long mismatches_ = 0;
    long overflows_ = 0;

    template <class Expected, class Actual>
    void mismatch(const Operation& operation, const char* step, const Expected& expected, const Actual& actual)
    {
        if (++mismatches_ > reportLimit) return;
        ADD_FAILURE() << describe(operation) << step << "\n  x87:      " << printable(expected)
                      << "\n  portable: " << printable(actual);
    }

    template <class Real>
    static bool sameFloat(Real a, Real b)
    {
        if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    template <class T>
    static std::string printable(const T& value)
    {
        std::ostringstream text;
        if constexpr (std::is_same_v<T, long double>)
            text << describe(value);
        else if constexpr (std::is_floating_point_v<T>)
            text << std::hexfloat << value;
        else
            text << value;
        return text.str();
    }
};

// ---- Operands as the formulas see them ----

int uniform(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

float randomSingle(Random& random)
{
    // Every finite bit pattern, subnormals and zeros included.
    for (;;) {
        auto value = std::bit_cast<float>(std::uint32_t(random()));
        if (std::isfinite(value)) return value;
    }
}

float typedSingle(Random& random)
{
    // Answers like "1.25" or "-0.05": a few decimal digits, stored as the nearest single.
    static const double powers[] = {1, 10, 100, 1000, 10000};
    double value = uniform(random, -200000, 200000) / powers[uniform(random, 0, 4)];
    return static_cast<float>(value);
}

Pair formulaConstant(Random& random)
{
    static const long long integers[] = {2, -1, -3, 1, 60, 100, 11, 16, 5};
    static const float singles[] = {1.01f, -0.1f, 0.0001f, 0.5f};
    int pick = uniform(random, 0, 12);
    if (pick < 9) return pairOf(integers[pick]);
    return pairOf(singles[pick - 9]);
}

// A raw x87 encoding; the exponent mostly over the whole range, sometimes
// near its ends, near 1, or in the range of singles.
Pair randomEncoding(Random& random)
{
    int exponent = 0;
    switch (uniform(random, 0, 5)) {
    case 0: exponent = uniform(random, minExponent - 70, maxExponent); break;
    case 1: exponent = uniform(random, minExponent - 70, minExponent + 70); break;
    case 2: exponent = uniform(random, maxExponent - 70, maxExponent); break;
    case 3: exponent = uniform(random, -8, 8); break;
    default: exponent = uniform(random, -160, 130); break;
    }
    return finitePair(random() & 1, exponent, random());
}

// ---- Random formula chains ----

TEST(ExtendedX87Differential, RandomFormulaChains)
{
    Random random(seed());
    Checker check;
    // Results of earlier operations, so chains reach full 64-bit significands.
    std::vector<Pair> results(64, pairOf(1.0f));

    auto operand = [&]() -> Pair {
        switch (uniform(random, 0, 15)) {
        case 0:
        case 1: return pairOf(randomSingle(random));
        case 2:
        case 3: return pairOf(typedSingle(random));
        case 4:
        case 5: return pairOf(static_cast<long long>(std::int16_t(random())));
        case 6: return pairOf(static_cast<long long>(random()));  // any 64-bit integer
        case 7: return formulaConstant(random);
        case 8: return pairOf((random() & 1) ? -0.0f : 0.0f);
        default: return results[random() % results.size()];
        }
    };

    for (long round = 0; round < rounds(4); ++round) {
        Pair a = operand();
        Pair b = operand();
        Pair r;
        switch (random() % 4) {
        case 0: r = check.result({"+", a.x87, b.x87, true}, a.portable + b.portable, a.x87 + b.x87); break;
        case 1: r = check.result({"-", a.x87, b.x87, true}, a.portable - b.portable, a.x87 - b.x87); break;
        case 2: r = check.result({"*", a.x87, b.x87, true}, a.portable * b.portable, a.x87 * b.x87); break;
        default: r = check.result({"/", a.x87, b.x87, true}, a.portable / b.portable, a.x87 / b.x87); break;
        }
        check.comparisons(r, a);
        if (std::isfinite(r.x87)) results[random() % results.size()] = r;
    }
}

// ---- The classes where rounding is hardest ----

struct OperandClass {
    const char* name;
    std::function<std::pair<Pair, Pair>(Random&)> draw;
};

std::uint64_t withLowBits(std::uint64_t significand, int count, std::uint64_t bits)
{
    std::uint64_t mask = count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
    return (significand & ~mask) | (bits & mask);
}

const OperandClass operandClasses[] = {
    {"AnyEncodings", [](Random& r) { return std::pair(randomEncoding(r), randomEncoding(r)); }},
    {"EncodingsOfCloseExponents",
     [](Random& r) {
         Pair a = randomEncoding(r);
         int exponent = (a.portable.signAndExponent() & 0x7FFF) - bias + uniform(r, -70, 70);
         return std::pair(a, finitePair(r() & 1, exponent, r()));
     }},
    // a full significand and a second operand that starts at or just below
    // the first bit under it: the exact sum or difference is a tie, or lies
    // beside one by less than the 63 bits that alignment keeps, so only the
    // bits folded into the lowest one decide
    {"SumsNearTies",
     [](Random& r) {
         int exponent = uniform(r, -40, 40);
         Pair a = finitePair(r() & 1, exponent, r());
         int variant = uniform(r, 0, 2);
         if (variant == 0) {
             // a narrow odd number whose last bit is the first bit below a
             std::uint64_t small = (r() >> 40) | 1;
             int width = 64 - std::countl_zero(small);
             return std::pair(a, finitePair(r() & 1, exponent - 64 + width - 1, small << (64 - width)));
         }
         // half a unit of a's last place, plus a few low bits or a whole random tail
         std::uint64_t tail = variant == 1 ? r() >> uniform(r, 40, 63) : r();
         return std::pair(a, finitePair(r() & 1, exponent - 64 - uniform(r, 0, 1), tail));
     }},
    // products of two narrow odd numbers times powers of two: the dropped
    // part of a 65- or 66-bit product is often exactly half
    {"ProductTiesAtTheLastBit",
     [](Random& r) {
         auto narrow = [&](int low, int high) {
             int width = uniform(r, low, high);
             std::uint64_t odd = (r() >> (64 - width)) | (std::uint64_t{1} << (width - 1)) | 1;
             return finitePair(r() & 1, uniform(r, -30, 30), odd << (64 - width));
         };
         return std::pair(narrow(30, 36), narrow(28, 36));
     }},
    // nearly equal magnitudes: a difference cancels many leading bits
    {"Cancellation",
     [](Random& r) {
         int exponent = uniform(r, -150, 130);
         std::uint64_t significand = r();
         Pair a = finitePair(r() & 1, exponent, significand);
         int near = uniform(r, 0, 2) == 0 ? exponent - 1 : exponent;
         return std::pair(a, finitePair(r() & 1, near, withLowBits(significand, uniform(r, 0, 64), r())));
     }},
    // values around the largest single and the smallest normal and subnormal
    // singles, whose 24-bit (or shorter) prefix is followed by a tie, or by a
    // tie give or take the last extended bit, and small factors that move them
    {"EndsOfTheSingleRange",
     [](Random& r) {
         static const int exponents[] = {127, 128, 126, -126, -127, -149, -150, -151, -140};
         int exponent = exponents[r() % std::size(exponents)];
         // Bits below the single's precision, which for subnormals is shorter.
         int belowSingle = exponent >= -126 ? 40 : 40 + (-126 - exponent);
         std::uint64_t significand = r();
         if (belowSingle < 64) {
             std::uint64_t half = std::uint64_t{1} << (belowSingle - 1);
             std::uint64_t tails[] = {half, half + 1, half - 1, r()};
             significand = withLowBits(significand, belowSingle, tails[r() % 4]);
             if (r() & 1)
                 significand |= ~((std::uint64_t{1} << belowSingle) - 1);  // all ones above: rounds up to a carry
         }
         Pair a = finitePair(r() & 1, exponent, significand);
         static const float factors[] = {1, 2, 0.5f, -1, 3, 1.01f, 0x1p-24f};
         return std::pair(a, pairOf(factors[r() % std::size(factors)]));
     }},
    // exact ties for rounding to single across its range
    {"SingleRoundingTies",
     [](Random& r) {
         std::uint64_t significand = withLowBits(r(), 40, std::uint64_t{1} << 39);
         Pair a = finitePair(r() & 1, uniform(r, -126, 127), significand);
         return std::pair(a, pairOf(static_cast<long long>(uniform(r, -3, 3))));
     }},
    // the bottom and the top of the x87 range: gradual underflow and
    // overflow, with scalings by powers of two that make subnormal ties
    {"EndsOfTheExtendedRange",
     [](Random& r) {
         bool low = r() & 1;
         int exponent = low ? uniform(r, minExponent - 66, minExponent + 66) : uniform(r, maxExponent - 2, maxExponent);
         std::uint64_t significand = r();
         if (r() & 1) {
             int tieBit = uniform(r, 1, 63);
             significand = withLowBits(significand, tieBit + 1, std::uint64_t{1} << tieBit);
         }
         Pair a = finitePair(r() & 1, exponent, significand);
         Pair b = finitePair(r() & 1, uniform(r, -3, 3), r());
         switch (r() % 3) {
         case 0: b = finitePair(r() & 1, low ? uniform(r, minExponent, minExponent + 64) : exponent, r()); break;
         case 1: b = finitePair(r() & 1, uniform(r, -70, 70), 0); break;  // a power of two
         default: break;
         }
         return std::pair(a, b);
     }},
    // quotients within a part in 2^129 of a halfway point, which random
    // operands never come near: x = (m * y + e) / 2^65 for an odd 65-bit m
    // and a small e, solved for y modulo 2^65
    {"QuotientsNearTies",
     [](Random& r) {
         for (;;) {
             Wide m = (Wide{1} << 64) | r() | 1;
             int e = uniform(r, -3, 3);
             Wide inverse = m;  // Newton steps double the correct low bits: 3, 6, ..., 192
             for (int step = 0; step < 6; ++step) inverse *= 2 - m * inverse;
             Wide y = (Wide(0) - Wide(e) * inverse) & ((Wide{1} << 65) - 1);
             if (y >> 63 != 1 || e == 0) continue;  // y needs exactly 64 bits
             // m * y + e is a multiple of 2^65 below 2^129; add it in halves
             Wide low = Wide(std::uint64_t(m)) * y + Wide(e);
             Wide x = (y + (low >> 64)) >> 1;
             int width = 128 - leadingZerosOf(x);
             int scale = uniform(r, -20, 20);
             Pair dividend = finitePair(r() & 1, width - 1 + scale, std::uint64_t(x << (64 - width)));
             Pair divisor = finitePair(r() & 1, 63 + uniform(r, -20, 20), std::uint64_t(y));
             return std::pair(dividend, divisor);
         }
     }},
    // zeros of both signs against each other, against numbers and their negations
    {"SignedZeros",
     [](Random& r) {
         Pair x = pairOf(typedSingle(r));
         Pair zero = pairOf((r() & 1) ? -0.0f : 0.0f);
         Pair negated = {-x.portable, -x.x87};
         switch (r() % 4) {
         case 0: return std::pair(x, x);
         case 1: return std::pair(x, negated);
         case 2: return std::pair(zero, pairOf((r() & 1) ? -0.0f : 0.0f));
         default: return (r() & 1) ? std::pair(zero, x) : std::pair(x, zero);
         }
     }},
    // infinities and NaNs where they can arise: division by zero and its sequels
    {"InfinitiesAndNaNs",
     [](Random& r) {
         static const Pair edgeValues[] = {{PE(1) / 0, 1.0L / 0.0L},
                                           {PE(-1) / 0, -1.0L / 0.0L},
                                           {PE(0) / 0, 0.0L / 0.0L},
                                           pairOf(0.0f),
                                           pairOf(-0.0f),
                                           pairOf(std::numeric_limits<float>::infinity()),
                                           pairOf(std::numeric_limits<float>::quiet_NaN())};
         Pair edge = edgeValues[r() % std::size(edgeValues)];
         Pair other = (r() & 1) ? edgeValues[r() % std::size(edgeValues)] : randomEncoding(r);
         return (r() & 1) ? std::pair(edge, other) : std::pair(other, edge);
     }},
};

void PrintTo(const OperandClass& operandClass, std::ostream* out) { *out << operandClass.name; }

class ExtendedX87Classes : public ::testing::TestWithParam<OperandClass> {};

TEST_P(ExtendedX87Classes, EveryOperationMatches)
{
    Random random(seed());
    Checker check;
    for (long round = 0; round < rounds(); ++round) {
        auto [a, b] = GetParam().draw(random);
        check.operations(a, b);
        check.operations(b, a);
    }
}

INSTANTIATE_TEST_SUITE_P(Hard, ExtendedX87Classes, ::testing::ValuesIn(operandClasses),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Conversions into the type and rounding down ----

TEST(ExtendedX87Differential, ConversionsAreExact)
{
    Random random(seed());
    Checker check;
    // The source value is shown as the x87 unit converted it.
    auto expectSame = [&](const char* from, PE portable, long double x87) {
        check.same({from, x87, 0, false}, portable, x87);
    };
    for (int value = -32768; value <= 32767; ++value) expectSame("from int16", PE(value), value);
    const long long extremes[] = {std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(),
                                  std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (long long value : extremes) expectSame("from int64", PE(value), value);
    expectSame("from uint64", PE(~0ull), static_cast<long double>(~0ull));

    for (long round = 0; round < rounds(); ++round) {
        auto wide = random();
        expectSame("from int64", PE(static_cast<long long>(wide)),
                   static_cast<long double>(static_cast<long long>(wide)));
        expectSame("from int32", PE(static_cast<int>(wide)), static_cast<int>(wide));
        expectSame("from uint64", PE(wide), static_cast<long double>(wide));
        // every float and double pattern, NaNs and infinities included
        auto single = std::bit_cast<float>(std::uint32_t(wide));
        expectSame("from float", PE(single), single);
        auto dual = std::bit_cast<double>(wide);
        expectSame("from double", PE(dual), dual);
    }
}

TEST(ExtendedX87Differential, FloorMatchesFloorl)
{
    Random random(seed());
    Checker check;
    for (long round = 0; round < rounds(); ++round) {
        Pair a = (round % 4 == 0) ? randomEncoding(random)
                                  : finitePair(random() & 1, uniform(random, -3, 66), random());
        if (round % 8 == 1) a = pairOf(static_cast<long long>(std::int16_t(random())));  // already whole
        check.same({"floor", a.x87, 0, false}, floor(a.portable), std::floor(a.x87));
    }
    check.same({"floor", -0.0L, 0, false}, floor(PE(-0.0f)), std::floor(-0.0L));
}

}  // namespace
}  // namespace vexil

#endif
