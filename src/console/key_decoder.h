#pragma once
// Key presses as key codes. Codes 0 to 255 are keys with that character,
// control characters included (Enter is 13, Esc 27, Ctrl+C 3); the keys
// without a character have codes from 1000 up.

#include "console/key_input.h"

#include <string>

namespace vexil {

enum KeyCode : int {
    keyUp = 1000,
    keyDown,
    keyLeft,
    keyRight,
    keyHome,
    keyEnd,
    keyPageUp,
    keyPageDown,
    keyInsert,
    keyDelete,
    keyCtrlLeft,
    keyCtrlRight,
    keyCtrlEnd,
    keyF1,
    keyF2,
    keyF3,
    keyF4,
    keyF5,
    keyF6,
    keyF7,
    keyF8,
    keyF9,
    keyF10,
    keyF11,
    keyF12,
    keyOther,  // any other key without a character: Alt combinations, unknown sequences
};

// The code of the control key with `letter` (@, A to Z, [, \, ], ^ or _):
// ctrl('C') is 3, Ctrl+C.
constexpr int ctrl(char letter) { return letter & 0x1F; }

inline constexpr int backspaceKey = ctrl('H');
inline constexpr int enterKey = ctrl('M');
inline constexpr int escKey = ctrl('[');
// At a terminal the key stops the job (console/terminal.h), as outside raw mode.
inline constexpr int stopKey = ctrl('Z');

// How long the bytes after an ESC may take to be part of its sequence. A
// lone ESC is the Esc key once this wait has passed without another byte.
inline constexpr int escapeSequenceWaitMilliseconds = 100;

// The next key from a terminal, decoding its escape sequences (the xterm and
// VT100 forms). An ESC followed by a control character is the Esc key, and
// the control character the next key. Waits at most `waitMilliseconds` for the key's first byte:
// noByte when none came, endOfInput when the terminal is gone,
// interruptedBySignal once an ending signal came.
int readTerminalKey(KeyInput& input, int waitMilliseconds = waitForever);

// The next key from redirected input: every byte is the key of that byte.
// A LF finishes a line like a CR, except right after a CR, where it is
// skipped, so that files with CR LF and with LF line ends both give one
// answer a line; each line end taken is counted in lineEndsTaken, the one
// count of the input's lines. Waits at most `waitMilliseconds`, as
// readTerminalKey does.
int readRedirectedKey(KeyInput& input, int waitMilliseconds = waitForever);

// What pollKey returns for a key: the byte of a key with a character, a zero
// byte and the key's PC scan code for one without.
std::string keyText(int key);

}  // namespace vexil
