#pragma once
// Turning a typed line into one answer of the asked kind, or refusing it. A
// number is read first in its written form (sign, significant digits, point,
// exponent, "&H"/"&O" forms, type mark), then its value.
//
// A decimal number ignores blanks and tabs anywhere inside it, "1 000" being
// 1000. Only the first maxSignificantDigits (base/decimal_rounding.h)
// significant digits count; later ones just move the point. "&H"
// (hexadecimal), "&O" or a bare "&" (octal) numbers take no blanks and stand
// for a 16-bit two's complement pattern.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexil {

enum class AnswerKind { textAnswer, realAnswer, integerAnswer };

// Why a line was refused; each refusal shows "Redo from start", the last two
// after their own message.
enum class Refusal { none, malformed, overflow, typeMismatch };

struct ConvertedAnswer {
    Refusal refusal = Refusal::none;
    std::string text;          // textAnswer
    float real = 0;            // realAnswer
    std::int16_t integer = 0;  // integerAnswer
};

ConvertedAnswer convertAnswer(std::string_view line, AnswerKind kind);

// A line that convertAnswer reads back as `answer` (accepted, of `kind`): a
// text as it stands, or between double quotes when a blank or tab at its
// start, a blank at its end, a comma or a quote first would change it; a
// real in the fewest significant digits that give it back; an integer in
// decimal digits.
std::string answerLine(const ConvertedAnswer& answer, AnswerKind kind);

// The steps of reading a number, in the order convertAnswer takes them.

// The mark that may follow a number: "!", "#", "%" or "&".
enum class TypeMark { none, single, doublePrecision, integer, longInteger };

struct WrittenNumber {
    bool negative = false;
    std::string digits;         // significant digits, no leading zero; empty for zero
    std::int64_t exponent = 0;  // the decimal value is digits times ten to this power
    bool hasPointOrExponent = false;
    bool radixForm = false;     // written with "&H", "&O" or "&"
    std::uint32_t pattern = 0;  // radix form: the digits' value, held at 0x10000 once beyond 0xFFFF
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

}  // namespace vexil
