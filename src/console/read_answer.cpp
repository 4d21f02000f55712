#include "console/read_answer.h"

#include "base/ending_signals.h"
#include "base/fatal_error.h"
#include "console/key_decoder.h"
#include "console/line_display.h"
#include "console/line_editor.h"
#include "console/terminal.h"
#include "console/utf8_text.h"

namespace vexil {

namespace {

// Without a terminal to redraw on, the text is shown once, as the console
// channel writes characters: past the last column at column 1 of the next line.
void echoText(OutputChannel& screen, const AnswerLine& line)
{
    std::string_view text = line.text;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = line.utf8 ? characterLength(text, at) : 1;
        if (screen.column > screen.width) endLine(screen);
        screen.bytes += text.substr(at, length);
        ++screen.column;
        at += length;
    }
}

void showFinished(Console& console, LineDisplay& display, const AnswerLine& line)
{
    OutputChannel& screen = console.channel;
    if (console.outputRedirected) {
        echoText(screen, line);
    } else {
        int column = 1;
        screen.bytes += showFinishedLine(display, line, column);
        screen.column = column;
    }
    flushChannel(screen);
}

int nextKey(Console& console, int waitMilliseconds)
{
    return console.inputRedirected ? readRedirectedKey(console.keys, waitMilliseconds)
                                   : readTerminalKey(console.keys, waitMilliseconds);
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

// Applies the keys of one burst: the first waited for, then every one that
// has already arrived (a paste, the rest of a file's block). Returns true when
// the line is finished; notes in `bell` a key that was refused.
bool applyBurst(Console& console, LineDisplay& display, AnswerLine& line, bool& bell)
{
    for (int key = nextKey(console, waitForever); key != noByte; key = nextKey(console, 0)) {
        if (key == interruptedBySignal) {
            // Like the break: the report follows the typed text.
            showFinished(console, display, line);
            raiseEndingSignal();
        }
        if (key == endOfInput) {
            takeUnfinishedCharacter(line);
            if (line.text.empty()) raiseFatal("Input past end of file");
            return true;
        }
        EditOutcome outcome = editAnswerLine(line, key);
        if (outcome == EditOutcome::finished) return true;
        if (outcome == EditOutcome::userBreak) {
            discardPendingKeys(console.keys);
            showFinished(console, display, line);
            raiseFatal(breakMessage);
        }
        if (outcome == EditOutcome::bell) bell = true;
    }
    return false;
}

}  // namespace

// The line is redrawn once a burst and the bell rung at most once, so that a
// long paste neither floods the terminal nor holds a Ctrl+C back behind its
// redraws.
std::string readAnswerLine(Console& console)
{
    RawModeScope rawMode(readsTerminal(console));
    OutputChannel& screen = console.channel;
    // A prompt that filled its row: typing starts on the next one.
    if (screen.column > screen.width) endLine(screen);
    flushChannel(screen);
    LineDisplay display{screen.column, screen.width, 0};
    AnswerLine line;
    line.utf8 = console.utf8;
    for (;;) {
        bool bell = false;
        if (applyBurst(console, display, line, bell)) break;
        if (bell) ringBell(console);
        if (!console.outputRedirected) {
            screen.bytes += redrawLine(display, line);
            flushChannel(screen);
        }
    }
    showFinished(console, display, line);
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
