#pragma once
// Reading a typed number: first its written form (sign, significant digits,
// point, exponent, "&H"/"&O" forms, type mark), then its value.
//
// A decimal number ignores blanks and tabs anywhere inside it, "1 000" being
// 1000. Only the first maxSignificantDigits significant digits count; later
// ones just move the point. "&H" (hexadecimal), "&O" or a bare "&" (octal)
// numbers take no blanks and stand for a 16-bit two's complement pattern.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/extended.h"

namespace vexil {

inline constexpr std::size_t maxSignificantDigits = 18;

// The mark that may follow a number: "!", "#", "%" or "&".
enum class TypeMark { none, single, doublePrecision, integer, longInteger };

struct WrittenNumber {
    bool negative = false;
    std::string digits;            // significant digits, no leading zero; empty for zero
    std::int64_t exponent = 0;     // the decimal value is digits times ten to this power
    bool hasPointOrExponent = false;
    bool radixForm = false;        // written with "&H", "&O" or "&"
    std::uint32_t pattern = 0;     // radix form: the digits' value, held at 0x10000 once beyond 0xFFFF
    TypeMark mark = TypeMark::none;
};

// Reads the whole line as one number and its mark, with blanks and tabs
// allowed around them; nothing when anything else stands in the line.
std::optional<WrittenNumber> readWrittenNumber(std::string_view line);

// The value rounded to a 64-bit significand and then to double; nothing when
// it is too large for a double or a radix form is beyond 0xFFFF.
std::optional<double> numberValue(const WrittenNumber& number);

// The exact value of a whole number written without point or exponent;
// nothing for any other number (a dropped digit makes it at least 10^18).
std::optional<std::int64_t> wholeNumberValue(const WrittenNumber& number);

// Whether the number meets its mark: "%" a whole number from -32768 to 32767,
// "&" one within 32 bits, both without point or exponent.
bool meetsTypeMark(const WrittenNumber& number);

// digits (1 to maxSignificantDigits of them, the first not "0") times ten to
// `exponent`, correctly rounded to a 64-bit significand, in integer
// arithmetic: the same bits on every platform.
Extended nearestExtended(std::string_view digits, std::int64_t exponent);

}  // namespace vexil
