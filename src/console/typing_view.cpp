#include "console/typing_view.h"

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

}  // namespace

std::string redrawPromptAndLine(LineDisplay& display, Prompt prompt, const AnswerLine& line, int width, int rowsUp)
{
    std::string out;
    if (rowsUp > 0) out += "\x1b[" + std::to_string(rowsUp) + "A";
    out += "\r\x1b[J";
    // The console channel's own rules lay the prompt out at this width.
    OutputChannel layout = consoleChannelOn(-1, "\r\n");
    layout.width = width;
    writeString(layout, prompt.text);
    if (prompt.withQuestionMark) writeString(layout, "? ");
    // A prompt that filled its row: typing starts on the next one.
    if (layout.column > layout.width) endLine(layout);
    out += layout.bytes;
    display = LineDisplay{layout.column, width, 0};
    out += redrawLine(display, line);
    return out;
}

TypingView startTyping(Console& console, Prompt prompt)
{
    TypingView view;
    view.prompt = prompt;
    switch (console.mode) {
    case ConsoleMode::editingTerminal:
    case ConsoleMode::redirectedInputOnTerminal:
        view.screen = &console.channel;
        view.display = LineDisplay{console.channel.column, console.channel.width, 0};
        break;
    case ConsoleMode::plainOutputTypingScreen:
        view.screen = &console.typingScreen;
        view.aside = true;
        letOtherWriterCatchUp();
        view.screen->bytes += redrawPromptAndLine(view.display, prompt, AnswerLine{}, view.screen->width, 0);
        flushChannel(*view.screen);
        break;
    case ConsoleMode::plainOutputNoTypingScreen:
    case ConsoleMode::echoingLineModeTerminal:
    case ConsoleMode::unechoedLineModeTerminal:
    case ConsoleMode::redirectedInput: break;  // the finished text is shown once
    }
    return view;
}

void showTyping(TypingView& view, const AnswerLine& line)
{
    if (view.screen == nullptr) return;
    view.screen->bytes += redrawLine(view.display, line);
    flushChannel(*view.screen);
}

void redrawAfterTerminalChange(Console& console, TypingView& view, const AnswerLine& line)
{
    TerminalEvents events = takeTerminalEvents();
    if (events.resized) followTerminalSize(console);
    if (console.mode == ConsoleMode::echoingLineModeTerminal && events.resumed) {
        // A terminal in line mode: the prompt again on the row below the
        // shell's lines, where the terminal goes on echoing the line.
        OutputChannel& channel = console.channel;
        channel.column = 1;
        writeString(channel, view.prompt.text);
        if (view.prompt.withQuestionMark) writeString(channel, "? ");
        flushChannel(channel);
        return;
    }
    if (view.screen == nullptr || !(events.resized || events.resumed)) return;
    const int rowsUp = events.resumed ? 0 : view.display.cursorRow;
    view.screen->bytes += redrawPromptAndLine(view.display, view.prompt, line, view.screen->width, rowsUp);
    flushChannel(*view.screen);
}

void finishTyping(Console& console, TypingView& view, const AnswerLine& line)
{
    OutputChannel& channel = console.channel;
    if (view.screen == &channel) {
        int column = 1;
        channel.bytes += showFinishedLine(view.display, line, column);
        channel.column = column;
    } else {
        if (view.aside) {
            // The prompt stays, with the cursor after it, as the channel's
            // reader left it; the finished text comes from the channel.
            view.screen->bytes += redrawLine(view.display, AnswerLine{});
            view.screen->column = view.display.startColumn;
            flushChannel(*view.screen);
        }
        if (console.mode != ConsoleMode::echoingLineModeTerminal) echoText(channel, line);
    }
    flushChannel(channel);
}

}  // namespace vexil
