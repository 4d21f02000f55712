#include "base/decimal_rounding.h"

#include "base/wide.h"
#include "base/x87_format.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace vexil {

namespace {

// ---- The x87 extended format ----
constexpr int significandBits = x87SignificandBits;
// The weight of the last significand bit of the smallest subnormal, 2^-16445.
constexpr int subnormalUnitExponent = x87MinExponent - (significandBits - 1);
constexpr std::uint16_t infinityExponent = x87ExponentMask;
constexpr std::uint64_t leadingBit = x87LeadingBit;

constexpr ExtendedEncoding positiveZero{0, 0};
constexpr ExtendedEncoding positiveInfinity{infinityExponent, leadingBit};

// ---- Where no arithmetic is needed ----
// The largest finite value is just below 1.19E+4932 and half the smallest
// subnormal is about 1.8E-4951. With at most eighteen digits, ten to the
// power 4933 or more is always infinity, and ten to the power -4970 or less
// always stays below that half, so it rounds to zero.
constexpr std::int64_t infinityExponentFrom = 4933;
constexpr std::int64_t zeroExponentFrom = -4970;

// ---- Rounding an exact binary value ----
// Rounds wide x 2^unitExponent to the format, where `inexact` says that the
// true value lies a fraction of a unit above wide (bits further down were
// not all zero). wide holds at most 127 bits. An inexact wide must reach
// below the last bit that is kept, so that those lower bits only matter
// when the dropped part of wide is exactly half a unit.
ExtendedEncoding roundToExtended(Wide wide, int unitExponent, bool inexact)
{
    assert(wide != 0);
    const Wide one = 1;
    int length = bitLength(wide);
    assert(length < 128);

    // Step 1: the last kept bit lies 63 places below the leading one, but
    // never below the unit of the subnormals (gradual underflow).
    int leadingExponent = unitExponent + length - 1;
    int keptUnitExponent = std::max(leadingExponent - (significandBits - 1), subnormalUnitExponent);
    int droppedBits = keptUnitExponent - unitExponent;

    // Step 2: keep the bits above the kept unit, rounding to nearest with
    // ties to even. With nothing dropped the value is exact. When even the
    // leading bit is dropped the value is below half a unit and rounds to 0.
    Wide kept;
    if (droppedBits <= 0) {
        assert(!inexact);
        kept = wide << -droppedBits;
    } else if (droppedBits > length) {
        return positiveZero;
    } else {
        kept = wide >> droppedBits;
        Wide remainder = wide - (kept << droppedBits);
        Wide halfway = one << (droppedBits - 1);
        bool aboveHalfway = remainder > halfway || (remainder == halfway && inexact);
        bool tieToOdd = remainder == halfway && !inexact && (kept & 1) != 0;
        if (aboveHalfway || tieToOdd) ++kept;
    }

    // Step 3: rounding up a significand of all ones carries into a new
    // leading bit, one place higher.
    if (kept == one << significandBits) {
        kept >>= 1;
        ++keptUnitExponent;
    }

    // Step 4: encode. Without its leading bit the value is a subnormal (or
    // zero) and has biased exponent 0; a subnormal rounded up to bit 63 is
    // the smallest normal, biased exponent 1, which the formula gives.
    auto significand = std::uint64_t(kept);
    if ((significand & leadingBit) == 0) return {0, significand};
    int biasedExponent = keptUnitExponent + (significandBits - 1) + x87Bias;
    if (biasedExponent >= infinityExponent) return positiveInfinity;
    return {std::uint16_t(biasedExponent), significand};
}

// ---- A whole number of any size ----
// Base 2^64 limbs, least significant first, with no zero limb at the top
// (zero has no limbs). Products and differences of limbs are formed in Wide.
using Limb = std::uint64_t;
constexpr int limbBits = 64;

struct BigNumber {
    std::vector<Limb> limbs;
};

BigNumber bigNumberFrom(std::uint64_t value)
{
    BigNumber number;
    if (value != 0) number.limbs.push_back(value);
    return number;
}

bool isZero(const BigNumber& number) { return number.limbs.empty(); }

int bitLength(const BigNumber& number)
{
    if (isZero(number)) return 0;
    int topLength = limbBits - std::countl_zero(number.limbs.back());
    return int(number.limbs.size() - 1) * limbBits + topLength;
}

bool bitAt(const BigNumber& number, int position)
{
    auto limb = std::size_t(position / limbBits);
    return limb < number.limbs.size() && ((number.limbs[limb] >> (position % limbBits)) & 1) != 0;
}

// Bits [low, low + count) as a whole number, count up to 127.
Wide bitsFrom(const BigNumber& number, int low, int count)
{
    assert(low >= 0 && count >= 0 && count < 128);
    Wide bits = 0;
    for (int position = low + count - 1; position >= low; --position)
        bits = (bits << 1) | (bitAt(number, position) ? 1 : 0);
    return bits;
}

bool anyBitBelow(const BigNumber& number, int position)
{
    auto wholeLimbs = std::size_t(position / limbBits);
    for (std::size_t i = 0; i < wholeLimbs && i < number.limbs.size(); ++i) {
        if (number.limbs[i] != 0) return true;
    }
    if (wholeLimbs >= number.limbs.size()) return false;
    Limb partMask = (Limb{1} << (position % limbBits)) - 1;
    return (number.limbs[wholeLimbs] & partMask) != 0;
}

void multiplyBy(BigNumber& number, Limb factor)
{
    Limb carry = 0;
    for (Limb& limb : number.limbs) {
        Wide product = Wide(limb) * factor + carry;
        limb = Limb(product);
        carry = Limb(product >> limbBits);
    }
    if (carry != 0) number.limbs.push_back(carry);
}

// 5^27 is the largest power of five within one limb.
void multiplyByPowerOfFive(BigNumber& number, int count)
{
    constexpr Limb fiveToThe27 = 7'450'580'596'923'828'125;
    for (; count >= 27; count -= 27) multiplyBy(number, fiveToThe27);
    Limb rest = 1;
    for (; count > 0; --count) rest *= 5;
    multiplyBy(number, rest);
}

void shiftLeft(BigNumber& number, int count)
{
    if (isZero(number)) return;
    int limbShift = count / limbBits;
    int bitShift = count % limbBits;
    if (bitShift != 0) {
        Limb carry = 0;
        for (Limb& limb : number.limbs) {
            Limb next = limb >> (limbBits - bitShift);
            limb = (limb << bitShift) | carry;
            carry = next;
        }
        if (carry != 0) number.limbs.push_back(carry);
    }
    number.limbs.insert(number.limbs.begin(), std::size_t(limbShift), 0);
}

bool isLess(const BigNumber& a, const BigNumber& b)
{
    if (a.limbs.size() != b.limbs.size()) return a.limbs.size() < b.limbs.size();
    return std::lexicographical_compare(a.limbs.rbegin(), a.limbs.rend(), b.limbs.rbegin(), b.limbs.rend());
}

// a - b, for a not less than b.
void subtract(BigNumber& a, const BigNumber& b)
{
    assert(!isLess(a, b));
    Limb borrow = 0;
    for (std::size_t i = 0; i < a.limbs.size(); ++i) {
        // Below zero the difference wraps around, and its high half is all ones.
        Wide difference = Wide(a.limbs[i]) - (i < b.limbs.size() ? b.limbs[i] : 0) - borrow;
        a.limbs[i] = Limb(difference);
        borrow = Limb(difference >> limbBits) != 0 ? 1 : 0;
    }
    while (!a.limbs.empty() && a.limbs.back() == 0) a.limbs.pop_back();
}

// ---- The value in exact big-number arithmetic ----
// Two bits beyond the significand: one to round on, and one spare so that a
// quotient of 65 or 66 bits always keeps the rounding bit.
constexpr int workingBits = significandBits + 2;

// digits x 10^exponent = (digits x 5^exponent) x 2^exponent, the first factor
// a whole number: its top bits with the rest folded into `inexact`.
ExtendedEncoding nearestWithPositiveExponent(std::uint64_t digitsValue, int exponent)
{
    assert(exponent >= 0 && exponent < infinityExponentFrom);
    BigNumber product = bigNumberFrom(digitsValue);
    multiplyByPowerOfFive(product, exponent);
    int length = bitLength(product);
    int low = std::max(length - workingBits, 0);
    return roundToExtended(bitsFrom(product, low, length - low), exponent + low, anyBitBelow(product, low));
}

// digits x 10^-k = (digits / 5^k) x 2^-k. The quotient digits / 5^k is found
// to 65 or 66 bits by long division, one bit at a time; a remainder left
// over makes it inexact.
ExtendedEncoding nearestWithNegativeExponent(std::uint64_t digitsValue, int k)
{
    assert(k > 0 && -k > zeroExponentFrom);
    BigNumber divisor = bigNumberFrom(1);
    multiplyByPowerOfFive(divisor, k);

    // Step 1: line the digits up one bit below the divisor's length, so that
    // they lie between a quarter of the divisor and the divisor itself. Once
    // 5^k is longer than the digits this shifts the digits up; for the first
    // few powers it shifts the divisor up instead.
    int digitsLength = 64 - std::countl_zero(digitsValue);
    int shift = bitLength(divisor) - digitsLength - 1;
    BigNumber remainder = bigNumberFrom(digitsValue);
    if (shift >= 0)
        shiftLeft(remainder, shift);
    else
        shiftLeft(divisor, -shift);

    // Step 2: restoring division. Each step doubles the remainder (always
    // below the divisor before it) and takes the divisor out once when it
    // fits, giving the next quotient bit. After workingBits steps the
    // quotient is digits x 2^(shift + workingBits) / 5^k, rounded down, and
    // lies in [2^64, 2^66) (a shifted divisor counts as 5^k x 2^-shift).
    Wide quotient = 0;
    for (int step = 0; step < workingBits; ++step) {
        shiftLeft(remainder, 1);
        quotient <<= 1;
        if (!isLess(remainder, divisor)) {
            subtract(remainder, divisor);
            quotient |= 1;
        }
    }
    return roundToExtended(quotient, -(k + shift + workingBits), !isZero(remainder));
}

}  // namespace

