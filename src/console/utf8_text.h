#pragma once
// A byte string read as UTF-8 characters, for editing and showing an answer
// in a UTF-8 locale, and whether the user's locale is one. Every byte that
// is not part of a well-formed character (a stray continuation byte, a
// character cut short, an overlong form, a surrogate) counts as a character
// of its own, so that no byte of the text is ever lost or hidden in a
// neighbour.

#include <cstddef>
#include <string_view>

namespace vexil {

// Whether the user's locale writes characters in UTF-8, which decides how
// the line editor counts characters: the character set of the locale named
// by LC_ALL, LC_CTYPE or LANG, read as the C library reads them; a locale
// that is not installed counts as the plain "C" one. The process's own
// character type settings stay "C", so nothing else depends on the locale.
// Read once, at the start of the run.
bool localeUsesUtf8();

// How many bytes the character that `lead` starts has: 2 to 4 for a lead
// byte of a well-formed character, 1 for any other byte.
std::size_t utf8LengthFromLead(unsigned char lead);

// Whether `next` may follow `started`, the first bytes (at least one, fewer
// than the whole) of a well-formed character.
bool continuesCharacter(std::string_view started, unsigned char next);

// The length in bytes of the character that starts at `at` (before the end).
std::size_t characterLength(std::string_view text, std::size_t at);

// The start of the character that holds the byte before `at` (at > 0).
std::size_t characterStartBefore(std::string_view text, std::size_t at);

// `at` when a character starts there, else the end of the character that
// holds it.
std::size_t characterBoundaryFrom(std::string_view text, std::size_t at);

// How many characters start before `at`.
std::size_t characterCount(std::string_view text, std::size_t at);

// Whether a well-formed character of several bytes surely takes exactly one
// column on a terminal. Marks that combine with the character before them,
// the invisible formatting characters and the C1 controls take none, the
// wide East Asian characters and emoji two, private use characters what the
// font gives. A table of ranges holds these, generously: where marks and
// letters interleave (Myanmar, the Brahmic scripts outside the plane of
// Latin) the whole range is in it. Characters not yet assigned in Unicode are
// taken to take one column.
bool takesOneColumn(std::string_view character);

}  // namespace vexil
