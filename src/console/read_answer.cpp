#include "console/read_answer.h"

#include "base/ending_signals.h"
#include "base/fatal_error.h"
#include "console/key_decoder.h"
#include "console/line_display.h"
#include "console/line_editor.h"
#include "console/terminal.h"
#include "output/text.h"

namespace vexil {

namespace {

// The screen shows an empty line, the message of a number out of range or
// of a wrong type mark, and "Redo from start"; a script's log, the message.
void refuse(Console& console, Prompt prompt, Refusal refusal)
{
    OutputChannel& screen = console.channel;
    endLine(screen);
    std::string_view message = "Redo from start";
    if (refusal == Refusal::overflow) message = "Overflow";
    if (refusal == Refusal::typeMismatch) message = "Type mismatch";
    if (refusal != Refusal::malformed) {
        writeString(screen, message);
        endLine(screen);
    }
    writeString(screen, "Redo from start");
    endLine(screen);
    noteRefusedAnswer(console, prompt, message);
}

int nextKey(Console& console, int waitMilliseconds)
{
    return readsKeyBytes(console) ? readRedirectedKey(console.keys, waitMilliseconds)
                                  : readTerminalKey(console.keys, waitMilliseconds);
}

enum class BurstEnd {
    typing,           // every key that had arrived is applied; more are awaited
    enter,            // Enter finished the line
    endOfInput,       // the input ended after the typed text
    terminalChanged,  // a resume or a resize came before any key
};

struct Burst {
    BurstEnd end = BurstEnd::typing;
    bool bell = false;  // a key was refused
};

// Applies the keys of one burst: the first waited for, then every one that
// has already arrived (a paste, the rest of a file's block).
Burst applyBurst(Console& console, TypingView& view, AnswerLine& line)
{
    Burst burst;
    for (int key = nextKey(console, waitForever); key != noByte; key = nextKey(console, 0)) {
        // Only the wait for a burst's first key ends on a terminal event.
        if (key == terminalChanged) return Burst{BurstEnd::terminalChanged, false};
        if (key == interruptedBySignal) {
            // Like the break: the report follows the typed text.
            finishTyping(console, view, line);
            raiseEndingSignal();
        }
        if (key == endOfInput) {
            takeUnfinishedCharacter(line);
            if (line.text.empty()) raiseFatal("Input past end of file");
            burst.end = BurstEnd::endOfInput;
            return burst;
        }
        if (key == stopKey && readsTerminal(console)) {
            stopJobAsTheStopKeyDoes();
            // Continued: the shell has written below the line, which is drawn again.
            if (terminalEventsPending()) return Burst{BurstEnd::terminalChanged, false};
            continue;
        }
        EditOutcome outcome = editAnswerLine(line, key);
        if (outcome == EditOutcome::finished) {
            burst.end = BurstEnd::enter;
            return burst;
        }
        if (outcome == EditOutcome::userBreak) {
            discardPendingKeys(console.keys);
            finishTyping(console, view, line);
            raiseFatal(breakMessage);
        }
        if (outcome == EditOutcome::bell) burst.bell = true;
    }
    return burst;
}

}  // namespace

// The line is shown once a burst and the bell rung at most once, so that a
// long paste neither floods the terminal nor holds a Ctrl+C back behind its
// redraws.
std::string readAnswerLine(Console& console, Prompt prompt)
{
    RawModeScope rawMode(readsTerminal(console));
    OutputChannel& screen = console.channel;
    // A prompt that filled its row: typing starts on the next one.
    if (screen.column > screen.width) endLine(screen);
    flushChannel(screen);
    TypingView view = startTyping(console, prompt);
    AnswerLine line;
    line.utf8 = console.utf8;
    Burst burst;
    for (;;) {
        burst = applyBurst(console, view, line);
        if (burst.end == BurstEnd::enter || burst.end == BurstEnd::endOfInput) break;
        if (burst.end == BurstEnd::terminalChanged) {
            redrawAfterTerminalChange(console, view, line);
            continue;
        }
        if (burst.bell) ringBell(console);
        showTyping(view, line);
    }
    finishTyping(console, view, line);
    // A terminal in its own line mode has echoed the Enter that finished the line.
    if (console.mode == ConsoleMode::echoingLineModeTerminal && burst.end == BurstEnd::enter)
        screen.column = 1;
    else
        endLine(screen);
    return line.text;
}

void noteRefusedAnswer(Console& console, Prompt prompt, std::string_view message)
{
    if (!answersFromFileOrPipe(console)) return;
    std::string question(prompt.text.substr(0, prompt.text.find_last_not_of(' ') + 1));
    if (prompt.withQuestionMark) question += " ?";
    writeErrorLine(console, "vexil: standard input line " + std::to_string(console.lastTypedLine) + ": " + question +
                                " \"" + visibleText(console.lastTyped) + "\": " + std::string(message));
}

ConvertedAnswer readAnswer(Console& console, std::string_view prompt, bool withQuestionMark, AnswerKind kind)
{
    const Prompt shown{prompt, withQuestionMark};
    for (;;) {
        writeString(console.channel, prompt);
        if (withQuestionMark) writeString(console.channel, "? ");
        console.lastTypedLine = console.keys.lineEndsTaken + 1;
        console.lastTyped = readAnswerLine(console, shown);
        ConvertedAnswer answer = convertAnswer(console.lastTyped, kind);
        if (answer.refusal == Refusal::none) return answer;
        refuse(console, shown, answer.refusal);
    }
}

}  // namespace vexil
