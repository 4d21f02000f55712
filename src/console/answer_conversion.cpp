#include "console/answer_conversion.h"

ConvertedAnswer convertAnswer(std::string_view, AnswerKind)
{
    return ConvertedAnswer{Refusal::malformed, {}, 0, 0};
}
