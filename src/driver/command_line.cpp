/*
 * Turns the program's arguments into run options or into a finished reply, and prints that reply.
 * readCommandLine does the deciding without any output: it walks the arguments once from left to
 * right, finds each long option in one table, hands values to takeValue, and stops at the first
 * argument that calls for a reply. answerCommandLine wraps it for the real process, writing the
 * reply to the two standard streams and turning it into an exit status. Options collected before a
 * reply are returned along with it. Refusals are built by usageError, which fixes their wording
 * and status 2.
 */
#include "driver/command_line.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <variant>

namespace vexil {

namespace {

// The same words open helpText, so the two have to change together. There is no newline here
// because usageError places this text inside a longer message.
constexpr std::string_view usageLine = "Usage: vexil [OPTION]...";

// The option list in this text is written by hand and not built from longOptions, so a new or
// renamed option has to be entered in both places. The accepted forms of --clock, --language and
// --render are also repeated in the messages of takeValue.
constexpr std::string_view helpText =
    "Usage: vexil [OPTION]...\n"
    "Write POV-Ray scene files for a grid of tiles or an array of boxes.\n"
    "\n"
    "Vexil asks its questions on the console: first tiles (B) or box arrays (A),\n"
    "then the sizes of one tile or box, the edge radius, how many across, down\n"
    "(and deep), the gap, an object name and a file name NAME (Box when empty).\n"
    "It writes three files in the ray tracer's version-1 scene language:\n"
    "  NAME.inc  the include file: the arrangement, centred on the origin\n"
    "  NAME.dec  the declarations file: edge shapes, textures, the two variants\n"
    "  NAME.pov  the scene file: includes, camera, lights and a fixed rotation\n"
    "\n"
    "Options:\n"
    "      --render[=WIDTHxHEIGHT]  after the files, render the scene with povray\n"
    "                          into NAME.png beside it (at povray's own size\n"
    "                          unless one is given, such as --render=640x480)\n"
    "      --save-answers=FILE  keep the accepted answers in FILE, one a line;\n"
    "                          vexil < FILE asks nothing and writes the same files\n"
    "      --clock=HH:MM:SS[.CC]  draw the random textures as if the clock read\n"
    "                          this time of day, so that a run can be repeated\n"
    "  -v, --verbose           after the run, name each file written with its\n"
    "                          size, the clock readings of the random textures\n"
    "                          and the povray command that renders the scene\n"
    "      --language=VERSION  write the files in scene language VERSION:\n"
    "                          1.0 (the default) or 3.7\n"
    "      --help              display this help and exit\n"
    "      --version           output version information and exit\n"
    "The value of an option may also be the next argument (--clock 08:00:00),\n"
    "but for --render. A long option may be shortened to any beginning that\n"
    "names it alone (--lang=3.7, --save); -- ends the options, and any other\n"
    "argument is refused.\n"
    "\n"
    "Render the version-1 scene by hand with\n"
    "  povray +MV1.0 -D -GW +INAME.pov\n"
    "-D shows no picture while it is drawn (without a display the ray tracer\n"
    "would draw it on the terminal), -GW leaves out the warnings that the\n"
    "version-1 language draws. The same settings in a file of the ray tracer's,\n"
    "vexil.ini (among the examples in /usr/share/doc/vexil/examples, or in\n"
    "examples/ of a source tree):\n"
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
    "Editing an answer: Left, Right, Home, End move the cursor, Ctrl+Left and\n"
    "Ctrl+Right by words; Backspace and Del remove a character, Ctrl+End the\n"
    "rest of the line, Esc the whole line; Ins switches between overwriting and\n"
    "inserting; Tab puts in blanks to the next multiple of eight; Enter ends the\n"
    "answer; Ctrl+C ends the run (*Break*).\n"
    "\n"
    "Exit status:\n"
    " 0  the files are written (and rendered, with --render)\n"
    " 1  a failure, reported on the screen (and on standard error when standard\n"
    "    output is not a terminal); the files written but standard output could\n"
    "    not take the transcript; a render that failed or found no povray; or a\n"
    "    help text that cannot be written\n"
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

enum class OptionName { clock, help, language, render, saveAnswers, verbose, version };
// readCommandLine compares only against none, to refuse "--help=x". A missing value for --render
// is settled by a branch of its own, so another option marked optional would need such a branch
// too; without it the next argument would be taken as its value.
enum class OptionValue { none, required, optional };

struct LongOption {
    // Without the leading dashes, because the lookup compares it with the argument after its "--"
    // is cut off; the messages put the dashes back.
    std::string_view name;
    OptionName option;
    OptionValue value;
};

// In the order getopt_long names them when an abbreviation is ambiguous.
constexpr LongOption longOptions[] = {
    {"clock", OptionName::clock, OptionValue::required},
    {"help", OptionName::help, OptionValue::none},
    {"language", OptionName::language, OptionValue::required},
    {"render", OptionName::render, OptionValue::optional},
    {"save-answers", OptionName::saveAnswers, OptionValue::required},
    {"verbose", OptionName::verbose, OptionValue::none},
    {"version", OptionName::version, OptionValue::none},
};

// The one short option.
constexpr char verboseLetter = 'v';

// A picture's side, as the ray tracer takes it.
constexpr int largestPictureSide = 65535;

// Makes the reply for a refused argument: nothing for standard output, two lines for standard
// error. The complaint comes without a full stop or newline, since the usage line follows it, as
// in "vexil: extra operand 'x'; Usage: vexil [OPTION]...".
CommandLineReply usageError(std::string_view complaint)
{
    return CommandLineReply{2, "",
                            "vexil: " + std::string(complaint) + "; " + std::string(usageLine) + "\n" +
                                "Try 'vexil --help' for more information.\n"};
}

// Callers pass the name from the table, not the one typed, so an abbreviation is reported in full:
// "--rend=0x5" gives "invalid argument '0x5' for '--render' (WIDTHxHEIGHT, such as 640x480)".
CommandLineReply invalidValue(std::string_view value, std::string_view option, std::string_view expected)
{
    return usageError("invalid argument '" + std::string(value) + "' for '--" + std::string(option) + "' (" +
                      std::string(expected) + ")");
}

// The long option that `name` names: itself, or the one option it begins,
// as getopt_long takes it. `argument` is the whole argument, for the message.
std::variant<const LongOption*, CommandLineReply> longOptionNamed(std::string_view name, std::string_view argument)
{
    // Holds pointers into longOptions, which lasts for the whole run, so the pointer returned
    // stays valid after this list is gone.
    std::vector<const LongOption*> beginning;
    for (const LongOption& option : longOptions) {
        // A full name wins at once, even if it were also the beginning of a longer option's name.
        // At present no name in the table begins another.
        if (option.name == name) return &option;
        if (option.name.starts_with(name)) beginning.push_back(&option);
    }
    // "--vers" begins only version and is taken; "--ver" begins verbose and version and goes on to
    // the ambiguity message. An empty name, as in "--=5", begins every entry and so is ambiguous
    // as well.
    if (beginning.size() == 1) return beginning.front();
    if (beginning.empty()) return usageError("unrecognized option '" + std::string(argument) + "'");
    std::string complaint = "option '" + std::string(argument) + "' is ambiguous; possibilities:";
    for (const LongOption* option : beginning) complaint += " '--" + std::string(option->name) + "'";
    return usageError(complaint);
}

// "640x480": two whole numbers of 1 to largestPictureSide.
std::optional<PictureSize> pictureSizeNamed(std::string_view text)
{
    // Splits at the first x of either case. In "640x480x2" the second part is therefore "480x2",
    // which the check for leftover characters refuses.
    const std::size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) return std::nullopt;
    auto side = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        // from_chars skips no blanks and reports a number too large for int as an error, so
        // "99999999999" is refused here and does not wrap around.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The end pointer must reach the last digit, or "480px" would pass as 480. The test for
        // empty text stands before digits[0] is read. Leading zeros are accepted: "0640" is 640.
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || digits[0] == '-' ||
            digits[0] == '+' || value < 1 || value > largestPictureSide)
            return std::nullopt;
        return value;
    };
    std::optional<int> width = side(text.substr(0, cross)), height = side(text.substr(cross + 1));
    // Both sides must be good; one bad side refuses the whole size, so no half-set picture size
    // reaches the options.
    if (!width || !height) return std::nullopt;
    return PictureSize{*width, *height};
}

