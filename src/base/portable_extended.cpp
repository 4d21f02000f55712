#include "base/portable_extended.h"

#include "base/wide.h"
#include "base/x87_format.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <utility>

namespace vexil {

namespace {

// ---- Binary formats ----
// A format is known by its significand width (leading bit included) and the
// exponents of its smallest and largest normal numbers; its bias is
// 1 - minExponent, and the all-ones biased exponent marks infinities and NaNs.
struct BinaryFormat {
    int significandBits;
    int minExponent;
    int maxExponent;
};

constexpr BinaryFormat extendedFormat{x87SignificandBits, x87MinExponent, x87MaxExponent};
constexpr BinaryFormat doubleFormat{53, -1022, 1023};
constexpr BinaryFormat singleFormat{24, -126, 127};

constexpr int biasOf(const BinaryFormat& format) { return 1 - format.minExponent; }
constexpr std::uint32_t infinityExponentOf(const BinaryFormat& format)
{
    return std::uint32_t(format.maxExponent + biasOf(format) + 1);
}

static_assert(biasOf(extendedFormat) == x87Bias);
constexpr std::uint64_t extendedQuietBit = std::uint64_t{1} << 62;
constexpr std::uint64_t extendedDefaultNaNSignificand = x87LeadingBit | extendedQuietBit;

// Shifts right and folds every bit shifted out into the lowest bit ("jamming"),
// so that a rounding step below still sees whether anything was lost.
Wide shiftRightJamming(Wide value, int count)
{
    if (count == 0) return value;
    if (count >= 128) return value != 0 ? 1 : 0;
    Wide lost = value << (128 - count);
    return (value >> count) | (lost != 0 ? 1 : 0);
}

// ---- Rounding ----
// The exact result of an operation: (-1)^negative * wide * 2^(exponent - 127),
// wide not zero. When an operation cannot keep every bit of its result, it
// jams the rest into bit 0; bit 0 lies at least two places below every
// rounding position, so rounding still sees on which side of each halfway
// point the exact value falls, and whether it falls on it.
struct ExactResult {
    bool negative;
    int exponent;
    Wide wide;
};

// A rounded value in the fields of a format. The significand carries the
// leading bit when the value is normal; subnormals and zero have biased
// exponent 0, infinities the all-ones exponent and a significand of just the
// leading bit.
struct FormatFields {
    bool negative;
    std::uint32_t biasedExponent;
    std::uint64_t significand;
};

FormatFields roundToFormat(ExactResult exact, const BinaryFormat& format)
{
    assert(exact.wide != 0);
    const Wide one = 1;

    // Step 1: normalise, so bit 127 is the leading bit and has weight 2^exponent.
    int shift = leadingZeros(exact.wide);
    Wide wide = exact.wide << shift;
    int exponent = exact.exponent - shift;

    // Step 2: a normal result keeps the format's full significand; below the
    // smallest normal exponent every step down costs one bit (gradual
    // underflow). With no bit left the value is below half the smallest
    // subnormal and rounds to zero.
    int keptBits = format.significandBits;
    bool subnormal = exponent < format.minExponent;
    if (subnormal) keptBits -= format.minExponent - exponent;
    if (keptBits < 0) return {exact.negative, 0, 0};
    int droppedBits = 128 - keptBits;  // from 64 (extended) up to 128

    // Step 3: round to nearest, ties to even. With all 128 bits dropped only
    // the halfway comparison decides (the kept part is 0, which is even).
    Wide kept = droppedBits == 128 ? 0 : wide >> droppedBits;
    Wide remainder = droppedBits == 128 ? wide : wide & ((one << droppedBits) - 1);
    Wide halfway = one << (droppedBits - 1);
    if (remainder > halfway || (remainder == halfway && (kept & 1) != 0)) ++kept;

    // Step 4: a carry out of a full significand moves the exponent up. A
    // subnormal that rounds up to the leading bit is the smallest normal.
    if (kept == one << format.significandBits) {
        kept >>= 1;
        ++exponent;
    }
    std::uint64_t significand = std::uint64_t(kept);
    if (subnormal) {
        bool reachedNormal = (significand >> (format.significandBits - 1)) != 0;
        return {exact.negative, reachedNormal ? 1u : 0u, significand};
    }
    if (exponent > format.maxExponent) {
        return {exact.negative, infinityExponentOf(format), std::uint64_t{1} << (format.significandBits - 1)};
    }
    return {exact.negative, std::uint32_t(exponent + biasOf(format)), significand};
}

// ---- The extended value taken apart ----
enum class Kind { zero, finite, infinity, notANumber };

// A finite value is (-1)^negative * significand * 2^(exponent - 63) with bit
// 63 of the significand set: subnormal encodings are normalised here, so
// their exponent lies below the format's minimum.
struct Parts {
    Kind kind;
    bool negative;
    int exponent;
    std::uint64_t significand;
};

Parts partsOf(PortableExtended value)
{
    bool negative = (value.signAndExponent() & x87SignBit) != 0;
    int biased = value.signAndExponent() & x87ExponentMask;
    std::uint64_t significand = value.significand();
    if (biased == x87ExponentMask) {
        bool infinite = significand == x87LeadingBit;
        return {infinite ? Kind::infinity : Kind::notANumber, negative, 0, significand};
    }
    if (significand == 0) return {Kind::zero, negative, 0, 0};
    if (biased == 0) {
        int shift = std::countl_zero(significand);
        return {Kind::finite, negative, extendedFormat.minExponent - shift, significand << shift};
    }
    return {Kind::finite, negative, biased - x87Bias, significand};
}

PortableExtended makeExtended(bool negative, std::uint32_t biasedExponent, std::uint64_t significand)
{
    auto signAndExponent = std::uint16_t((negative ? x87SignBit : 0) | biasedExponent);
    return PortableExtended::fromBits(signAndExponent, significand);
}

PortableExtended makeZero(bool negative) { return makeExtended(negative, 0, 0); }
PortableExtended makeInfinity(bool negative) { return makeExtended(negative, x87ExponentMask, x87LeadingBit); }
// The x87 "real indefinite", the NaN of an invalid operation.
PortableExtended defaultNaN() { return makeExtended(true, x87ExponentMask, extendedDefaultNaNSignificand); }

PortableExtended quieted(PortableExtended nan)
{
    return PortableExtended::fromBits(nan.signAndExponent(), nan.significand() | extendedQuietBit);
}

PortableExtended rounded(ExactResult exact)
{
    FormatFields fields = roundToFormat(exact, extendedFormat);
    return makeExtended(fields.negative, fields.biasedExponent, fields.significand);
}

// An exact value (-1)^negative * magnitude * 2^unitExponent. Everything
// converted to this type fits its significand, so no rounding happens.
PortableExtended exactValue(bool negative, std::uint64_t magnitude, int unitExponent)
{
    if (magnitude == 0) return makeZero(negative);
    int shift = std::countl_zero(magnitude);
    int exponent = unitExponent + 63 - shift;
    assert(exponent >= extendedFormat.minExponent && exponent <= extendedFormat.maxExponent);
    return makeExtended(negative, std::uint32_t(exponent + x87Bias), magnitude << shift);
}

PortableExtended fromSigned(long long value)
{
    // The magnitude of the most negative value still fits 64 unsigned bits.
    auto magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    return exactValue(value < 0, magnitude, 0);
}

// ---- Reading and writing float and double ----
// A binary interchange format by its field widths.
struct InterchangeLayout {
    BinaryFormat format;
    int fractionBits;  // significandBits - 1, the leading bit is implicit
    int totalBits;
};

constexpr InterchangeLayout singleLayout{singleFormat, 23, 32};
constexpr InterchangeLayout doubleLayout{doubleFormat, 52, 64};

PortableExtended fromInterchange(std::uint64_t bits, const InterchangeLayout& layout)
{
    const std::uint64_t fractionMask = (std::uint64_t{1} << layout.fractionBits) - 1;
    bool negative = (bits >> (layout.totalBits - 1)) != 0;
    auto biased = std::uint32_t((bits >> layout.fractionBits) & infinityExponentOf(layout.format));
    std::uint64_t fraction = bits & fractionMask;
    int bias = biasOf(layout.format);

    if (biased == infinityExponentOf(layout.format)) {
        if (fraction == 0) return makeInfinity(negative);
        // The payload moves to the top of the significand, quiet bit set,
        // as the x87 unit loads it.
        std::uint64_t payload = fraction << (63 - layout.fractionBits);
        return makeExtended(negative, x87ExponentMask, x87LeadingBit | extendedQuietBit | payload);
    }
    if (biased == 0) return exactValue(negative, fraction, 1 - bias - layout.fractionBits);
    std::uint64_t significand = fraction | (std::uint64_t{1} << layout.fractionBits);
    return exactValue(negative, significand, int(biased) - bias - layout.fractionBits);
}

std::uint64_t toInterchange(PortableExtended value, const InterchangeLayout& layout)
{
    const std::uint64_t fractionMask = (std::uint64_t{1} << layout.fractionBits) - 1;
    const std::uint64_t infinityExponent = infinityExponentOf(layout.format);
    Parts parts = partsOf(value);
    std::uint64_t sign = std::uint64_t{parts.negative} << (layout.totalBits - 1);
    switch (parts.kind) {
    case Kind::zero: return sign;
    case Kind::infinity: return sign | (infinityExponent << layout.fractionBits);
    case Kind::notANumber: {
        // The top of the payload, the quiet bit among it, as the x87 unit stores it.
        std::uint64_t payload = (parts.significand >> (63 - layout.fractionBits)) & fractionMask;
        std::uint64_t quietBit = std::uint64_t{1} << (layout.fractionBits - 1);
        return sign | (infinityExponent << layout.fractionBits) | payload | quietBit;
    }
    case Kind::finite: break;
    }
    FormatFields fields = roundToFormat({parts.negative, parts.exponent, Wide(parts.significand) << 64}, layout.format);
    return sign | (std::uint64_t{fields.biasedExponent} << layout.fractionBits) | (fields.significand & fractionMask);
}

}  // namespace

// ---- Construction and conversion ----

PortableExtended::PortableExtended(float value)
    : PortableExtended(fromInterchange(std::bit_cast<std::uint32_t>(value), singleLayout))
{}

PortableExtended::PortableExtended(double value)
    : PortableExtended(fromInterchange(std::bit_cast<std::uint64_t>(value), doubleLayout))
{}

PortableExtended::PortableExtended(int value) : PortableExtended(fromSigned(value)) {}
PortableExtended::PortableExtended(long value) : PortableExtended(fromSigned(value)) {}
PortableExtended::PortableExtended(long long value) : PortableExtended(fromSigned(value)) {}
PortableExtended::PortableExtended(unsigned value) : PortableExtended(exactValue(false, value, 0)) {}
PortableExtended::PortableExtended(unsigned long value) : PortableExtended(exactValue(false, value, 0)) {}
PortableExtended::PortableExtended(unsigned long long value) : PortableExtended(exactValue(false, value, 0)) {}

PortableExtended::operator float() const
{
    return std::bit_cast<float>(std::uint32_t(toInterchange(*this, singleLayout)));
}

PortableExtended::operator double() const { return std::bit_cast<double>(toInterchange(*this, doubleLayout)); }

// ---- Arithmetic ----

PortableExtended operator-(PortableExtended a)
{
    // The x87 sign change: flips the sign of zeros and NaNs as well.
    return PortableExtended::fromBits(a.signAndExponent() ^ x87SignBit, a.significand());
}

PortableExtended operator+(PortableExtended a, PortableExtended b)
{
    Parts x = partsOf(a);
    Parts y = partsOf(b);

    // Step 1: NaNs, infinities and zeros.
    if (x.kind == Kind::notANumber) return quieted(a);
    if (y.kind == Kind::notANumber) return quieted(b);
    if (x.kind == Kind::infinity) {
        if (y.kind == Kind::infinity && x.negative != y.negative) return defaultNaN();
        return a;
    }
    if (y.kind == Kind::infinity) return b;
    if (x.kind == Kind::zero && y.kind == Kind::zero) return makeZero(x.negative && y.negative);
    if (x.kind == Kind::zero) return b;
    if (y.kind == Kind::zero) return a;

    // Step 2: let x be the larger magnitude, so its sign is the result's.
    bool xSmaller = x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand);
    if (xSmaller) std::swap(x, y);

