#pragma once
// Whether the user's locale writes characters in UTF-8, which decides how
// the line editor counts characters.

namespace vexil {

// The character set of the locale named by LC_ALL, LC_CTYPE or LANG, read
// as the C library reads them; a locale that is not installed counts as the
// plain "C" one. The process's own character type settings stay "C", so
// nothing else depends on the locale. Read once, at the start of the run.
bool localeUsesUtf8();

}  // namespace vexil