// Sets the option from its value; a reply when the value is refused.
std::optional<CommandLineReply> takeValue(RunOptions& options, const LongOption& option, std::string_view value)
{
    switch (option.option) {
    case OptionName::language:
        if (std::optional<SceneLanguage> language = sceneLanguageNamed(value)) {
            options.language = *language;
            return std::nullopt;
        }
        return invalidValue(value, option.name, "1.0 or 3.7");
    case OptionName::clock:
        if (std::optional<TimeOfDay> time = timeOfDayNamed(value)) {
            options.clock = *time;
            return std::nullopt;
        }
        return invalidValue(value, option.name, "HH:MM:SS or HH:MM:SS.CC, from 00:00:00 to 23:59:59.99");
    case OptionName::saveAnswers:
        // "--save-answers=" arrives here with an empty value and is refused before the option is
        // set.
        if (value.empty()) return invalidValue(value, option.name, "a file name");
        options.answersFile = value;
        return std::nullopt;
    // Reached only for "--render=...", since the caller handles the bare form itself. An empty
    // size, "--render=", has no x in it and is refused.
    case OptionName::render:
        if (std::optional<PictureSize> size = pictureSizeNamed(value)) {
            options.render = *size;
            return std::nullopt;
        }
        return invalidValue(value, option.name, "WIDTHxHEIGHT, such as 640x480");
    // Help, version and verbose take no value and are dealt with by the caller before it gets
    // here. A new option that takes a value needs a case above, or its value would be dropped
    // without a message.
    default: return std::nullopt;
    }
}

}  // namespace