ExtendedEncoding nearestExtendedEncoding(std::uint64_t digitsValue, std::int64_t exponent)
{
    assert(digitsValue >= 1 && digitsValue <= maxDecimalDigitsValue);
    if (exponent >= infinityExponentFrom) return positiveInfinity;
    if (exponent <= zeroExponentFrom) return positiveZero;
    auto power = int(exponent);  // now within a few thousand
    if (power >= 0) return nearestWithPositiveExponent(digitsValue, power);
    return nearestWithNegativeExponent(digitsValue, -power);
}

namespace {

// The encoding as the working type: the integer implementation takes it as it
// is; for the x87 long double the significand is scaled by its unit, which is
// exact, subnormals included.
Extended extendedFrom(ExtendedEncoding encoding)
{
#if VEXIL_EXTENDED_IS_LONG_DOUBLE
    int biasedExponent = encoding.signAndExponent & x87ExponentMask;
    if (biasedExponent == x87ExponentMask) return std::numeric_limits<long double>::infinity();
    int unitExponent = std::max(biasedExponent, 1) - x87Bias - (x87SignificandBits - 1);
    return std::ldexp(static_cast<long double>(encoding.significand), unitExponent);
#else
    return PortableExtended::fromBits(encoding.signAndExponent, encoding.significand);
#endif
}

}  // namespace

Extended nearestExtended(std::string_view digits, std::int64_t exponent)
{
    assert(!digits.empty() && digits.size() <= maxSignificantDigits && digits.front() != '0');
    static_assert(maxSignificantDigits <= 18, "the digits must stay within maxDecimalDigitsValue");
    std::uint64_t digitsValue = 0;
    for (char digit : digits) digitsValue = digitsValue * 10 + std::uint64_t(digit - '0');
    return extendedFrom(nearestExtendedEncoding(digitsValue, exponent));
}

}  // namespace vexil