    // Step 3: line the significands up with 63 spare bits below them and bit
    // 127 free for a carry. Bits of the smaller one fall off the end only when
    // the exponents differ by more than 63; a difference then cancels at most
    // one leading bit, so the jammed bit 0 stays far below the rounding position.
    Wide larger = Wide(x.significand) << 63;
    Wide smaller = shiftRightJamming(Wide(y.significand) << 63, x.exponent - y.exponent);
    Wide sum = x.negative == y.negative ? larger + smaller : larger - smaller;

    // Step 4: an exact zero difference is +0 when rounding to nearest.
    if (sum == 0) return makeZero(false);
    return rounded({x.negative, x.exponent + 1, sum});
}

PortableExtended operator-(PortableExtended a, PortableExtended b)
{
    // A NaN keeps its sign: only a number is negated before the addition.
    if (partsOf(a).kind == Kind::notANumber) return quieted(a);
    if (partsOf(b).kind == Kind::notANumber) return quieted(b);
    return a + -b;
}

PortableExtended operator*(PortableExtended a, PortableExtended b)
{
    Parts x = partsOf(a);
    Parts y = partsOf(b);
    bool negative = x.negative != y.negative;

    if (x.kind == Kind::notANumber) return quieted(a);
    if (y.kind == Kind::notANumber) return quieted(b);
    if (x.kind == Kind::infinity || y.kind == Kind::infinity) {
        if (x.kind == Kind::zero || y.kind == Kind::zero) return defaultNaN();
        return makeInfinity(negative);
    }
    if (x.kind == Kind::zero || y.kind == Kind::zero) return makeZero(negative);

    // The full 128-bit product is exact; its leading bit is bit 126 or 127.
    Wide product = Wide(x.significand) * y.significand;
    return rounded({negative, x.exponent + y.exponent + 1, product});
}

