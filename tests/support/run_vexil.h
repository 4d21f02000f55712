#pragma once
// Runs the built program (or another) as a script or a user's shell would:
// standard input from a file, standard output and standard error collected,
// in a working directory of the test's own, under a time limit. The input and
// the output are kept beside that directory, so that no answer can name them
// and the directory holds only what the program made. Safe to call from
// several threads at once. (A run at a terminal is a PtySession.)

#include "support/test_files.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace vexil {

enum class ConsoleOutput {
    captured,    // collected in `ProgramRun::output`
    brokenPipe,  // a pipe whose reading end is closed before the program starts
    closed,      // descriptor 1 not open at all
};

struct RunSetup {
    std::filesystem::path directory;  // the working directory
    std::string input;                // the whole of standard input
    std::vector<std::string> arguments;
    std::vector<std::string> environment;     // "NAME=value", in place of or beside the inherited ones
    std::chrono::milliseconds limit{120000};  // killed when it runs longer
    ConsoleOutput console = ConsoleOutput::captured;
    bool inputClosed = false;          // descriptor 0 not open at all (`input` unused)
    bool errorClosed = false;          // descriptor 2 not open at all
    std::filesystem::path inputFile;   // when set, standard input is read from there instead of `input`
    std::filesystem::path outputFile;  // when set, standard output goes there (for instance /dev/full)
    std::filesystem::path errorFile;   // when set, standard error goes there
    bool errorApart = false;           // standard error in `ProgramRun::error`, not with the output
    long fileLimit = 0;                // RLIMIT_NOFILE when above 0
    long fileSizeLimit = 0;            // RLIMIT_FSIZE in bytes when above 0
    std::filesystem::path program = VEXIL_BINARY;
    // Called with the program's process id once it has started, before the
    // wait for its end (which `limit` still bounds): to signal it, or to run
    // another program beside it.
    std::function<void(pid_t)> duringRun;
};

struct ProgramRun {
    bool timedOut = false;
    int exitStatus = -1;  // -1 when it did not exit normally
    int signal = 0;       // the signal that ended it, if one did
    std::string output;   // standard output, and standard error unless it was kept apart
    std::string error;    // standard error when `errorApart`
    long readCalls = -1;  // the read system calls it made ("syscr" of /proc/<pid>/io); -1 where not known
    std::filesystem::path directory;
};

ProgramRun runProgram(const RunSetup& setup);

// The program in `directory` with `input` on standard input and `environment`
// added: the output and the errors together, as a user's terminal shows them.
ProgramRun runVexil(std::string_view input, const std::filesystem::path& directory,
                    const std::vector<std::string>& environment = {});

// The setup of a run in `directory` on the answer file of `answers`, with
// `arguments` and `environment` added; standard error apart.
RunSetup answerRun(const std::filesystem::path& directory, const std::vector<std::string>& answers,
                   const std::vector<std::string>& arguments = {}, const std::vector<std::string>& environment = {});

// The program with `arguments` and an empty standard input; standard error apart.
ProgramRun runVexilWithArguments(const std::vector<std::string>& arguments, const std::filesystem::path& directory);

}  // namespace vexil
