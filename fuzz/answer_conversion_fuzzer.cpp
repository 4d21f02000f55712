// Typed lines of any bytes through convertAnswer: every line is converted as
// each of the three kinds, and the results must agree with each other.
//
// Checked:
// - a refused line carries no value;
// - an accepted real is finite and never a negative zero;
// - an accepted text is part of the line: unquoted, without a leading blank
//   or tab, a trailing blank or a comma; quoted, without a double quote;
// - a text is refused only for a comma or for bytes after its closing quote,
//   and never with "Overflow" or "Type mismatch";
// - blanks and tabs around a line do not change a number answer;
// - a number line has one form whatever its kind: malformed or of the wrong
//   type mark for the real kind exactly when for the integer kind, and an
//   accepted integer is the accepted real rounded to a whole number;
// - an accepted answer of any kind, written as an answer file's line
//   (answerLine), reads back as the same answer.

#include "console/answer_conversion.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace vexil;

namespace {

// A broken check names itself, then ends the run as a crash that libFuzzer saves.
#define check(holds)                                                                                                   \
    ((holds) ? void() : (std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #holds), std::abort()))

bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

void checkRefusedCarriesNothing(const ConvertedAnswer& answer)
{
    if (answer.refusal == Refusal::none) return;
    check(answer.text.empty() && answer.real == 0 && answer.integer == 0);
}

bool sameResult(const ConvertedAnswer& a, const ConvertedAnswer& b)
{
    return a.refusal == b.refusal && a.text == b.text &&
           std::bit_cast<std::uint32_t>(a.real) == std::bit_cast<std::uint32_t>(b.real) && a.integer == b.integer;
}

void checkText(std::string_view line)
{
    ConvertedAnswer answer = convertAnswer(line, AnswerKind::textAnswer);
    checkRefusedCarriesNothing(answer);
    check(answer.refusal == Refusal::none || answer.refusal == Refusal::malformed);
    std::size_t start = 0;
    while (start < line.size() && isBlankOrTab(line[start])) ++start;
    bool quoted = start < line.size() && line[start] == '"';
    if (answer.refusal == Refusal::malformed) {
        if (quoted) {
            std::size_t close = line.find('"', start + 1);
            check(close != std::string_view::npos);
            bool onlyBlanksAfter = true;
            for (char c : line.substr(close + 1)) onlyBlanksAfter = onlyBlanksAfter && isBlankOrTab(c);
            check(!onlyBlanksAfter);
        } else {
            check(line.find(',') != std::string_view::npos);
        }
        return;
    }
    const std::string& text = answer.text;
    check(line.find(text) != std::string_view::npos);
    if (quoted) {
        check(text.find('"') == std::string::npos);
    } else {
        check(text.find(',') == std::string::npos);
        check(text.empty() || (!isBlankOrTab(text.front()) && text.back() != ' '));
    }
}

void checkNumbers(std::string_view line)
{
    ConvertedAnswer real = convertAnswer(line, AnswerKind::realAnswer);
    ConvertedAnswer integer = convertAnswer(line, AnswerKind::integerAnswer);
    checkRefusedCarriesNothing(real);
    checkRefusedCarriesNothing(integer);
    if (real.refusal == Refusal::none) check(std::isfinite(real.real) && !(real.real == 0 && std::signbit(real.real)));

    // The form of the line does not depend on the kind asked for.
    check((real.refusal == Refusal::malformed) == (integer.refusal == Refusal::malformed));
    check((real.refusal == Refusal::typeMismatch) == (integer.refusal == Refusal::typeMismatch));
    // A value too large for a single is too large for a 16-bit integer.
    if (real.refusal == Refusal::overflow) check(integer.refusal == Refusal::overflow);
    if (real.refusal == Refusal::none && integer.refusal == Refusal::none) {
        // The integer is the typed value rounded to a whole number; the real is
        // that value rounded to a single, within half a unit of its last place.
        double slack = 0.5 + std::fabs(double(real.real)) * 0x1p-24;
        check(std::fabs(double(integer.integer) - double(real.real)) <= slack);
    }
    if (real.refusal == Refusal::none && integer.refusal == Refusal::overflow)
        check(std::fabs(real.real) >= 32767.5f * (1 - 0x1p-23f));

    // Blanks and tabs around the line change nothing.
    std::string padded = " \t" + std::string(line) + "\t ";
    check(sameResult(convertAnswer(padded, AnswerKind::realAnswer), real));
    check(sameResult(convertAnswer(padded, AnswerKind::integerAnswer), integer));
}

void checkReadsBack(std::string_view line)
{
    for (AnswerKind kind : {AnswerKind::textAnswer, AnswerKind::realAnswer, AnswerKind::integerAnswer}) {
        ConvertedAnswer answer = convertAnswer(line, kind);
        if (answer.refusal == Refusal::none) check(sameResult(convertAnswer(answerLine(answer, kind), kind), answer));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view line(reinterpret_cast<const char*>(data), size);
    checkText(line);
    checkNumbers(line);
    checkReadsBack(line);
    return 0;
}
