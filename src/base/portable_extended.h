#pragma once
// An extended-precision real computed in integer arithmetic, for platforms
// whose long double is not the x87 80-bit format (quad precision on ARM64
// Linux, double on Apple ARM). It keeps the x87 layout (a sign, a 15-bit
// biased exponent and a 64-bit significand with its leading bit written
// out) and gives the results of the x87 unit in its default settings, bit
// for bit:
//
//   - every +, -, *, / rounds its exact result once to a 64-bit
//     significand, to nearest with ties to even;
//   - the whole x87 exponent range: results below 2^-16382 underflow
//     gradually (fewer significand bits, down to 2^-16445), results that
//     round to 2^16384 or more become infinities;
//   - signed zeros (an exact zero sum is +0; a product or quotient takes
//     the sign of its operands, so -0 * 2 is -0), infinities from division
//     by zero, and the x87 default NaN (sign set, significand C000...0) from
//     0 / 0, infinity - infinity and 0 * infinity.
//
// A NaN operand comes back as the first NaN operand with its quiet bit set;
// which payload survives when both operands are NaNs is not that of the x87
// unit, only that the result is a NaN. The generators never make NaNs.
//
// Conversions from float, double and the integer types are exact. Rounding
// to float or double is to nearest with ties to even, subnormal results
// included; a value too large for the format becomes an infinity.

#include <compare>
#include <cstdint>

namespace vexil {

class PortableExtended {
public:
    constexpr PortableExtended() = default;  // +0
    PortableExtended(float value);
    PortableExtended(double value);
    PortableExtended(int value);
    PortableExtended(long value);
    PortableExtended(long long value);
    PortableExtended(unsigned value);
    PortableExtended(unsigned long value);
    PortableExtended(unsigned long long value);
    // A long double may be wider than this type; converting it would round a
    // second time, so formulas must start from the stored singles instead.
    PortableExtended(long double value) = delete;

    // The x87 encoding: bit 15 of signAndExponent is the sign, bits 0 to 14
    // the biased exponent; the significand has its leading bit at bit 63.
    // The encoding must be one that the x87 unit produces itself (no
    // unnormals, no pseudo-denormals).
    static constexpr PortableExtended fromBits(std::uint16_t signAndExponent, std::uint64_t significand)
    {
        PortableExtended value;
        value.signAndExponent_ = signAndExponent;
        value.significand_ = significand;
        return value;
    }
    std::uint16_t signAndExponent() const { return signAndExponent_; }
    std::uint64_t significand() const { return significand_; }

    explicit operator float() const;
    explicit operator double() const;

    friend PortableExtended operator+(PortableExtended a, PortableExtended b);
    friend PortableExtended operator-(PortableExtended a, PortableExtended b);
    friend PortableExtended operator*(PortableExtended a, PortableExtended b);
    friend PortableExtended operator/(PortableExtended a, PortableExtended b);
    friend PortableExtended operator-(PortableExtended a);

    PortableExtended& operator+=(PortableExtended b) { return *this = *this + b; }
    PortableExtended& operator-=(PortableExtended b) { return *this = *this - b; }
    PortableExtended& operator*=(PortableExtended b) { return *this = *this * b; }
    PortableExtended& operator/=(PortableExtended b) { return *this = *this / b; }

    // Zeros of either sign are equal; a NaN is unordered and equal to nothing.
    friend bool operator==(PortableExtended a, PortableExtended b);
    friend std::partial_ordering operator<=>(PortableExtended a, PortableExtended b);

private:
    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

// The greatest whole number not above the value, in the same precision
// (floor(-0.5) is -1, floor(-0) is -0).
PortableExtended floor(PortableExtended value);

}  // namespace vexil
