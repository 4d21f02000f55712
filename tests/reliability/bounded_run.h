#pragma once
// Runs the built program under a time limit, with its standard input from a
// file and its standard output collected, in a directory that holds nothing
// else: the input and the output are kept beside it, so that no answer can
// name them. Safe to call from several threads at once.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace vexil {

enum class ConsoleOutput {
    file,        // collected in `BoundedRun::output`
    brokenPipe,  // a pipe whose reading end is closed before the program starts
    closed,      // descriptor 1 not open at all
};

struct BoundedSetup {
    std::string input;
    std::filesystem::path directory;         // the program's working directory
    std::vector<std::string> environment;    // "NAME=value", added to the inherited ones
    std::chrono::milliseconds limit{20000};  // killed when it runs longer
    ConsoleOutput console = ConsoleOutput::file;
    long fileLimit = 0;                      // RLIMIT_NOFILE for the program when above 0
    long fileSizeLimit = 0;                  // RLIMIT_FSIZE in bytes when above 0
};

struct BoundedRun {
    bool timedOut = false;
    int exitStatus = -1;   // -1 when it did not exit normally
    int signal = 0;        // the signal that ended it, if one did
    std::string output;    // standard output and standard error together
};

BoundedRun runBounded(const BoundedSetup& setup);

// The regular files of `directory` and their bytes, by name.
std::vector<std::pair<std::string, std::string>> filesIn(const std::filesystem::path& directory);

}  // namespace vexil