CommandLineChoice readCommandLine(const std::vector<std::string_view>& arguments)
{
    CommandLineChoice choice;
    // An alias into choice, so what the loop sets is already in the choice returned at the end.
    RunOptions& options = choice.options;
    // Copies the options as they stand at the refusal, so a caller still sees those read before
    // the bad argument.
    auto refused = [&](CommandLineReply reply) { return CommandLineChoice{std::move(reply), options}; };
    // The program takes no operand. As getopt_long sets operands aside, the
    // first one is refused once the options are read, so that an option
    // after it still counts ("vexil x --help" shows the help).
    std::optional<std::string_view> operand;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        // "--" ends the options; what follows it is operands.
        if (argument == "--") {
            // Only the first operand is kept, as it is the one the message names. In "vexil -- -v"
            // that is "-v", no longer an option; a "--" with nothing after it is accepted.
            if (!operand && at + 1 < arguments.size()) operand = arguments[at + 1];
            break;
        }
        // The length is tested first, so front() is not called on an empty argument. An empty
        // argument and a lone "-" both count as operands.
        if (argument.size() < 2 || argument.front() != '-') {
            if (!operand) operand = argument;
            continue;
        }
        // Short options, which may stand together: "-v", "-vv".
        if (!argument.starts_with("--")) {
            // Letters are taken one by one, so "-vx" is refused for its x, with verbose already
            // set in the options returned.
            for (char letter : argument.substr(1)) {
                if (letter != verboseLetter)
                    return refused(usageError("invalid option -- '" + std::string(1, letter) + "'"));
                options.verbose = true;
            }
            continue;
        }

        // "--name", "--name=value", or "--name" with the value in the next argument.
        const std::size_t equals = argument.find('=');
        // The equals sign is counted from the start of the argument, dashes included: in
        // "--render=640x480" it is at 8, and 8 - 2 gives the six letters of "render". Without one,
        // npos takes the rest of the argument.
        const std::string_view name = argument.substr(2, equals == std::string_view::npos ? argument.npos : equals - 2);
        auto named = longOptionNamed(name, argument);
        if (auto* reply = std::get_if<CommandLineReply>(&named)) return refused(std::move(*reply));
        const LongOption& option = *std::get<const LongOption*>(named);
        const std::string fullName = "--" + std::string(option.name);
        // Has to stand before the branches for help, version and verbose, which would otherwise
        // ignore the value in "--help=x".
        if (option.value == OptionValue::none && equals != std::string_view::npos)
            return refused(usageError("option '" + fullName + "' doesn't allow an argument"));
        // Returns at once, so later arguments are not looked at and an operand already set aside
        // is not complained about. A wrong option before --help has been refused by then.
        if (option.option == OptionName::help) return {CommandLineReply{0, std::string(helpText), ""}, options};
        if (option.option == OptionName::version) return {CommandLineReply{0, std::string(versionText), ""}, options};
        if (option.option == OptionName::verbose) {
            options.verbose = true;
            continue;
        }
        // The next argument is left alone here: in "--render 640x480" the size becomes an operand
        // and is refused after the loop.
        if (option.option == OptionName::render && equals == std::string_view::npos) {
            options.render = PictureSize{};
            continue;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (at + 1 < arguments.size()) {
            // Stepping the index keeps the loop from reading the value again as an option.
            // Whatever stands next is taken, even if it begins with dashes: "--clock --help" tries
            // "--help" as a time of day.
            value = arguments[++at];
        } else {
            return refused(usageError("option '" + fullName + "' requires an argument"));
        }
        if (std::optional<CommandLineReply> reply = takeValue(options, option, value))
            return refused(std::move(*reply));
    }
    if (operand) return refused(usageError("extra operand '" + std::string(*operand) + "'"));
    return choice;
}

// A choice without a reply gives no exit status, which tells the caller to go on with the run. The
// program name in argv[0] is skipped, so argc must be at least 1.
ProcessArguments answerCommandLine(int argc, char** argv)
{
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    CommandLineChoice choice = readCommandLine(arguments);
    if (!choice.reply) return {std::nullopt, choice.options};
    const CommandLineReply& reply = *choice.reply;

    std::fwrite(reply.standardError.data(), 1, reply.standardError.size(), stderr);
    // The text may still sit in the stream's buffer after this call. The flush below forces it out
    // while a failure can still change the exit status, and ferror also catches a write that
    // failed earlier.
    std::fwrite(reply.standardOutput.data(), 1, reply.standardOutput.size(), stdout);
    // As GNU tools do: a help text lost to a full disk is a failure, not status 0.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "vexil: write error: %s\n", std::strerror(errno));
        return {1, choice.options};
    }
    return {reply.exitStatus, choice.options};
}

}  // namespace vexil
