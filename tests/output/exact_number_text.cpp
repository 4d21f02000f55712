/*
 * Turns a single-precision number into text of at most seven significant digits, using integers so
 * that no floating-point rounding enters. The significand becomes a BigDecimal, multiplying it by
 * powers of two or five gives the exact digits, and these are rounded to sixteen and then to
 * seven. Digit strings pass between the steps without trailing zeros, which the tie test relies
 * on.
 */
#include "output/exact_number_text.h"

#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace vexil {

namespace {

// Single-precision layout.
constexpr int fractionBits = 23;
constexpr std::uint32_t fractionMask = (std::uint32_t(1) << fractionBits) - 1;
constexpr int exponentBias = 127;
[[maybe_unused]] constexpr std::uint32_t maxBiasedExponent = 255;  // infinities and NaNs (checked by an assert)

// A non-negative integer in base 10^9, least significant limb first. Thirteen
// limbs hold the largest product needed, (2^24 - 1) x 5^149, about 1.2E+111.
constexpr std::uint32_t limbBase = 1'000'000'000;
constexpr int limbDigits = 9;

// The value is the sum of limbs[i] x 10^(9i) for i below used: limbs 5 and 1 make 1000000005.
struct BigDecimal {
    std::array<std::uint32_t, 14> limbs{};
    int used = 0;
};

// Valid for factors up to 2^31: limb x factor + carry stays below 2^63.
void multiplyBy(BigDecimal& n, std::uint32_t factor)
{
    assert(factor <= (std::uint32_t(1) << 31));
    std::uint64_t carry = 0;
    for (int i = 0; i < n.used; ++i) {
        std::uint64_t product = std::uint64_t(n.limbs[i]) * factor + carry;
        n.limbs[i] = static_cast<std::uint32_t>(product % limbBase);
        carry = product / limbBase;
    }
    // The carry stays below the factor, which may be 2^31, so it can exceed one limb and fill two.
    while (carry != 0) {
        assert(n.used < static_cast<int>(n.limbs.size()));
        n.limbs[n.used++] = static_cast<std::uint32_t>(carry % limbBase);
        carry /= limbBase;
    }
}

void multiplyByPowerOfTwo(BigDecimal& n, int power)
{
    for (; power >= 31; power -= 31) multiplyBy(n, std::uint32_t(1) << 31);
    multiplyBy(n, std::uint32_t(1) << power);
}

void multiplyByPowerOfFive(BigDecimal& n, int power)
{
    // The largest power of five within multiplyBy's limit; at most twelve fives remain for the
    // last factor.
    constexpr std::uint32_t fiveToThe13 = 1'220'703'125;
    for (; power >= 13; power -= 13) multiplyBy(n, fiveToThe13);
    std::uint32_t factor = 1;
    for (; power > 0; --power) factor *= 5;
    multiplyBy(n, factor);
}

void appendLimb(std::string& out, std::uint32_t limb, int width)
{
    char reversed[limbDigits];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + limb % 10);
        limb /= 10;
    } while (limb != 0);
    for (int i = count; i < width; ++i) out.push_back('0');
    while (count > 0) out.push_back(reversed[--count]);
}

std::string decimalText(const BigDecimal& n)
{
    std::string text;
    // Only the top limb goes unpadded: a lower limb of 5 must read 000000005 to keep its places.
    appendLimb(text, n.limbs[n.used - 1], 1);
    for (int i = n.used - 2; i >= 0; --i) appendLimb(text, n.limbs[i], limbDigits);
    return text;
}

void dropTrailingZeros(std::string& digits)
{
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

}  // namespace

