#pragma once
// The program's arguments. Vexil asks everything on the console; the command
// line sets the run's options (driver/run_options.h) and answers --help and
// --version, the way GNU tools do.

#include "driver/run_options.h"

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

// The arguments read: a reply in place of the run, or the run's options.
struct CommandLineChoice {
    std::optional<CommandLineReply> reply;
    RunOptions options;
};

// The choice that the arguments after the program name make. They are read
// in order, as getopt_long reads them:
//   --language=VERSION     1.0 or 3.7
//   --clock=HH:MM:SS[.CC]  every clock reading of the run
//   --save-answers=FILE    the accepted answers kept in FILE
//   -v, --verbose          what the run did, on standard error
//   --render[=WxH]         the scene rendered after a normal end
// An option's value may also be the next argument, but for --render, whose
// size is given only after "="; the last of an option counts. --help and
// --version give their text and status 0 at once. A long option may be
// abbreviated to any beginning that no other option shares; "--" ends the
// options. An operand (an argument that is not an option, or one after
// "--") is refused once the options are read, as getopt_long sets operands
// aside; an unknown or ambiguous option, and a missing or malformed value,
// at once. A refusal is a one-line usage message, the line that points to
// --help, and status 2.
CommandLineChoice readCommandLine(const std::vector<std::string_view>& arguments);

// What the process's arguments ask for, with any reply written out: the exit
// status in place of the run, or the options of the run. A reply that
// cannot be written (a full disk, a closed pipe) is reported on standard
// error and gives status 1.
struct ProcessArguments {
    std::optional<int> exitStatus;
    RunOptions options;
};
ProcessArguments answerCommandLine(int argc, char** argv);

}  // namespace vexil
