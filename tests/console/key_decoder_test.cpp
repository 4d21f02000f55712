// Bytes from a terminal or from redirected input, decoded into key codes.

#include "console/key_decoder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace {

std::vector<int> terminalKeys(std::vector<std::string> bursts)
{
    KeyInput input = scriptedKeys(std::move(bursts));
    std::vector<int> keys;
    for (int key = readTerminalKey(input); key != endOfInput; key = readTerminalKey(input)) keys.push_back(key);
    return keys;
}

struct DecodeCase {
    std::vector<std::string> bursts;  // bytes arriving together; a pause between bursts
    std::vector<int> keys;
};

// The xterm and VT100 forms of the keys that edit a line, and the forms a
// line editor must swallow whole even though no key of its own sends them.
const DecodeCase decodeCases[] = {
    {{"\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D"}, {keyUp, keyDown, keyRight, keyLeft}},
    {{"\x1bOA", "\x1bOB", "\x1bOC", "\x1bOD"}, {keyUp, keyDown, keyRight, keyLeft}},
    {{"\x1b[H", "\x1b[F", "\x1bOH", "\x1bOF"}, {keyHome, keyEnd, keyHome, keyEnd}},
    {{"\x1b[1~", "\x1b[7~", "\x1b[4~", "\x1b[8~"}, {keyHome, keyHome, keyEnd, keyEnd}},
    {{"\x1b[2~", "\x1b[3~", "\x1b[5~", "\x1b[6~"}, {keyInsert, keyDelete, keyPageUp, keyPageDown}},
    {{"\x1b[1;5D", "\x1b[1;5C", "\x1b[1;5F"}, {keyCtrlLeft, keyCtrlRight, keyCtrlEnd}},
    {{"\x1b[4;5~", "\x1b[8^", "\x1bOd", "\x1bOc"}, {keyCtrlEnd, keyCtrlEnd, keyCtrlLeft, keyCtrlRight}},
    {{"\x1bOP", "\x1bOS", "\x1b[11~", "\x1b[15~"}, {keyF1, keyF4, keyF1, keyF5}},
    {{"\x1b[17~", "\x1b[21~", "\x1b[23~", "\x1b[24~"}, {keyF6, keyF10, keyF11, keyF12}},
    {{"\x1b[[A", "\x1b[[E"}, {keyF1, keyF5}},
    // Other modifiers and unknown forms are keys without a function.
    {{"\x1b[1;2A", "\x1b[1;3D", "\x1b[1;5H", "\x1b[3;5~"}, {keyOther, keyOther, keyOther, keyOther}},
    {{"\x1b[<0;12;5M", "x"}, {keyOther, 'x'}},
    {{"\x1b[99~"}, {keyOther}},
    // Alt+x: ESC and a character together, the character's UTF-8 bytes all
    // taken; a byte that cannot continue the character is a key of its own.
    {{"\x1bx"}, {keyOther}},
    {{"\x1b\xc3\xa9x"}, {keyOther, 'x'}},
    {{"\x1b\xe2\x82\xacx"}, {keyOther, 'x'}},
    {{"\x1b\xc3x"}, {keyOther, 'x'}},
    // Several keys in one read.
    {{"\x1b[D\x1b[Dab"}, {keyLeft, keyLeft, 'a', 'b'}},
    // A lone ESC is the Esc key once no sequence follows in time.
    {{"\x1b", "a"}, {escKey, 'a'}},
    {{"\x1b"}, {escKey}},
    // No sequence goes on with a control character: an Esc followed at once
    // by one (a fast typist, a paste) is Esc, then that key.
    {{"\x1b\r", "\x1b\x03"}, {escKey, enterKey, escKey, 3}},
    {{"\x1b\n", "\x1b\x7f", "\x1b\x08"}, {escKey, '\n', escKey, backspaceKey, escKey, backspaceKey}},
    {{"\x1b\x1b", "a"}, {escKey, escKey, 'a'}},
    // Both sides of the control characters' ends: 0x00 and 0x1F, 0x7F are
    // controls; a blank, '~' and 0x80 make an Alt combination with the Esc.
    {{std::string("\x1b\0", 2), "\x1b\x1f"}, {escKey, 0, escKey, 31}},
    {{"\x1b ", "\x1b!", "\x1b~", "\x1b\x80"}, {keyOther, keyOther, keyOther, keyOther}},
    {{"\x1bO\x1f", "\x1bO "}, {keyOther, 31, keyOther}},
    {{"\x1b\x1b[D"}, {escKey, keyLeft}},
    // A sequence cut short by a pause is a key without a function, and so is
    // one cut short by a control character, which is a key of its own.
    {{"\x1b[", "A"}, {keyOther, 'A'}},
    {{"\x1b[1;", "5D"}, {keyOther, '5', 'D'}},
    {{"\x1b[1\r", "\x1bO\x03", "\x1b[[\x7f"}, {keyOther, enterKey, keyOther, 3, keyOther, backspaceKey}},
    // Single bytes: DEL is Backspace; control characters are themselves.
    {{"\x7f", "\x08", "\r", "\x03", "\x1d", "\x1c"}, {backspaceKey, backspaceKey, enterKey, 3, 29, 28}},
};

