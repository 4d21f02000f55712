#pragma once
// libfaketime (Debian package faketime), preloaded into a program started by
// a test, stops its clock or makes it run faster.

#include <filesystem>
#include <string>
#include <vector>

namespace vexil {

// The preloadable library, looked for in every multiarch directory; empty
// when the package is not installed.
std::filesystem::path fakeTimeLibrary();
bool fakeTimeInstalled();

// The environment entries that preload the library with FAKETIME set to
// `setting` (such as "2020-01-01 12:00:00" or "+0 x200"). The sanitizer
// runtime is told not to insist on coming first, since the library is
// preloaded before it.
std::vector<std::string> fakeTimeEnvironment(const std::string& setting);

}  // namespace vexil
