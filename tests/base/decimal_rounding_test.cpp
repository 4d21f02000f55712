// Typed decimal numbers rounded to the extended format. The cases whose
// encoding is known exactly run on every platform; where long double is the
// x87 format, the rounding is also compared bit for bit with glibc's strtold,
// which rounds correctly to it, on random numbers and on the hard cases.
#include "base/decimal_rounding.h"
#include "base/extended.h"

#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace {

__extension__ typedef unsigned __int128 Wide;

std::string describe(ExtendedEncoding encoding)
{
    std::ostringstream text;
    text << std::hex << std::uppercase << encoding.signAndExponent << ':' << encoding.significand;
    return text.str();
}

std::uint64_t digitsValueOf(const std::string& digits) { return std::stoull(digits); }

ExtendedEncoding encodingOf(Extended value)
{
#if VEXIL_EXTENDED_IS_LONG_DOUBLE
    // Only the ten bytes of the format count; the padding is undefined.
    ExtendedEncoding encoding;
    std::memcpy(&encoding.significand, &value, 8);
    std::memcpy(&encoding.signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    return encoding;
#else
    return {value.signAndExponent(), value.significand()};
#endif
}

// ---- Encodings worked out by exact rational arithmetic ----
// Each end of the fast path for small exponents, both ends of the range
// (overflow, the normal-subnormal boundary, the smallest subnormal and half
// of it), and values beyond the range.
struct KnownCase {
    const char* digits;
    std::int64_t exponent;
    std::uint16_t signAndExponent;
    std::uint64_t significand;
};

const KnownCase knownCases[] = {
    {"1", 0, 0x3FFF, 0x8000000000000000},
    {"1", -1, 0x3FFB, 0xCCCCCCCCCCCCCCCD},
    {"123456789012345678", 0, 0x4037, 0xDB4DA5D31879A700},
    {"1", 27, 0x4058, 0xCECB8F27F4200F3A},
    {"1", 28, 0x405C, 0x813F3978F8940984},
    {"1", -27, 0x3FA5, 0x9E74D1B791E07E48},
    {"1", -28, 0x3FA1, 0xFD87B5F28300CA0E},
    {"3", -4000, 0x0C18, 0xEA5C2D4976D408A0},
    {"1", 4932, 0x7FFE, 0xD72CB2A95C7EF6CD},
    {"999999999999999999", 4914, 0x7FFE, 0xD72CB2A95C7EF6BD},
    {"118973149535723176", 4915, 0x7FFE, 0xFFFFFFFFFFFFFFB1},  // just below the largest value
    {"118973149535723177", 4915, 0x7FFF, 0x8000000000000000},  // beyond its half unit: infinity
    {"1", 4933, 0x7FFF, 0x8000000000000000},
    {"1", 1'000'000'000, 0x7FFF, 0x8000000000000000},
    {"336210314311209350", -4949, 0x0000, 0x7FFFFFFFFFFFFFEF},  // just below the smallest normal
    {"336210314311209351", -4949, 0x0001, 0x800000000000000A},
    {"7", -4951, 0x0000, 0x0000000000000002},
    {"5", -4951, 0x0000, 0x0000000000000001},
    {"364519953188247460", -4968, 0x0000, 0x0000000000000001},  // the smallest subnormal
    {"182259976594123731", -4968, 0x0000, 0x0000000000000001},  // just above half of it
    {"182259976594123730", -4968, 0x0000, 0x0000000000000000},  // just below half of it
    {"999999999999999999", -4969, 0x0000, 0x0000000000000000},
    {"1", -4970, 0x0000, 0x0000000000000000},
    {"999999999999999999", -1'000'000'000, 0x0000, 0x0000000000000000},
};

TEST(DecimalRounding, KnownEncodings)
{
    for (const KnownCase& known : knownCases) {
        ExtendedEncoding expected{known.signAndExponent, known.significand};
        ExtendedEncoding actual = nearestExtendedEncoding(digitsValueOf(known.digits), known.exponent);
        EXPECT_EQ(describe(actual), describe(expected)) << known.digits << "E" << known.exponent;
        EXPECT_EQ(describe(encodingOf(nearestExtended(known.digits, known.exponent))), describe(expected))
            << "as Extended: " << known.digits << "E" << known.exponent;
    }
}

// ---- Carries into the next power of two ----
// Digits that lie within half a unit below 2^power: their 64 significand bits
// are all ones and round up into a new leading bit. Found by exact rational
// arithmetic; eighteen digits are fine enough only at a few hundred powers.
struct CarryCase {
    int power;
    const char* digits;
    std::int64_t exponent;
};

const CarryCase carryCases[] = {
    {-16378, "537936502897934961", -4948}, {-10637, "878893236194052241", -3220}, {-666, "326605044157565093", -218},
    {-64, "542101086242752217", -37},      {500, "327339060789614187", 133},      {734, "903684466786629599", 203},
    {15702, "592914287684317978", 4709},
};

TEST(DecimalRounding, AllOnesRoundUpToThePowerOfTwo)
{
    for (const CarryCase& carry : carryCases) {
        ExtendedEncoding expected{std::uint16_t(16383 + carry.power), std::uint64_t{1} << 63};
        ExtendedEncoding actual = nearestExtendedEncoding(digitsValueOf(carry.digits), carry.exponent);
        EXPECT_EQ(describe(actual), describe(expected)) << carry.digits << "E" << carry.exponent;
    }
}

// ---- Exact ties ----
// digits x 5^e that is odd and has exactly 65 bits lies exactly halfway
// between two neighbouring 64-bit significands, and times 2^e it stays so.
// With eighteen digits such ties exist for e from 2 to 27 (5^28 alone has
// 66 bits). They must go to the even neighbour, which is worked out here
// from the 65-bit integer itself.
struct TieRange {
    std::uint64_t lowest;   // odd digits from here ...
    std::uint64_t highest;  // ... to here give an odd 65-bit product
};

TieRange tieRange(int exponent)
{
    Wide powerOfFive = 1;
    for (int i = 0; i < exponent; ++i) powerOfFive *= 5;
    Wide low = ((Wide(1) << 64) + powerOfFive - 1) / powerOfFive;
    Wide high = ((Wide(1) << 65) - 1) / powerOfFive;
    if (high > maxDecimalDigitsValue) high = maxDecimalDigitsValue;
    return {std::uint64_t(low | 1), std::uint64_t((high & 1) != 0 ? high : high - 1)};
}

ExtendedEncoding tieToEven(std::uint64_t digits, int exponent)
{
    Wide product = digits;
    for (int i = 0; i < exponent; ++i) product *= 5;
    // The neighbour below has bit 63 set; the one above never carries into
    // bit 64, as 2^65 - 1 is no multiple of 5.
    std::uint64_t lower = std::uint64_t(product >> 1);
    auto biasedExponent = std::uint16_t(16383 + 64 + exponent);
    return {biasedExponent, (lower & 1) == 0 ? lower : lower + 1};
}

// Both ends of every exponent's range and some digits in between.
std::vector<std::pair<std::uint64_t, int>> tieCases()
{
    std::vector<std::pair<std::uint64_t, int>> cases;
    std::mt19937_64 random(0x71E5);
    for (int exponent = 2; exponent <= 27; ++exponent) {
        TieRange range = tieRange(exponent);
        cases.emplace_back(range.lowest, exponent);
        cases.emplace_back(range.highest, exponent);
        std::uniform_int_distribution<std::uint64_t> pick(range.lowest / 2, range.highest / 2);
        for (int i = 0; i < 40; ++i) cases.emplace_back(pick(random) * 2 + 1, exponent);
    }
    return cases;
}

TEST(DecimalRounding, ExactTiesGoToTheEvenNeighbour)
{
    for (auto [digits, exponent] : tieCases()) {
        ASSERT_LE(digits, maxDecimalDigitsValue);
        ExtendedEncoding expected = tieToEven(digits, exponent);
        ExtendedEncoding actual = nearestExtendedEncoding(digits, exponent);
        EXPECT_EQ(describe(actual), describe(expected)) << digits << "E" << exponent;
        // The same value written with a trailing zero goes through the same rounding.
        if (digits <= maxDecimalDigitsValue / 10) {
            EXPECT_EQ(describe(nearestExtendedEncoding(digits * 10, exponent - 1)), describe(expected))
                << digits << "0E" << exponent - 1;
        }
    }
}

#if LDBL_MANT_DIG == 64

// ---- Against strtold ----

// Unoptimised and sanitised builds run the same classes with fewer rounds.
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__)
constexpr long roundsDivisor = 20;
#else
constexpr long roundsDivisor = 1;
#endif

// VEXIL_DECIMAL_ROUNDS multiplies the rounds, for a longer soak.
long rounds(long base)
{
    long factor = 1;
    if (const char* text = std::getenv("VEXIL_DECIMAL_ROUNDS")) factor = std::atol(text);
    return base * factor / roundsDivisor;
}

std::uint64_t seed()
{
    if (const char* text = std::getenv("VEXIL_DECIMAL_SEED")) return std::strtoull(text, nullptr, 0);
    return 0xDEC1;
}

ExtendedEncoding strtoldEncoding(const std::string& digits, std::int64_t exponent)
{
    // The text has no point, so the locale's decimal point plays no part.
    long double value = std::strtold((digits + 'e' + std::to_string(exponent)).c_str(), nullptr);
    ExtendedEncoding encoding;
    std::memcpy(&encoding.significand, &value, 8);
    std::memcpy(&encoding.signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    return encoding;
}

// Compares each number read both ways and reports the first few mismatches.
class Comparison {
public:
    ~Comparison() { EXPECT_EQ(mismatches_, 0) << "mismatches in total"; }

    void check(const std::string& digits, std::int64_t exponent)
    {
        ExtendedEncoding expected = strtoldEncoding(digits, exponent);
        ExtendedEncoding actual = encodingOf(nearestExtended(digits, exponent));
        if (actual == expected || ++mismatches_ > reportLimit) return;
        ADD_FAILURE() << digits << "E" << exponent << "\n  strtold: " << describe(expected)
                      << "\n  ours:    " << describe(actual);
    }

private:
    static constexpr int reportLimit = 8;
    long mismatches_ = 0;
};

// Random digits, 1 to 18 of them, with exponents mostly where typed numbers
// stay within double, then across the whole range and at its two ends. Big
// exponents cost far more, both here and in strtold, so they get fewer rounds.
struct ExponentClass {
    const char* name;
    std::int64_t lowest;
    std::int64_t highest;
    long baseRounds;
};

const ExponentClass exponentClasses[] = {
    {"near unity", -400, 400, 1'500'000},
    {"whole range", -5000, 5000, 100'000},
    {"top end", 4895, 4935, 10'000},
    {"bottom end", -4975, -4925, 10'000},
};

TEST(DecimalRoundingAgainstStrtold, RandomNumbers)
{
    std::mt19937_64 random(seed());
    std::uniform_int_distribution<int> length(1, 18);
    std::uniform_int_distribution<int> firstDigit(1, 9);
    std::uniform_int_distribution<int> digit(0, 9);
    for (const ExponentClass& exponents : exponentClasses) {
        SCOPED_TRACE(exponents.name);
        std::uniform_int_distribution<std::int64_t> exponent(exponents.lowest, exponents.highest);
        Comparison comparison;
        for (long round = rounds(exponents.baseRounds); round > 0; --round) {
            std::string digits(1, char('0' + firstDigit(random)));
            for (int i = length(random); i > 1; --i) digits += char('0' + digit(random));
            comparison.check(digits, exponent(random));
        }
    }
}

// Where the double and single ranges end, and where the extended one does:
// each edge value's leading 1 to 18 digits, and their neighbours up to two
// units of the last digit away. The digits are the edge values truncated to
// 24 places, exponent for the last of them.
struct Edge {
    const char* name;
    const char* digits;
    int exponent;
};

const Edge edges[] = {
    {"double max", "179769313486231570814527", 285},
    {"double overflow halfway", "179769313486231580793728", 285},
    {"single max", "340282346638528859811704", 15},
    {"single overflow halfway", "340282356779733661637539", 15},
    {"double min normal", "222507385850720138309023", -331},
    {"double min subnormal", "494065645841246544176568", -347},
    {"double underflow halfway", "247032822920623272088284", -347},
    {"single min normal", "117549435082228750796873", -61},
    {"single min subnormal", "140129846432481707092372", -68},
    {"single underflow halfway", "700649232162408535461864", -69},
    {"extended max", "118973149535723176502126", 4909},
    {"extended overflow halfway", "118973149535723176505351", 4909},
    {"extended min normal", "336210314311209350626267", -4955},
    {"extended min subnormal", "364519953188247460252840", -4974},
    {"extended underflow halfway", "182259976594123730126420", -4974},
};

TEST(DecimalRoundingAgainstStrtold, EdgesOfTheRanges)
{
    Comparison comparison;
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.name);
        const std::string all = edge.digits;
        for (std::size_t kept = 1; kept <= maxSignificantDigits; ++kept) {
            auto exponent = std::int64_t(edge.exponent + int(all.size() - kept));
            std::uint64_t leading = digitsValueOf(all.substr(0, kept));
            for (int offset = -2; offset <= 2; ++offset) {
                std::uint64_t digits = leading + std::uint64_t(offset);
                if (std::int64_t(leading) + offset < 1 || digits > maxDecimalDigitsValue) continue;
                comparison.check(std::to_string(digits), exponent);
            }
        }
    }
}

// The exact ties and the carries, and the digits next to them (those next
// to a tie are exact themselves).
TEST(DecimalRoundingAgainstStrtold, TiesAndCarriesWithTheirNeighbours)
{
    std::vector<std::pair<std::uint64_t, std::int64_t>> cases;
    for (auto [digits, exponent] : tieCases()) cases.emplace_back(digits, exponent);
    for (const CarryCase& carry : carryCases) cases.emplace_back(digitsValueOf(carry.digits), carry.exponent);
    Comparison comparison;
    for (auto [digits, exponent] : cases) {
        for (int offset = -2; offset <= 2; ++offset) {
            if (digits + offset <= maxDecimalDigitsValue) comparison.check(std::to_string(digits + offset), exponent);
        }
    }
}

#endif  // LDBL_MANT_DIG == 64

}  // namespace

}  // namespace vexil
