#pragma once
// Turning a typed line into one answer of the asked kind, or refusing it.

#include <cstdint>
#include <string>
#include <string_view>

namespace vexil {

enum class AnswerKind { textAnswer, realAnswer, integerAnswer };

// Why a line was refused; each refusal shows "Redo from start", the last two
// after their own message.
enum class Refusal { none, malformed, overflow, typeMismatch };

struct ConvertedAnswer {
    Refusal refusal = Refusal::none;
    std::string text;           // textAnswer
    float real = 0;             // realAnswer
    std::int16_t integer = 0;   // integerAnswer
};

ConvertedAnswer convertAnswer(std::string_view line, AnswerKind kind);

}  // namespace vexil