PortableExtended operator/(PortableExtended a, PortableExtended b)
{
    Parts x = partsOf(a);
    Parts y = partsOf(b);
    bool negative = x.negative != y.negative;

    if (x.kind == Kind::notANumber) return quieted(a);
    if (y.kind == Kind::notANumber) return quieted(b);
    if (x.kind == Kind::infinity) {
        if (y.kind == Kind::infinity) return defaultNaN();
        return makeInfinity(negative);
    }
    if (y.kind == Kind::infinity) return makeZero(negative);
    if (y.kind == Kind::zero) return x.kind == Kind::zero ? defaultNaN() : makeInfinity(negative);
    if (x.kind == Kind::zero) return makeZero(negative);

    // Dividing by a power of two (the formulas' "/ 2") only moves the exponent;
    // rounding matters only when the quotient falls below the normal range.
    if (y.significand == x87LeadingBit) {
        return rounded({negative, x.exponent - y.exponent, Wide(x.significand) << 64});
    }

    // Long division in two 64-bit steps. The dividend is shifted so the first
    // quotient digit stays below 2^64 (both significands have bit 63 set);
    // the second digit continues from the remainder. Together they hold 127
    // or 128 quotient bits, and the final remainder only says whether the
    // quotient is exact.
    Wide dividend = Wide(x.significand) << 63;
    auto highDigit = std::uint64_t(dividend / y.significand);
    Wide remainder = (dividend % y.significand) << 64;
    auto lowDigit = std::uint64_t(remainder / y.significand);
    bool inexact = remainder % y.significand != 0;
    Wide quotient = (Wide(highDigit) << 64) | lowDigit | (inexact ? 1 : 0);
    return rounded({negative, x.exponent - y.exponent, quotient});
}

