#include "base/fatal_error.h"

#include <cstdint>
#include <cstdio>

namespace vexil {

std::string failureLocation(std::string_view file, unsigned line)
{
    // Only the file's own name counts, so the address does not depend on
    // where the source tree was checked out.
    auto slash = file.find_last_of('/');
    if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
    std::uint32_t hash = 2166136261u;  // FNV-1a over the name
    for (char c : file) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char text[10];
    std::snprintf(text, sizeof text, "%04X:%04X", unsigned(hash >> 16) & 0xFFFFu, line & 0xFFFFu);
    return text;
}

void raiseFatal(std::string_view message, std::source_location where)
{
    throw FatalError{std::string(message), failureLocation(where.file_name(), where.line())};
}

void raiseFileFatal(std::string_view message, std::string_view fileName, std::source_location where)
{
    throw FatalError{std::string(message), failureLocation(where.file_name(), where.line()), std::string(fileName)};
}

}  // namespace vexil
