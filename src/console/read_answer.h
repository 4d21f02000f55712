#pragma once
// Asking one question: the prompt, the typed line, and the line turned into
// one answer of the asked kind. A line that holds no such answer is refused
// with its messages and the question is asked again, so only accepted answers
// come back.

#include "console/answer_conversion.h"
#include "console/console.h"
#include "console/typing_view.h"

#include <string>
#include <string_view>

namespace vexil {

// Shows `prompt` (and "? " after it when `withQuestionMark`), reads the
// answer and returns it converted. Ends the run with a FatalError on the
// break ("*Break*") and when redirected input ends before anything was typed
// ("Input past end of file"); an unfinished last line is an answer.
ConvertedAnswer readAnswer(Console& console, std::string_view prompt, bool withQuestionMark, AnswerKind kind);

// When the answers come from a file or a pipe, the line on standard error
// that names the last answer read as refused, with `message`:
//   vexil: standard input line 3: Round Edge Radius of Tile: "abc": Redo from start
// the question as its prompt shows it, the answer as typed (control bytes
// as \xHH). readAnswer writes one for each answer it refuses.
void noteRefusedAnswer(Console& console, Prompt prompt, std::string_view message);

// One typed line, edited and shown from the cursor on, after `prompt`
// (already written), which is drawn again when the terminal changes under
// it; afterwards the cursor stands at column 1 of the next line.
std::string readAnswerLine(Console& console, Prompt prompt = {});

}  // namespace vexil
