#include "driver/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vexil {

namespace {

constexpr std::string_view usageLine = "Usage: vexil [--help | --version]";

constexpr std::string_view helpText =
    "Usage: vexil [--help | --version]\n"
    "Write POV-Ray scene files for a grid of tiles or an array of boxes.\n"
    "\n"
    "Vexil asks its questions on the console: first tiles (B) or box arrays (A),\n"
    "then the sizes of one tile or box, the edge radius, how many across, down\n"
    "(and deep), the gap, an object name and a file name NAME (Box when empty).\n"
    "It writes three files in the ray tracer's version-1 scene language:\n"
    "  NAME.inc  the include file: the arrangement, centred on the origin\n"
    "  NAME.dec  the declarations file: edge shapes, textures, the two variants\n"
    "  NAME.pov  the scene file: includes, camera, lights and a fixed rotation\n"
    "Render the scene with\n"
    "  povray +MV1.0 +INAME.pov\n"
    "\n"
    "To script a run, put one answer per line in a file, in the order of the\n"
    "questions (an empty line is an empty answer), and redirect it:\n"
    "  vexil < answers.txt\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Exit status is 0, also after a failure that the program reports on the\n"
    "screen; 2 for a wrong argument.\n"
    "\n"
    "Report bugs to: vexil-bugs@example.org\n";

constexpr std::string_view versionText =
    "vexil 0.1\n"
    "Scene file generator for tiles and box arrays.\n";

// getopt_long takes any unambiguous beginning of a long option; "--h" and
// "--v" are already unambiguous here.
bool abbreviates(std::string_view argument, std::string_view option)
{
    return argument.size() > 2 && option.starts_with(argument);
}

CommandLineReply refusal(std::string_view argument)
{
    std::string complaint;
    if (argument.starts_with("--"))
        complaint = "unrecognized option '" + std::string(argument) + "'";
    else if (argument.size() > 1 && argument.front() == '-')
        complaint = "invalid option -- '" + std::string(argument.substr(1, 1)) + "'";
    else
        complaint = "extra operand '" + std::string(argument) + "'";
    return CommandLineReply{2, "", "vexil: " + complaint + "; " + std::string(usageLine) + "\n"};
}

}  // namespace

std::optional<CommandLineReply> replyToArguments(const std::vector<std::string_view>& arguments)
{
    if (arguments.empty()) return std::nullopt;
    std::string_view first = arguments.front();
    if (abbreviates(first, "--help")) return CommandLineReply{0, std::string(helpText), ""};
    if (abbreviates(first, "--version")) return CommandLineReply{0, std::string(versionText), ""};
    return refusal(first);
}

std::optional<int> answerCommandLine(int argc, char** argv)
{
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::optional<CommandLineReply> reply = replyToArguments(arguments);
    if (!reply) return std::nullopt;

    std::fwrite(reply->standardError.data(), 1, reply->standardError.size(), stderr);
    std::fwrite(reply->standardOutput.data(), 1, reply->standardOutput.size(), stdout);
    // As GNU tools do: a help text lost to a full disk is a failure, not status 0.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "vexil: write error: %s\n", std::strerror(errno));
        return 1;
    }
    return reply->exitStatus;
}

}  // namespace vexil
