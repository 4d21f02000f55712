#pragma once
// Runs a built program with arguments, standard output and standard error
// captured apart, for tests of the command line and of the packaging.

#include <filesystem>
#include <string>
#include <vector>

namespace vexil {

struct ProgramRun {
    int exitStatus = -1;  // -1 when the program did not exit normally
    std::string standardOutput;
    std::string standardError;
};

// Runs `program` with `arguments` in `directory`, standard input from /dev/null.
// When `outputPath` is given, standard output goes there instead of being
// captured (for instance /dev/full).
ProgramRun runProgramWithArguments(const std::filesystem::path& program,
                                   const std::vector<std::string>& arguments,
                                   const std::filesystem::path& directory,
                                   const std::filesystem::path& outputPath = {});

// The built vexil with `arguments`.
ProgramRun runVexilWithArguments(const std::vector<std::string>& arguments,
                                 const std::filesystem::path& directory);

}  // namespace vexil
