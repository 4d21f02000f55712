#include "console/read_answer.h"

#include "base/ending_signals.h"
#include "base/fatal_error.h"
#include "console/key_decoder.h"
#include "console/line_display.h"
#include "console/line_editor.h"
#include "console/terminal.h"

namespace vexil {

namespace {

void refuse(OutputChannel& screen, Refusal refusal)
{
    endLine(screen);
    if (refusal == Refusal::overflow) {
        writeString(screen, "Overflow");
        endLine(screen);
    } else if (refusal == Refusal::typeMismatch) {
        writeString(screen, "Type mismatch");
        endLine(screen);
    }
    writeString(screen, "Redo from start");
    endLine(screen);
}

}  // namespace

std::string readAnswerLine(Console& console, Prompt prompt)
{
    RawModeScope rawMode(readsTerminal(console));
    OutputChannel& screen = console.channel;
    // A prompt that filled its row: typing starts on the next one.
    if (screen.column > screen.width) endLine(screen);
    flushChannel(screen);
    TypingView view = startTyping(console, prompt);
    AnswerLine line;
    bool finishedByEnter = false;
    for (;;) {
        int key = console.inputRedirected ? readRedirectedKey(console.keys)
                                          : readTerminalKey(console.keys);
        if (key == terminalChanged) {
            redrawAfterTerminalChange(console, view, line);
            continue;
        }
        if (key == interruptedBySignal) {
            // Like the break: the report follows the typed text.
            finishTyping(console, view, line.text);
            raiseEndingSignal();
        }
        if (key == endOfInput) {
            if (line.text.empty()) raiseFatal("Input past end of file");
            break;
        }
        EditOutcome outcome = editAnswerLine(line, key);
        if (outcome == EditOutcome::finished) {
            finishedByEnter = true;
            break;
        }
        if (outcome == EditOutcome::userBreak) {
            discardPendingKeys(console.keys);
            finishTyping(console, view, line.text);
            raiseFatal(breakMessage);
        }
        if (outcome == EditOutcome::bell) ringBell(console);
        showTyping(view, line);
    }
    finishTyping(console, view, line.text);
    // A terminal in its own line mode has echoed the Enter that finished the line.
    if (console.typedLinesEchoed && finishedByEnter)
        screen.column = 1;
    else
        endLine(screen);
    return line.text;
}

ConvertedAnswer readAnswer(Console& console, std::string_view prompt, bool withQuestionMark,
                           AnswerKind kind)
{
    for (;;) {
        writeString(console.channel, prompt);
        if (withQuestionMark) writeString(console.channel, "? ");
        ConvertedAnswer answer = convertAnswer(readAnswerLine(console, Prompt{prompt, withQuestionMark}), kind);
        if (answer.refusal == Refusal::none) return answer;
        refuse(console.channel, answer.refusal);
    }
}

}  // namespace vexil
