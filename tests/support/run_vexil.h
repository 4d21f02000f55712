#pragma once
// Runs the built program as a user's script would: answers from a file on
// standard input, standard output captured, in a directory of its own.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vexil {

struct VexilRun {
    int exitStatus = -1;        // -1 when the program did not exit normally
    std::string output;         // everything written to standard output
    std::filesystem::path directory;
};

// A new, empty directory under the system's temporary directory.
std::filesystem::path freshDirectory(std::string_view label);

// Runs the program in `directory` with `input` as its standard input. `environment`
// entries ("NAME=value") are added to the inherited environment.
VexilRun runVexil(std::string_view input, const std::filesystem::path& directory,
                  const std::vector<std::string>& environment = {});

// The answers joined as an answer file: one answer per line, LF-ended.
std::string answerFile(const std::vector<std::string>& answers);

std::string readFile(const std::filesystem::path& path);

// The lines joined as a CR LF file, each line ended by CR LF.
std::string crLfText(const std::vector<std::string>& lines);

// The lines of a CR LF file, without their line ends; a last line without a
// line end is kept as it stands.
std::vector<std::string> crLfLines(std::string_view bytes);

}  // namespace vexil