TEST(KeyDecoder, TerminalBytesBecomeKeyCodes)
{
    for (const DecodeCase& c : decodeCases) {
        std::string shown;
        for (const auto& burst : c.bursts) shown += "[" + burst.substr(burst[0] == '\x1b' ? 1 : 0) + "]";
        SCOPED_TRACE(shown);
        EXPECT_EQ(terminalKeys(c.bursts), c.keys);
    }
}

TEST(KeyDecoder, TimedReadReturnsNoKeyWhenNothingArrives)
{
    KeyInput input = scriptedKeys({});
    EXPECT_EQ(readTerminalKey(input, 0), noByte);
    EXPECT_EQ(readTerminalKey(input), endOfInput);
}

std::vector<int> redirectedKeys(std::string bytes)
{
    KeyInput input = scriptedKeys({std::move(bytes)});
    std::vector<int> keys;
    for (int key = readRedirectedKey(input); key != endOfInput; key = readRedirectedKey(input)) keys.push_back(key);
    return keys;
}

// CR and a lone LF end a line; the LF of a CR LF is skipped. Escape
// sequences mean nothing in a file: ESC is the Esc key.
TEST(KeyDecoder, RedirectedBytesAreKeysWithLineEnds)
{
    EXPECT_EQ(redirectedKeys("ab\r\ncd\nef\r\rg"),
              (std::vector<int>{'a', 'b', enterKey, 'c', 'd', enterKey, 'e', 'f', enterKey, enterKey, 'g'}));
    EXPECT_EQ(redirectedKeys("\n\n"), (std::vector<int>{enterKey, enterKey}));
    EXPECT_EQ(redirectedKeys("\r\n\n"), (std::vector<int>{enterKey, enterKey}));
    EXPECT_EQ(redirectedKeys("\x1b[A\x7f\x08\x03"),
              (std::vector<int>{escKey, '[', 'A', backspaceKey, backspaceKey, 3}));
}

TEST(KeyDecoder, PollKeyTextIsTheByteOrZeroAndScanCode)
{
    EXPECT_EQ(keyText('a'), "a");
    EXPECT_EQ(keyText(3), "\x03");
    EXPECT_EQ(keyText(keyUp), std::string("\0H", 2));
    EXPECT_EQ(keyText(keyF1), std::string("\0;", 2));
    EXPECT_EQ(keyText(keyF12), std::string("\0\x86", 2));
    EXPECT_EQ(keyText(keyCtrlEnd), std::string("\0u", 2));
}

}  // namespace

}  // namespace vexil
