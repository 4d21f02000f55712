#pragma once
// Force-included into every clang build. The standard library's
// std::source_location needs __builtin_source_location, which clang 14 lacks;
// the older builtins give the same file and line for a default argument.

#include <version>

#if !defined(__cpp_lib_source_location)
namespace std {
struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(),
                                             unsigned line = __builtin_LINE()) noexcept
    {
        source_location where;
        where.file_ = file;
        where.line_ = line;
        return where;
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr unsigned line() const noexcept { return line_; }
    constexpr unsigned column() const noexcept { return 0; }
    constexpr const char* function_name() const noexcept { return ""; }

private:
    const char* file_ = "";
    unsigned line_ = 0;
};
}  // namespace std
#endif
