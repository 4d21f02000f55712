#pragma once
// A shell script named povray, put first on PATH in place of the ray tracer,
// for the tests of what the program asks of it: the arguments it is given,
// and how it is ended.

#include <filesystem>
#include <string>
#include <vector>

namespace vexil {

// Writes `body` as the script `directory`/povray (made executable) and
// returns the PATH entry that finds it first. The script finds its own
// files as "$0.argv", "$0.pid" and the like.
std::string standInRayTracer(const std::filesystem::path& directory, const std::string& body);

// A body that writes its arguments to "$0.argv", each ended by a NUL byte.
inline const std::string recordingArguments = "printf '%s\\0' \"$@\" > \"$0.argv\"\n";

// The arguments that the stand-in in `directory` wrote.
std::vector<std::string> standInArguments(const std::filesystem::path& directory);

}  // namespace vexil
