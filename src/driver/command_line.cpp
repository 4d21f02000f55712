#include "driver/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vexil {

namespace {

constexpr std::string_view usageLine = "Usage: vexil [--language=VERSION] [--help | --version]";

constexpr std::string_view helpText =
    "Usage: vexil [--language=VERSION] [--help | --version]\n"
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
    "  povray +MV1.0 -D -GW +INAME.pov\n"
    "-D shows no picture while it is drawn (without a display the ray tracer\n"
    "would draw it on the terminal), -GW leaves out the warnings that the\n"
    "version-1 language draws. The same settings in a file of the ray tracer's,\n"
    "vexil.ini (among the examples in /usr/share/doc/vexil/examples):\n"
    "  Version=1.0\n"
    "  Display=off\n"
    "  Warning_Console=off\n"
    "and then: povray vexil.ini +INAME.pov\n"
    "\n"
    "With --language=3.7 the same scene is written in POV-Ray 3.7's language,\n"
    "which renders without warnings by plain\n"
    "  povray -D +INAME.pov\n"
    "and whose objects go into a scene of one's own:\n"
    "  #include \"NAME.dec\"\n"
    "  object { #include \"NAME.inc\" }\n"
    "\n"
    "At a terminal Ctrl+Z stops the program, also while an answer is typed;\n"
    "after fg the prompt and the answer typed so far are drawn again.\n"
    "\n"
    "After the run a line on standard error warns of answers that make no\n"
    "picture: an object name the ray tracer cannot use, a box kind other than\n"
    "R, F, B and Q, a count below 1, sizes that put the camera on the point it\n"
    "looks at. The files are written all the same.\n"
    "\n"
    "To script a run, put one answer per line in a file, in the order of the\n"
    "questions (an empty line is an empty answer), and redirect it:\n"
    "  vexil < answers.txt\n"
    "Each answer refused is named on standard error with its line, such as\n"
    "  vexil: standard input line 4: Round Edge Radius of Tile: \"x\": Redo from start\n"
    "\n"
    "      --language=VERSION  write the files in scene language VERSION:\n"
    "                          1.0 (the default) or 3.7\n"
    "      --help              display this help and exit\n"
    "      --version           output version information and exit\n"
    "A long option may be shortened to any beginning that names it alone\n"
    "(--lang=3.7); any other argument is refused.\n"
    "\n"
    "Exit status:\n"
    " 0  the files are written\n"
    " 1  a failure, reported on the screen (and on standard error when standard\n"
    "    output is not a terminal); or the files are written but standard output\n"
    "    could not take the transcript; or a help text that cannot be written\n"
    " 2  a wrong argument\n"
    " 130  the run ended by Ctrl+C (*Break*); ended by a signal, it ends by\n"
    "      that signal once the files are closed\n"
    "\n"
    "Report bugs to: vexil-bugs@example.org\n";

constexpr std::string_view versionText =
    "vexil 0.1\n"
    "Copyright (C) 2026 the Vexil authors.\n"
    "License MIT <https://opensource.org/license/mit>: you are free to change and\n"
    "redistribute it. There is NO WARRANTY, to the extent permitted by law.\n";

// getopt_long takes any unambiguous beginning of a long option; "--h" and
// "--v" are already unambiguous here.
bool abbreviates(std::string_view argument, std::string_view option)
{
    return argument.size() > 2 && option.starts_with(argument);
}

CommandLineReply usageError(std::string_view complaint)
{
    return CommandLineReply{2, "",
                            "vexil: " + std::string(complaint) + "; " + std::string(usageLine) + "\n" +
                                "Try 'vexil --help' for more information.\n"};
}

CommandLineReply refusal(std::string_view option)
{
    if (option.starts_with("--")) return usageError("unrecognized option '" + std::string(option) + "'");
    return usageError("invalid option -- '" + std::string(option.substr(1, 1)) + "'");
}

}  // namespace

CommandLineChoice readCommandLine(const std::vector<std::string_view>& arguments)
{
    CommandLineChoice choice;
    // The program takes no operand. As getopt_long sets operands aside, the
    // first one is refused once the options are read, so that an option
    // after it still counts ("vexil x --help" shows the help).
    std::optional<std::string_view> operand;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        // "--" ends the options; what follows it is operands.
        if (argument == "--") {
            if (!operand && at + 1 < arguments.size()) operand = arguments[at + 1];
            break;
        }
        if (argument.size() < 2 || argument.front() != '-') {
            if (!operand) operand = argument;
            continue;
        }
        if (abbreviates(argument, "--help")) return {CommandLineReply{0, std::string(helpText), ""}, choice.language};
        if (abbreviates(argument, "--version"))
            return {CommandLineReply{0, std::string(versionText), ""}, choice.language};

        // "--language=3.7", or "--language" with the value in the next argument.
        const std::size_t equals = argument.find('=');
        if (!abbreviates(argument.substr(0, equals), "--language")) return {refusal(argument), choice.language};
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (at + 1 < arguments.size()) {
            value = arguments[++at];
        } else {
            return {usageError("option '--language' requires an argument"), choice.language};
        }
        std::optional<SceneLanguage> language = sceneLanguageNamed(value);
        if (!language)
            return {usageError("invalid argument '" + std::string(value) + "' for '--language' (1.0 or 3.7)"),
                    choice.language};
        choice.language = *language;
    }
    if (operand) return {usageError("extra operand '" + std::string(*operand) + "'"), choice.language};
    return choice;
}

ProcessArguments answerCommandLine(int argc, char** argv)
{
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    CommandLineChoice choice = readCommandLine(arguments);
    if (!choice.reply) return {std::nullopt, choice.language};
    const CommandLineReply& reply = *choice.reply;

    std::fwrite(reply.standardError.data(), 1, reply.standardError.size(), stderr);
    std::fwrite(reply.standardOutput.data(), 1, reply.standardOutput.size(), stdout);
    // As GNU tools do: a help text lost to a full disk is a failure, not status 0.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "vexil: write error: %s\n", std::strerror(errno));
        return {1, choice.language};
    }
    return {reply.exitStatus, choice.language};
}

}  // namespace vexil
