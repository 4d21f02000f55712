#pragma once
// libfaketime (Debian package faketime), preloaded into a program started by
// a test, stops its clock or makes it run faster.

#include <string>
#include <vector>

namespace vexil {

inline constexpr const char* fakeTimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

// The environment entries that preload the library with FAKETIME set to
// `setting` (such as "2020-01-01 12:00:00" or "+0 x200"). The sanitizer
// runtime is told not to insist on coming first, since the library is
// preloaded before it.
inline std::vector<std::string> fakeTimeEnvironment(const std::string& setting)
{
    return {std::string("LD_PRELOAD=") + fakeTimeLibrary, "FAKETIME=" + setting,
            "ASAN_OPTIONS=verify_asan_link_order=0"};
}

}  // namespace vexil
