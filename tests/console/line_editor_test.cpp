// Editing one answer line key by key: every key's effect on the text, the
// cursor and insert mode, and the keys that ring the bell or end the line.

#include "console/key_decoder.h"
#include "console/line_editor.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace {

struct EditCase {
    const char* what;
    AnswerLine start;
    std::vector<int> keys;
    AnswerLine expected;
    EditOutcome lastOutcome = EditOutcome::editing;
};

AnswerLine at(std::string text, std::size_t cursor, bool insertMode = false)
{
    AnswerLine line;
    line.text = std::move(text);
    line.cursor = cursor;
    line.insertMode = insertMode;
    return line;
}

// A line of a UTF-8 locale, edited by whole characters.
AnswerLine utf8At(std::string text, std::size_t cursor, bool insertMode = false)
{
    AnswerLine line = at(std::move(text), cursor, insertMode);
    line.utf8 = true;
    return line;
}

// The keys of a character's bytes, one key each, as a terminal sends them.
std::vector<int> bytesOf(std::string_view text)
{
    std::vector<int> keys;
    for (char byte : text) keys.push_back(static_cast<unsigned char>(byte));
    return keys;
}

std::vector<int> operator+(std::vector<int> keys, const std::vector<int>& more)
{
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

const std::string full(255, 'a');
const std::string almostFull(250, 'a');

const EditCase editCases[] = {
    // Typed bytes: overwrite replaces, at the end it extends; insert inserts.
    {"overwrite replaces the byte under the cursor", at("abc", 1), {'X'}, at("aXc", 2)},
    {"overwrite at the end extends", at("ab", 2), {'c'}, at("abc", 3)},
    {"insert mode inserts", at("abc", 1, true), {'X', 'Y'}, at("aXYbc", 3, true)},
    {"control characters are typed bytes", at("", 0), {1, 4, 26, 31, 0}, at(std::string("\x01\x04\x1a\x1f\0", 5), 5)},
    {"bytes above 127 are typed bytes", at("", 0), {0xE9}, at("\xE9", 1)},
    {"the 256th byte is refused", at(full, 255), {'b'}, at(full, 255), EditOutcome::bell},
    {"inserting into a full line is refused", at(full, 3, true), {'b'}, at(full, 3, true), EditOutcome::bell},
    {"overwriting in a full line is taken", at(full, 0), {'b'}, at("b" + full.substr(1), 1)},

    // Backspace, Del: remove without leaving insert mode.
    {"Backspace removes the byte before the cursor", at("abc", 2, true), {backspaceKey}, at("ac", 1, true)},
    {"Backspace at 0 removes the byte at the cursor", at("abc", 0), {backspaceKey}, at("bc", 0)},
    {"Backspace on an empty line does nothing", at("", 0), {backspaceKey}, at("", 0)},
    {"Del removes the byte at the cursor", at("abc", 1, true), {keyDelete}, at("ac", 1, true)},
    {"Del at the end does nothing", at("abc", 3), {keyDelete}, at("abc", 3)},

    // Cursor keys and their control keys; all of them leave insert mode.
    {"Left", at("abc", 2, true), {keyLeft}, at("abc", 1)},
    {"Ctrl+] is Left", at("abc", 2, true), {29}, at("abc", 1)},
    {"Left stops at 0", at("abc", 0, true), {keyLeft}, at("abc", 0)},
    {"Right", at("abc", 1, true), {keyRight}, at("abc", 2)},
    {"Right at the end appends a blank", at("abc", 3, true), {28}, at("abc ", 4)},
    {"Right at the end of a full line is refused", at(full, 255), {keyRight}, at(full, 255), EditOutcome::bell},
    {"Home", at("abc", 2, true), {keyHome}, at("abc", 0)},
    {"Ctrl+K is Home", at("abc", 2), {11}, at("abc", 0)},
    {"End", at("abc", 1, true), {keyEnd}, at("abc", 3)},
    {"Ctrl+N is End", at("abc", 1), {14}, at("abc", 3)},

    // Word moves: words are letters and digits, everything else separates.
    {"Ctrl+Left from the end", at("one two3  four", 14, true), {keyCtrlLeft}, at("one two3  four", 10)},
    {"Ctrl+Left twice", at("one two3  four", 14), {keyCtrlLeft, 2}, at("one two3  four", 4)},
    {"Ctrl+Left inside a word goes to its start", at("abc def", 6), {2}, at("abc def", 4)},
    {"Ctrl+Left over punctuation", at("a.b", 2), {keyCtrlLeft}, at("a.b", 0)},
    {"Ctrl+Left before the first word goes to 0", at("  ab", 1), {keyCtrlLeft}, at("  ab", 0)},
    {"Ctrl+Right to the next word", at("one two3  four", 0, true), {keyCtrlRight}, at("one two3  four", 4)},
    {"Ctrl+Right twice", at("one two3  four", 1), {keyCtrlRight, 6}, at("one two3  four", 10)},
    {"Ctrl+Right after the last word goes to the end", at("one two", 4), {6}, at("one two", 7)},
    {"Ctrl+Right over leading separators", at("  ab", 0), {6}, at("  ab", 2)},

    // Removing the rest or everything.
    {"Ctrl+End removes from the cursor on", at("abcdef", 2, true), {keyCtrlEnd}, at("ab", 2)},
    {"Ctrl+E is Ctrl+End", at("abcdef", 4), {5}, at("abcd", 4)},
    {"Esc removes the whole text", at("abc", 2, true), {escKey}, at("", 0)},
    {"Ctrl+U is Esc", at("abc", 2), {21}, at("", 0)},

    // Insert mode switch.
    {"Ins switches insert mode on", at("abc", 1), {keyInsert}, at("abc", 1, true)},
    {"Ctrl+R switches it back off", at("abc", 1, true), {18}, at("abc", 1)},

    // Tab: blanks, typed as bytes, up to the next multiple of 8.
    {"Tab on an empty line", at("", 0), {'\t'}, at("        ", 8)},
    {"Tab from 3 to 8", at("abc", 3), {'\t'}, at("abc     ", 8)},
    {"Tab from 8 to 16", at("abcdefgh", 8), {'\t'}, at("abcdefgh        ", 16)},
    {"Tab overwrites in overwrite mode", at("abcdefghij", 2), {'\t'}, at("ab      ij", 8)},
    {"Tab inserts in insert mode", at("abc", 1, true), {'\t'}, at("a       bc", 8, true)},
    {"Tab stops at 255 bytes", at(almostFull, 250), {'\t'}, at(almostFull + "     ", 255), EditOutcome::bell},

    // Keys that change nothing, with and without the bell.
    {"Ctrl+J is ignored", at("ab", 1, true), {'\n'}, at("ab", 1, true)},
    {"Ctrl+T is ignored", at("ab", 1, true), {20}, at("ab", 1, true)},
    {"F1 and F12 are ignored", at("ab", 1, true), {keyF1, keyF12}, at("ab", 1, true)},
    {"Ctrl+G rings", at("ab", 1, true), {7}, at("ab", 1, true), EditOutcome::bell},
    {"Ctrl+L rings", at("ab", 1), {12}, at("ab", 1), EditOutcome::bell},
    {"Up rings", at("ab", 1, true), {keyUp}, at("ab", 1, true), EditOutcome::bell},
    {"Down rings", at("ab", 1), {keyDown}, at("ab", 1), EditOutcome::bell},
    {"Page Up rings", at("ab", 1), {keyPageUp}, at("ab", 1), EditOutcome::bell},
    {"Page Down rings", at("ab", 1), {keyPageDown}, at("ab", 1), EditOutcome::bell},
    {"an Alt combination rings", at("ab", 1), {keyOther}, at("ab", 1), EditOutcome::bell},

    // Ending the line.
    {"Enter finishes wherever the cursor is", at("abc", 1, true), {enterKey}, at("abc", 1), EditOutcome::finished},
    {"Ctrl+C is the break", at("abc", 1), {3}, at("abc", 1), EditOutcome::userBreak},

    // A typist's sequence: typing, moving back, inserting, overwriting again.
    {"edit a typed line",
     at("", 0),
     {'h', 'e', 'l', 'o', keyLeft, keyInsert, 'l', keyHome, 'H', keyEnd, '!'},
     at("Hello!", 6)},
};

void expectEdits(const EditCase& c)
{
    SCOPED_TRACE(c.what);
    AnswerLine line = c.start;
    EditOutcome outcome = EditOutcome::editing;
    for (int key : c.keys) outcome = editAnswerLine(line, key);
    EXPECT_EQ(line.text, c.expected.text);
    EXPECT_EQ(line.cursor, c.expected.cursor);
    EXPECT_EQ(line.insertMode, c.expected.insertMode);
    EXPECT_EQ(line.unfinishedCharacter, "");
    EXPECT_EQ(outcome, c.lastOutcome);
}

TEST(LineEditor, EveryKeyChangesTextCursorAndInsertModeAsItShould)
{
    for (const EditCase& c : editCases) expectEdits(c);
}

// The first and last byte of each class of word bytes, and the bytes just
// outside them, between two words: a word byte joins them into one word, a
// separator keeps them apart. Each is tried with both word moves.
TEST(LineEditor, WordMovesKnowTheEndsOfTheWordClasses)
{
    struct Case {
        char middle;
        bool inWord;
    };
    const Case cases[] = {
        {'A', true},  {'Z', true},  {'a', true},  {'z', true},  {'0', true},  {'9', true},
        {'@', false}, {'[', false}, {'`', false}, {'{', false}, {'/', false}, {':', false},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("ab") + c.middle + "cd";
        SCOPED_TRACE(text);
        expectEdits({"Ctrl+Right from the start", at(text, 0), {keyCtrlRight}, at(text, c.inWord ? 5 : 3)});
        expectEdits({"Ctrl+Left from the end", at(text, 5), {keyCtrlLeft}, at(text, c.inWord ? 0 : 3)});
    }
}

const std::string omega = "\xce\xa9";         // Ω, two bytes
const std::string euro = "\xe2\x82\xac";      // €, three bytes
const std::string clef = "\xf0\x9d\x84\x9e";  // 𝄞, four bytes
const std::vector<int> fiveLefts = {keyLeft, keyLeft, keyLeft, keyLeft, keyLeft};

// In a UTF-8 locale the keys act on characters, whatever their length; the
// 255 limit still counts bytes. Bytes that form no character are
// characters of their own.
const EditCase utf8Cases[] = {
    {"typed characters are taken once whole", utf8At("", 0), bytesOf(omega + "m" + euro + clef),
     utf8At(omega + "m" + euro + clef, 10)},
    {"Left goes back over a whole character", utf8At("", 0), bytesOf(omega + "mega") + fiveLefts + bytesOf("X"),
     utf8At("Xmega", 1)},
    {"Right goes over a whole character", utf8At(euro + "a", 0), {keyRight}, utf8At(euro + "a", 3)},
    {"overwriting a short character with a longer one", utf8At("abc", 1), bytesOf(euro), utf8At("a" + euro + "c", 4)},
    {"overwriting a long character with a short one", utf8At("a" + clef + "c", 1), {'b'}, utf8At("abc", 2)},
    {"inserting before a character", utf8At(omega, 0, true), bytesOf(euro), utf8At(euro + omega, 3, true)},
    {"Backspace removes the character before the cursor", utf8At("a" + euro, 4), {backspaceKey}, utf8At("a", 1)},
    {"Backspace at 0 removes the character at the cursor", utf8At(clef + "b", 0), {backspaceKey}, utf8At("b", 0)},
    {"Del removes the character at the cursor", utf8At("a" + omega + "b", 1), {keyDelete}, utf8At("ab", 1)},
    {"word moves step over characters that separate words",
     utf8At("ab" + omega + euro + "cd", 9),
     {keyCtrlLeft, keyCtrlLeft},
     utf8At("ab" + omega + euro + "cd", 0)},
    {"Ctrl+Right lands on the next word",
     utf8At("ab" + omega + euro + "cd", 0),
     {keyCtrlRight},
     utf8At("ab" + omega + euro + "cd", 7)},
    {"Tab counts characters, not bytes", utf8At(omega + omega, 4), {'\t'}, utf8At(omega + omega + "      ", 10)},
    {"a character that would pass 255 bytes is refused whole", utf8At(std::string(253, 'a'), 253), bytesOf(euro),
     utf8At(std::string(253, 'a'), 253), EditOutcome::bell},
    {"a character that fits exactly is taken", utf8At(std::string(252, 'a'), 252), bytesOf(euro),
     utf8At(std::string(252, 'a') + euro, 255)},
    {"overwriting that would grow a full line is refused", utf8At(std::string(255, 'a'), 0), bytesOf(omega),
     utf8At(std::string(255, 'a'), 0), EditOutcome::bell},
    // Bytes that form no character.
    {"a character cut short by another key keeps its bytes", utf8At("", 0),
     bytesOf("\xe2\x82"
             "a"),
     utf8At("\xe2\x82"
            "a",
            3)},
    {"a lone last byte is a character", utf8At("a", 1), bytesOf("\xa9") + std::vector<int>{keyLeft},
     utf8At("a\xa9", 1)},
    {"an overlong form is two characters", utf8At("", 0), bytesOf("\xc0\x80") + std::vector<int>{keyLeft},
     utf8At("\xc0\x80", 1)},
    {"a surrogate's bytes are characters of their own", utf8At("", 0),
     bytesOf("\xed\xa0\x80") + std::vector<int>{backspaceKey}, utf8At("\xed\xa0", 2)},
    {"a cut-short character before Enter is part of the answer", utf8At("ab", 2),
     bytesOf("\xce") + std::vector<int>{enterKey}, utf8At("ab\xce", 3), EditOutcome::finished},
    {"a cut-short character before a full line's end is refused byte by byte", utf8At(std::string(254, 'a'), 254),
     bytesOf("\xe2\x82") + std::vector<int>{keyHome}, utf8At(std::string(254, 'a') + "\xe2", 0), EditOutcome::bell},
    {"the cursor stays between characters when bytes join into one",
     utf8At("\xce"
            "x\xa9",
            2),
     {backspaceKey},
     utf8At(omega, 2)},
};

TEST(LineEditor, Utf8KeysActOnWholeCharacters)
{
    for (const EditCase& c : utf8Cases) expectEdits(c);
}

// Elsewhere a character's bytes are separate characters: the same keys
// split the Omega, as a byte-for-byte editor does.
TEST(LineEditor, OtherLocalesEditByteForByte)
{
    expectEdits(
        {"Left goes back one byte", at("", 0), bytesOf(omega + "mega") + fiveLefts + bytesOf("X"), at("\xceXmega", 2)});
}

TEST(LineEditor, EndOfInputTakesACharacterCutShort)
{
    AnswerLine line = utf8At("ab", 2);
    for (int key : bytesOf("\xe2\x82")) EXPECT_EQ(editAnswerLine(line, key), EditOutcome::editing);
    EXPECT_EQ(line.text, "ab");
    EXPECT_EQ(takeUnfinishedCharacter(line), EditOutcome::editing);
    EXPECT_EQ(line.text, "ab\xe2\x82");
    EXPECT_EQ(line.cursor, 4u);
    EXPECT_EQ(line.unfinishedCharacter, "");
}

}  // namespace

}  // namespace vexil
