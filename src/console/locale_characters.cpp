/*
 * Briefly adopts the user's character type locale to ask its codeset.
 */
#include "console/locale_characters.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>

namespace vexil {

bool localeUsesUtf8()
{
    if (std::setlocale(LC_CTYPE, "") == nullptr) return false;
    bool utf8 = std::strcmp(::nl_langinfo(CODESET), "UTF-8") == 0;
    // Must follow the query, which reads the current locale.
    std::setlocale(LC_CTYPE, "C");
    return utf8;
}

}  // namespace vexil
