#pragma once
// The program's arguments. Vexil asks everything on the console; the command
// line chooses the scene language of the files and answers --help and
// --version, the way GNU tools do.

#include "language/scene_language.h"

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

// The arguments read: a reply in place of the run, or the run in a language.
struct CommandLineChoice {
    std::optional<CommandLineReply> reply;
    SceneLanguage language = SceneLanguage::version1;
};

// The choice that the arguments after the program name make. They are read
// in order: --language=VERSION (or --language VERSION) sets the language,
// 1.0 or 3.7, the last one counting; --help and --version give their text
// and status 0 at once; a long option may be abbreviated as getopt_long
// takes it; "--" ends the options. An operand (an argument that is not an
// option, or one after "--") is refused once the options are read, as
// getopt_long sets operands aside; an unknown option, and a missing, empty
// or unknown version, at once. A refusal is a one-line usage message, the
// line that points to --help, and status 2.
CommandLineChoice readCommandLine(const std::vector<std::string_view>& arguments);

// What the process's arguments ask for, with any reply written out: the exit
// status in place of the run, or the language of the run. A reply that
// cannot be written (a full disk, a closed pipe) is reported on standard
// error and gives status 1.
struct ProcessArguments {
    std::optional<int> exitStatus;
    SceneLanguage language = SceneLanguage::version1;
};
ProcessArguments answerCommandLine(int argc, char** argv);

}  // namespace vexil
