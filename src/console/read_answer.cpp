#include "console/read_answer.h"

#include "base/ending_signals.h"
#include "base/fatal_error.h"
#include "console/key_decoder.h"
#include "console/line_display.h"
#include "console/line_editor.h"
#include "console/terminal.h"

namespace vexil {

namespace {

// Without a terminal to redraw on, the text is shown once, as the console
// channel writes characters: past the last column at column 1 of the next line.
void echoText(OutputChannel& screen, std::string_view text)
{
    for (char byte : text) {
        if (screen.column > screen.width) endLine(screen);
        screen.bytes += byte;
        ++screen.column;
    }
}

void showFinished(Console& console, LineDisplay& display, std::string_view text)
{
    OutputChannel& screen = console.channel;
    if (console.outputRedirected) {
        echoText(screen, text);
    } else {
        int column = 1;
        screen.bytes += showFinishedLine(display, text, column);
        screen.column = column;
    }
    flushChannel(screen);
}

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

std::string readAnswerLine(Console& console)
{
    RawModeScope rawMode(readsTerminal(console));
    OutputChannel& screen = console.channel;
    // A prompt that filled its row: typing starts on the next one.
    if (screen.column > screen.width) endLine(screen);
    flushChannel(screen);
    LineDisplay display{screen.column, screen.width, 0};
    AnswerLine line;
    for (;;) {
        int key = console.inputRedirected ? readRedirectedKey(console.keys)
                                          : readTerminalKey(console.keys);
        if (key == interruptedBySignal) {
            // Like the break: the report follows the typed text.
            showFinished(console, display, line.text);
            raiseEndingSignal();
        }
        if (key == endOfInput) {
            if (line.text.empty()) raiseFatal("Input past end of file");
            break;
        }
        EditOutcome outcome = editAnswerLine(line, key);
        if (outcome == EditOutcome::finished) break;
        if (outcome == EditOutcome::userBreak) {
            discardPendingKeys(console.keys);
            showFinished(console, display, line.text);
            raiseFatal(breakMessage);
        }
        if (outcome == EditOutcome::bell) ringBell(console);
        if (!console.outputRedirected) {
            screen.bytes += redrawLine(display, line);
            flushChannel(screen);
        }
    }
    showFinished(console, display, line.text);
    endLine(screen);
    return line.text;
}

ConvertedAnswer readAnswer(Console& console, std::string_view prompt, bool withQuestionMark,
                           AnswerKind kind)
{
    for (;;) {
        writeString(console.channel, prompt);
        if (withQuestionMark) writeString(console.channel, "? ");
        ConvertedAnswer answer = convertAnswer(readAnswerLine(console), kind);
        if (answer.refusal == Refusal::none) return answer;
        refuse(console.channel, answer.refusal);
    }
}

}  // namespace vexil
