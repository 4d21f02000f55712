#pragma once
// The program's arguments. Vexil asks everything on the console; the command
// line only answers --help and --version, the way GNU tools do.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexil {

// What the arguments ask for, when it is not the interactive run.
struct CommandLineReply {
    int exitStatus = 0;
    std::string standardOutput;  // the help or version text
    std::string standardError;   // the one-line complaint about a wrong argument
};

// The reply to the arguments after the program name, or nothing when there are
// none and the interactive run should start. The first argument decides:
// --help and --version (or an unambiguous abbreviation, as getopt_long takes
// them) give their text and status 0, anything else a one-line usage message
// and status 2.
std::optional<CommandLineReply> replyToArguments(const std::vector<std::string_view>& arguments);

// replyToArguments on the process's arguments, with the reply written out.
// Returns the exit status, or nothing for the interactive run. A reply that
// cannot be written (a full disk, a closed pipe) is reported on standard error
// and gives status 1.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace vexil
