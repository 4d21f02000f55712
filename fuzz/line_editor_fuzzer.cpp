// Random key sequences through the line editor and its display. The first
// byte picks where the keys come from: key codes taken directly (so every
// code the editor can be given is tried), or bytes decoded as a terminal's
// keys or as redirected input (its value modulo 3); its top bit edits the
// line as in a UTF-8 locale. The second byte is the prompt's length.
//
// Checked after every key:
// - the text never exceeds 255 bytes and the cursor stays within 0..length;
// - only Enter finishes a line and only Ctrl+C breaks it;
// - a refused key (the bell) changes nothing, but for Tab, which types
//   blanks up to the limit before it rings, and the Right arrow, which
//   leaves insert mode;
// - a typed byte that is taken stands right before the cursor;
// - the cursor keys move the cursor without touching the text;
// - redrawn on an emulated 80-column terminal, the screen shows the prompt
//   and the text (control bytes and bytes from 0x7F up as '?') with the
//   terminal's cursor at the line's cursor.
// In UTF-8 the checks about bytes hold for ASCII keys, and those about an
// unchanged text for keys that do not end a character cut short; the cursor
// always stands between characters, and the screen (a UTF-8 one) shows one
// column a character: every character the display shows as itself is one
// the emulator puts in one column.
// A finished or broken line is followed by a fresh one, as a question asked again.

#include "console/key_decoder.h"
#include "console/line_display.h"
#include "console/line_editor.h"
#include "console/utf8_text.h"
#include "support/terminal_screen.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace vexil;

namespace {

// A broken check names itself, then ends the run as a crash that libFuzzer saves.
#define check(holds)                                                                                                   \
    ((holds) ? void() : (std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #holds), std::abort()))

constexpr int width = 80;

// Key codes taken directly: a byte stands for itself, except that 0xFE and
// the next byte give a key without a character (1000 up, and a little past
// the last), and 0xFD and the next byte one of the negative codes.
std::vector<int> directKeys(const std::uint8_t* data, std::size_t size)
{
    std::vector<int> keys;
    for (std::size_t i = 0; i < size; ++i) {
        if ((data[i] == 0xFE || data[i] == 0xFD) && i + 1 < size) {
            int next = data[i + 1];
            keys.push_back(data[i] == 0xFE ? keyUp + next % 32 : -1 - next % 3);
            ++i;
        } else {
            keys.push_back(data[i]);
        }
    }
    return keys;
}

// Bytes split into bursts at the separator byte, decoded as the console does.
std::vector<int> decodedKeys(const std::uint8_t* data, std::size_t size, bool redirected)
{
    if (size == 0) return {};
    std::uint8_t separator = data[0];
    std::vector<std::string> bursts(1);
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == separator)
            bursts.emplace_back();
        else
            bursts.back() += static_cast<char>(data[i]);
    }
    KeyInput input = scriptedKeys(bursts);
    std::vector<int> keys;
    for (std::size_t guard = 0; guard <= size + 1; ++guard) {
        int key = redirected ? readRedirectedKey(input) : readTerminalKey(input);
        if (key == endOfInput) return keys;
        keys.push_back(key);
    }
    std::abort();  // every key takes at least one byte: the input must run out
}

bool isCursorKey(int key)
{
    switch (key) {
    case keyLeft:
    case 29:
    case keyHome:
    case 11:
    case keyEnd:
    case 14:
    case keyCtrlLeft:
    case 2:
    case keyCtrlRight:
    case 6: return true;
    default: return false;
    }
}

char shown(char byte)
{
    auto code = static_cast<unsigned char>(byte);
    return code < 32 || code >= 127 ? '?' : byte;
}

// How many columns the emulator moves its cursor for `character`.
int emulatorWidth(const std::string& character)
{
    static TerminalScreen scratch{1, 8};
    static std::map<std::string, int> widths;
    auto known = widths.find(character);
    if (known != widths.end()) return known->second;
    vterm_set_utf8(scratch.terminal, 1);
    feedScreen(scratch, "\r\x1b[K" + character);
    int width = cursorPlace(scratch).column;
    widths.emplace(character, width);
    return width;
}

struct Session {
    int startColumn;
    bool utf8;
    TerminalScreen screen{25, width};
    LineDisplay display;
    AnswerLine line;

