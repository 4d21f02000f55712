#include "console/answer_conversion.h"

#include <cmath>
#include <optional>

#include "console/number_reading.h"
#include "output/text.h"

namespace vexil {

namespace {

ConvertedAnswer refused(Refusal why)
{
    ConvertedAnswer answer;
    answer.refusal = why;
    return answer;
}

// A text answer: after leading blanks and tabs, either a quoted text (commas
// and blanks kept, only blanks and tabs allowed after the closing quote; an
// unclosed quote runs to the line end) or the rest of the line without its
// trailing blanks, in which a comma would separate two answers and is refused.
ConvertedAnswer convertText(std::string_view line)
{
    std::size_t start = 0;
    while (start < line.size() && isBlankOrTab(line[start])) ++start;
    std::string_view rest = line.substr(start);
    ConvertedAnswer answer;
    if (!rest.empty() && rest.front() == '"') {
        rest.remove_prefix(1);
        std::size_t close = rest.find('"');
        answer.text = rest.substr(0, close);
        if (close != std::string_view::npos) {
            for (char c : rest.substr(close + 1))
                if (!isBlankOrTab(c)) return refused(Refusal::malformed);
        }
        return answer;
    }
    std::size_t end = rest.find_last_not_of(' ');
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(0, end + 1);
    if (rest.find(',') != std::string_view::npos) return refused(Refusal::malformed);
    answer.text = rest;
    return answer;
}

// The number's own overflow (too large for a double, or a radix form beyond
// 0xFFFF) is found while it is read, before its mark is looked at.
ConvertedAnswer convertNumber(std::string_view line, AnswerKind kind)
{
    std::optional<WrittenNumber> number = readWrittenNumber(line);
    if (!number) return refused(Refusal::malformed);
    std::optional<double> value = numberValue(*number);
    if (!value) return refused(Refusal::overflow);
    if (!meetsTypeMark(*number)) return refused(Refusal::typeMismatch);

    ConvertedAnswer answer;
    if (kind == AnswerKind::realAnswer) {
        float single = static_cast<float>(*value);  // to nearest, ties to even
        if (std::isinf(single)) return refused(Refusal::overflow);
        // "-0", or a negative number too small for a single, is plain 0, so
        // no later formula can tell a typed zero by its sign.
        answer.real = single == 0 ? 0.0f : single;
        return answer;
    }
    std::optional<std::int64_t> whole = wholeNumberValue(*number);
    if (whole && *whole >= -32768 && *whole <= 32767) {
        answer.integer = static_cast<std::int16_t>(*whole);
        return answer;
    }
    // The program never leaves the default rounding mode, so nearbyint
    // rounds to nearest with ties to even: 2.5 gives 2, -0.5 gives 0.
    double rounded = std::nearbyint(*value);
    if (rounded < -32768 || rounded > 32767) return refused(Refusal::overflow);
    answer.integer = static_cast<std::int16_t>(rounded);
    return answer;
}

}  // namespace

ConvertedAnswer convertAnswer(std::string_view line, AnswerKind kind)
{
    if (kind == AnswerKind::textAnswer) return convertText(line);
    return convertNumber(line, kind);
}

}  // namespace vexil