// ---- Comparison ----

std::partial_ordering operator<=>(PortableExtended a, PortableExtended b)
{
    Parts x = partsOf(a);
    Parts y = partsOf(b);
    if (x.kind == Kind::notANumber || y.kind == Kind::notANumber) return std::partial_ordering::unordered;
    if (x.kind == Kind::zero && y.kind == Kind::zero) return std::partial_ordering::equivalent;
    if (x.negative != y.negative) return x.negative ? std::partial_ordering::less : std::partial_ordering::greater;

    // Same sign: the encodings order the magnitudes, biased exponent first,
    // subnormals (exponent 0) below the normals and infinity above them.
    auto magnitude = [](PortableExtended v) {
        return std::pair(v.signAndExponent() & x87ExponentMask, v.significand());
    };
    auto order = magnitude(a) <=> magnitude(b);
    if (x.negative) order = 0 <=> order;
    return order;
}

bool operator==(PortableExtended a, PortableExtended b) { return (a <=> b) == 0; }

// ---- Rounding down to a whole number ----

PortableExtended floor(PortableExtended value)
{
    Parts parts = partsOf(value);
    if (parts.kind != Kind::finite || parts.exponent >= 63) return value;  // already whole
    if (parts.exponent < 0) return parts.negative ? PortableExtended(-1) : makeZero(false);

    // Clear the fraction bits; a negative value with a fraction steps one
    // unit further from zero, which may carry into a new leading bit.
    int fractionBits = 63 - parts.exponent;
    std::uint64_t fractionMask = (std::uint64_t{1} << fractionBits) - 1;
    bool hasFraction = (parts.significand & fractionMask) != 0;
    // Bit 127 stays free for that carry.
    Wide whole = Wide(parts.significand & ~fractionMask) << 63;
    if (parts.negative && hasFraction) whole += Wide(std::uint64_t{1} << fractionBits) << 63;
    return rounded({parts.negative, parts.exponent + 1, whole});
}

}  // namespace vexil