    Session(int promptLength, bool utf8Locale)
        : startColumn(promptLength + 1), utf8(utf8Locale), display{startColumn, width, 0}
    {
        if (utf8) vterm_set_utf8(screen.terminal, 1);
        feedScreen(screen, std::string(static_cast<std::size_t>(promptLength), 'P'));
        line.utf8 = utf8;
    }

    void newLine()
    {
        feedScreen(screen, "\x1b[H\x1b[2J" + std::string(static_cast<std::size_t>(startColumn - 1), 'P'));
        display = LineDisplay{startColumn, width, 0};
        line = AnswerLine{};
        line.utf8 = utf8;
    }

    std::size_t lengthAt(const std::string& text, std::size_t at) const { return utf8 ? characterLength(text, at) : 1; }

    // screenRow shows every character outside ASCII as '?', as the display
    // shows its stand-ins.
    void checkScreen()
    {
        std::string expected(static_cast<std::size_t>(startColumn - 1), 'P');
        for (std::size_t at = 0; at < line.text.size(); at += lengthAt(line.text, at)) {
            std::size_t length = lengthAt(line.text, at);
            if (length == 1) {
                expected += shown(line.text[at]);
                continue;
            }
            std::string character = line.text.substr(at, length);
            if (takesOneColumn(character)) check(emulatorWidth(character) == 1);
            expected += '?';
        }
        std::size_t columns = expected.size();
        std::string rows;
        for (int row = 0; row * width < static_cast<int>(columns); ++row) {
            std::string text = screenRow(screen, row);
            text.resize(width, ' ');
            rows += text;
        }
        expected.erase(expected.find_last_not_of(' ') + 1);
        rows.erase(rows.find_last_not_of(' ') + 1);
        check(rows == expected);
        std::size_t position = utf8 ? characterCount(line.text, line.cursor) : line.cursor;
        int offset = startColumn - 1 + static_cast<int>(position);
        check(cursorPlace(screen) == (CursorPlace{offset / width, offset % width}));
    }

    void press(int key)
    {
        AnswerLine before = line;
        EditOutcome outcome = editAnswerLine(line, key);
        check(line.text.size() <= maxAnswerLength);
        check(line.cursor <= line.text.size());
        if (utf8) check(characterBoundaryFrom(line.text, line.cursor) == line.cursor);
        check((outcome == EditOutcome::finished) == (key == enterKey));
        check((outcome == EditOutcome::userBreak) == (key == 3));
        bool wholeKey = before.unfinishedCharacter.empty() && line.unfinishedCharacter.empty();
        if (outcome == EditOutcome::bell && key != '\t' && wholeKey) {
            check(line.text == before.text && line.cursor == before.cursor);
            // Right at the end of a full line rings, and leaves insert mode as every cursor key does.
            if (key != keyRight && key != 28) check(line.insertMode == before.insertMode);
        }
        if (isCursorKey(key) && wholeKey) check(line.text == before.text && !line.insertMode);
        bool printable = key >= 32 && key < (utf8 ? 127 : 256) && key != 127;
        if (printable && wholeKey && outcome == EditOutcome::editing) {
            check(line.cursor == before.cursor + 1);
            check(line.text[line.cursor - 1] == static_cast<char>(key));
            std::size_t replaced = before.insertMode || before.cursor == before.text.size()
                                       ? 0
                                       : lengthAt(before.text, before.cursor);
            check(line.text.size() == before.text.size() + 1 - replaced);
        }
        if (outcome == EditOutcome::finished || outcome == EditOutcome::userBreak) {
            int column = 1;
            feedScreen(screen, showFinishedLine(display, line, column));
            newLine();
            return;
        }
        feedScreen(screen, redrawLine(display, line));
        checkScreen();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    int source = data[0] % 3;
    bool utf8 = (data[0] & 0x80) != 0;
    int promptLength = data[1] % width;
    data += 2;
    size -= 2;
    std::vector<int> keys = source == 0 ? directKeys(data, size) : decodedKeys(data, size, source == 2);
    Session session(promptLength, utf8);
    for (int key : keys) session.press(key);
    return 0;
}
