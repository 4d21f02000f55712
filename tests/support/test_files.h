#pragma once
// Scratch directories and the bytes of files, for the tests that write real
// files or run the built program.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexil {

// A new, empty directory for one test. All of them lie in one directory of
// the test process under the system's temporary directory, which is removed
// with everything in it when the tests of the process have run (kept when
// VEXIL_KEEP_TEST_FILES is set, to look at what a failing test left).
std::filesystem::path freshDirectory(std::string_view label);

// The bytes of a regular file; a test fails when there is none at `path`.
std::string readFile(const std::filesystem::path& path);

// Every byte that can be read from `descriptor` (a pipe's reading end, once
// no writer holds the other), up to its end; the descriptor is closed then.
std::string readToEnd(int descriptor);

// The regular files of `directory` and their bytes, sorted by name.
std::vector<std::pair<std::string, std::string>> filesIn(const std::filesystem::path& directory);

// The answers joined as an answer file: one answer per line, LF-ended.
std::string answerFile(const std::vector<std::string>& answers);

// The lines joined as a CR LF file, each line ended by CR LF.
std::string crLfText(const std::vector<std::string>& lines);

// The lines of a CR LF file, without their line ends; a last line without a
// line end is kept as it stands.
std::vector<std::string> crLfLines(std::string_view bytes);

}  // namespace vexil