// Takes positive finite values only. The result reads 0.digits x 10^pointPosition: .5 is 2^23 x
// 2^-24, so 2^23 x 5^24 gives a 5 and 23 zeros, and the point position is 24 - 24 = 0.
DecimalDigits exactDecimal(float magnitude)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(magnitude);
    assert(bits != 0 && bits >> 31 == 0 && bits >> fractionBits != maxBiasedExponent);

    // The single is significand x 2^power exactly.
    const std::uint32_t biased = bits >> fractionBits;
    std::uint32_t significand = bits & fractionMask;
    int power = 1 - exponentBias - fractionBits;  // subnormals
    if (biased != 0) {
        significand |= std::uint32_t(1) << fractionBits;
        power = static_cast<int>(biased) - exponentBias - fractionBits;
    }

    BigDecimal n;
    n.limbs[0] = significand;
    n.used = 1;
    DecimalDigits result;
    if (power >= 0) {
        multiplyByPowerOfTwo(n, power);
        result.digits = decimalText(n);
        result.pointPosition = static_cast<int>(result.digits.size());
    } else {
        // significand / 2^k = significand x 5^k / 10^k
        multiplyByPowerOfFive(n, -power);
        result.digits = decimalText(n);
        result.pointPosition = static_cast<int>(result.digits.size()) + power;
    }
    dropTrailingZeros(result.digits);
    return result;
}

bool isTieAt(const DecimalDigits& value, int count)
{
    // Trailing zeros are never stored, so a lone 5 after the kept digits is a tie.
    return static_cast<int>(value.digits.size()) == count + 1 && value.digits.back() == '5';
}

// The count must be at least 1, as a tie to even reads the last kept digit.
DecimalDigits roundedToDigits(const DecimalDigits& value, int count, TieRule tie)
{
    if (static_cast<int>(value.digits.size()) <= count) return value;
    DecimalDigits rounded{value.digits.substr(0, count), value.pointPosition};
    const char next = value.digits[count];
    bool up = next > '5';
    if (next == '5') {
        if (!isTieAt(value, count))
            up = true;
        else if (tie == TieRule::awayFromZero)
            up = true;
        else
            up = (rounded.digits.back() - '0') % 2 == 1;
    }
    if (up) {
        // Nines turn to zeros as the carry moves left. If it runs off the front, as for .9996 at
        // three digits, a 1 remains and the point moves one place right.
        int i = count - 1;
        while (i >= 0 && rounded.digits[i] == '9') rounded.digits[i--] = '0';
        if (i >= 0) {
            ++rounded.digits[i];
        } else {
            rounded.digits = "1";
            ++rounded.pointPosition;
        }
    }
    dropTrailingZeros(rounded.digits);
    return rounded;
}

// Rounding twice can differ from rounding once: the digits 12345674999999996 become 12345675 and
// then 1234568, where a single step would give 1234567.
DecimalDigits shownDigits(float magnitude, TieRule sixteenthDigitTie)
{
    DecimalDigits sixteen = roundedToDigits(exactDecimal(magnitude), 16, sixteenthDigitTie);
    // Looking at the eighth digit only, "5 or more raises" is rounding half away
    // from zero on a value that has already lost everything beyond digit 16.
    return roundedToDigits(sixteen, 7, TieRule::awayFromZero);
}

std::string exactNumberText(float value)
{
    // Negative zero compares equal too and gets no minus; exactDecimal takes no zero.
    if (value == 0.0f) return " 0";
    std::string text = std::signbit(value) ? "-" : " ";
    const DecimalDigits shown = shownDigits(std::fabs(value));
    const std::string& d = shown.digits;
    const int n = static_cast<int>(d.size());
    const int p = shown.pointPosition;  // places before the decimal point
    const int x = p - n;                // the value is d x 10^x

    // .0000001 has x = -7 and stays plain, .00000015 has x = -8 and becomes 1.5E-07, and 10000000
    // has p = 8 and becomes 1E+07.
    if (x >= -7 && p <= 7) {
        if (p <= 0) return text + "." + std::string(-p, '0') + d;
        if (p < n) return text + d.substr(0, p) + "." + d.substr(p);
        return text + d + std::string(p - n, '0');
    }
    text += d.front();
    if (n > 1) text += "." + d.substr(1);
    // The point now follows the first digit. Singles need no more than two exponent digits.
    const int exponent = p - 1;
    text += exponent < 0 ? "E-" : "E+";
    const int size = std::abs(exponent);
    text += static_cast<char>('0' + size / 10);
    text += static_cast<char>('0' + size % 10);
    return text;
}

}  // namespace vexil
