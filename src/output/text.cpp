/*
 * Builds the byte strings that output lines are made of. The functions share no state and return
 * new strings, and they work on plain byte values, so no locale plays a part.
 */
#include "output/text.h"

#include "base/fatal_error.h"

#include <cstdio>

namespace vexil {

std::string trimLeading(std::string_view text)
{
    auto first = text.find_first_not_of(' ');
    // A text of blanks only, or an empty one, gives npos, on which substr would throw.
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string charFromCode(int code)
{
    if (code < 0 || code > 255) raiseFatal("Illegal function call");
    return std::string(1, static_cast<char>(code));
}

std::string upperCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}

std::string joinText(std::string_view a, std::string_view b)
{
    if (a.size() + b.size() > maxTextLength) raiseFatal("Illegal function call");
    std::string result;
    result.reserve(a.size() + b.size());
    result.append(a).append(b);
    return result;
}

std::string visibleText(std::string_view text)
{
    std::string shown;
    for (char c : text) {
        // A plain char may be signed: without the cast, byte 0xe9 would compare as negative and be
        // escaped instead of passing through.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
            continue;
        }
        // Room for a backslash, x, two hex digits and the closing zero: byte 10 becomes \x0a.
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02x", unsigned{byte});
        shown += escape;
    }
    return shown;
}

}  // namespace vexil
