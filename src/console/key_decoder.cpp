#include "console/key_decoder.h"

#include "console/utf8_text.h"

namespace vexil {

namespace {

constexpr int deleteByte = 0x7F;

// Terminals send DEL for the Backspace key.
int keyOfByte(int byte) { return byte == deleteByte ? backspaceKey : byte; }

// No escape sequence a key sends goes on with a control character: one that
// comes inside a sequence is the next key, typed before the sequence was over.
bool isControlByte(int byte) { return (byte >= 0 && byte < 0x20) || byte == deleteByte; }

// xterm "CSI 1 ; m X": m - 1 is a bit set of Shift 1, Alt 2, Ctrl 4.
constexpr int noModifier = 1;
constexpr int ctrlModifier = 5;

int cursorKey(int final, int modifier)
{
    if (modifier == ctrlModifier) {
        switch (final) {
        case 'D': return keyCtrlLeft;
        case 'C': return keyCtrlRight;
        case 'F': return keyCtrlEnd;
        default: return keyOther;
        }
    }
    if (modifier != noModifier) return keyOther;
    switch (final) {
    case 'A': return keyUp;
    case 'B': return keyDown;
    case 'C': return keyRight;
    case 'D': return keyLeft;
    case 'H': return keyHome;
    case 'F': return keyEnd;
    case 'P': return keyF1;
    case 'Q': return keyF2;
    case 'R': return keyF3;
    case 'S': return keyF4;
    default: return keyOther;
    }
}

// "CSI n ~" (VT220 editing keys and function keys), and rxvt's Ctrl forms "CSI n ^".
int tildeKey(int number, int modifier, bool rxvtCtrl)
{
    bool isEnd = number == 4 || number == 8;
    if (rxvtCtrl || modifier == ctrlModifier) return isEnd ? keyCtrlEnd : keyOther;
    if (modifier != noModifier) return keyOther;
    switch (number) {
    case 1:
    case 7: return keyHome;
    case 2: return keyInsert;
    case 3: return keyDelete;
    case 4:
    case 8: return keyEnd;
    case 5: return keyPageUp;
    case 6: return keyPageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return keyF1 + (number - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return keyF6 + (number - 17);
    case 23: return keyF11;
    case 24: return keyF12;
    default: return keyOther;
    }
}

// After "ESC [": parameters (digits and ';') up to the final byte.
int readControlSequence(KeyInput& input)
{
    int numbers[2] = {0, 0};
    int count = 0;
    bool anyDigit = false;
    bool unknown = false;  // a form no key of ours sends
    for (int length = 0; length < 32; ++length) {
        int byte = readByte(input, escapeSequenceWaitMilliseconds);
        if (byte < 0) return keyOther;
        if (byte >= '0' && byte <= '9') {
            if (count < 2 && numbers[count] < 1000) numbers[count] = numbers[count] * 10 + (byte - '0');
            anyDigit = true;
            continue;
        }
        if (byte == ';') {
            ++count;
            continue;
        }
        if (byte == '[' && length == 0) {  // the Linux console's F1 to F5: "ESC [ [ A" to "E"
            int letter = readByte(input, escapeSequenceWaitMilliseconds);
            if (isControlByte(letter)) unreadByte(input);
            return letter >= 'A' && letter <= 'E' ? keyF1 + (letter - 'A') : keyOther;
        }
        if (byte >= 0x20 && byte < 0x40) {  // other parameter and intermediate bytes
            unknown = true;
            continue;
        }
        if (isControlByte(byte)) {
            unreadByte(input);
            return keyOther;
        }
        if (byte > 0x7E) return keyOther;
        if (unknown) return keyOther;
        int modifier = count >= 1 && numbers[1] > 0 ? numbers[1] : noModifier;
        if (byte == '~' || byte == '^') return tildeKey(anyDigit ? numbers[0] : 0, modifier, byte == '^');
        return cursorKey(byte, modifier);
    }
    return keyOther;
}

// After "ESC O": the VT100 application cursor keys and F1 to F4; rxvt's Ctrl+arrows.
int readSingleShift(KeyInput& input)
{
    int byte = readByte(input, escapeSequenceWaitMilliseconds);
    if (byte == 'd') return keyCtrlLeft;
    if (byte == 'c') return keyCtrlRight;
    if (isControlByte(byte)) {
        unreadByte(input);
        return keyOther;
    }
    return byte < 0 ? keyOther : cursorKey(byte, noModifier);
}

// Alt with a character of several UTF-8 bytes sends them all after the ESC;
// the ones that have come with the first belong to the same key.
void skipRestOfCharacter(KeyInput& input, int lead)
{
    std::string started(1, static_cast<char>(lead));
    while (started.size() < utf8LengthFromLead(static_cast<unsigned char>(lead))) {
        int byte = readByte(input, 0);
        if (byte < 0) return;
        if (!continuesCharacter(started, static_cast<unsigned char>(byte))) {
            unreadByte(input);
            return;
        }
        started += static_cast<char>(byte);
    }
}

}  // namespace

int readTerminalKey(KeyInput& input, int waitMilliseconds)
{
    int byte = readByte(input, waitMilliseconds);
    if (byte != escKey) return byte < 0 ? byte : keyOfByte(byte);
    int next = readByte(input, escapeSequenceWaitMilliseconds);
    if (next == interruptedBySignal) return next;
    if (next == noByte || next == endOfInput) return escKey;
    // A fast typist's (or a paste's) Esc, then Enter, Ctrl+C, Backspace or
    // another Esc: the Esc alone, then that key.
    if (isControlByte(next)) {
        unreadByte(input);
        return escKey;
    }
    if (next == '[') return readControlSequence(input);
    if (next == 'O') return readSingleShift(input);
    skipRestOfCharacter(input, next);
    return keyOther;  // ESC and a character: an Alt combination
}

int readRedirectedKey(KeyInput& input, int waitMilliseconds)
{
    for (;;) {
        int byte = readByte(input, waitMilliseconds);
        if (byte < 0) return byte;
        bool followsCarriageReturn = input.afterCarriageReturn;
        input.afterCarriageReturn = byte == '\r';
        if (byte == '\r' || (byte == '\n' && !followsCarriageReturn)) ++input.lineEndsTaken;
        if (byte != '\n') return keyOfByte(byte);
        if (!followsCarriageReturn) return enterKey;
    }
}

std::string keyText(int key)
{
    if (key < 256) return std::string(1, static_cast<char>(key));
    int scanCode = 0;
    switch (key) {
    case keyUp: scanCode = 72; break;
    case keyDown: scanCode = 80; break;
    case keyLeft: scanCode = 75; break;
    case keyRight: scanCode = 77; break;
    case keyHome: scanCode = 71; break;
    case keyEnd: scanCode = 79; break;
    case keyPageUp: scanCode = 73; break;
    case keyPageDown: scanCode = 81; break;
    case keyInsert: scanCode = 82; break;
    case keyDelete: scanCode = 83; break;
    case keyCtrlLeft: scanCode = 115; break;
    case keyCtrlRight: scanCode = 116; break;
    case keyCtrlEnd: scanCode = 117; break;
    case keyF11: scanCode = 133; break;
    case keyF12: scanCode = 134; break;
    default:
        if (key >= keyF1 && key <= keyF10) scanCode = 59 + (key - keyF1);
        break;
    }
    return std::string{'\0', static_cast<char>(scanCode)};
}

}  // namespace vexil
