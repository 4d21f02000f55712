// The command line of the built program: --help and --version answer on
// standard output with status 0, every other argument is refused on standard
// error with status 2, and neither starts the dialogue; "--" ends the options.
#include "driver/command_line.h"
#include "support/run_vexil.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <sstream>
#include <string_view>
#include <tuple>

#include <getopt.h>
#include <gtest/gtest.h>

namespace vexil {

namespace {

// Splits at each '\n' and drops it, so "a\nb\n" gives two lines, with no empty one after the last
// newline. An empty text gives an empty vector, which is why callers check it before they take
// front() or an index.
std::vector<std::string> textLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A default-constructed directory_iterator is the end iterator, so the two are equal just when the
// directory has no entry, hidden files included. A directory that doesn't exist throws instead of
// counting as empty.
bool directoryIsEmpty(const std::filesystem::path& directory)
{
    return std::filesystem::directory_iterator(directory) == std::filesystem::directory_iterator();
}

TEST(CommandLineHelp, DescribesTheProgramOnStandardOutput)
{
    auto directory = freshDirectory("help");
    ProgramRun run = runVexilWithArguments({"--help"}, directory);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.error, "");
    // An assertion and not an expectation: front() and back() below are undefined on an empty
    // output, so the test has to stop here.
    ASSERT_FALSE(run.output.empty());
    EXPECT_EQ(textLines(run.output).front(), "Usage: vexil [OPTION]...");
    // Each part may stand anywhere in the text, so the help can be reordered or reworded around
    // them. The spaces in " 130 " keep the status from matching inside a longer number.
    for (const char* part : {"NAME.inc",
                             "NAME.dec",
                             "NAME.pov",
                             "on the console",
                             "vexil < ",
                             "povray +MV1.0 -D -GW +INAME.pov",
                             "--language=VERSION",
                             "--language=3.7",
                             "povray -D +INAME.pov",
                             "Version=1.0",
                             "Display=off",
                             "povray vexil.ini +INAME.pov",
                             "--version",
                             "Exit status:",
                             " 130 ",
                             "Report bugs to: ",
                             "--render[=WIDTHxHEIGHT]",
                             "NAME.png",
                             "--save-answers=FILE",
                             "vexil < FILE",
                             "--clock=HH:MM:SS[.CC]",
                             "-v, --verbose",
                             "/usr/share/doc/vexil/examples",
                             "examples/ of a source tree",
                             "Tab",
                             "Ins",
                             "Esc",
                             "Ctrl+End",
                             "Ctrl+Left",
                             "Backspace",
                             "Del",
                             "Home",
                             "End",
                             "Ctrl+C"})
        EXPECT_NE(run.output.find(part), std::string::npos) << part;
    // Checked on the raw output, because textLines gives the same lines with or without a last
    // newline.
    EXPECT_EQ(run.output.back(), '\n');
    // GNU help texts fit a terminal of 80 columns.
    for (const auto& line : textLines(run.output)) EXPECT_LE(line.size(), 79u) << line;
    EXPECT_TRUE(directoryIsEmpty(directory));
}

// The GNU form: the version line, the copyright line, the licence in one or two lines.
TEST(CommandLineVersion, NamesTheProgramItsVersionCopyrightAndLicence)
{
    auto directory = freshDirectory("version");
    ProgramRun run = runVexilWithArguments({"--version"}, directory);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.error, "");
    auto lines = textLines(run.output);
    // Both bounds are assertions: the lower one guards the indexes 0 to 2 below, and the upper one
    // leaves room for a licence of one or two lines but no more.
    ASSERT_GE(lines.size(), 3u) << run.output;
    ASSERT_LE(lines.size(), 4u) << run.output;
    EXPECT_EQ(lines[0], "vexil 0.1");
    // regex_match has to cover the whole line, so text after the full stop fails it. Years from
    // 2000 to 2099 pass, and a new year needs no change here.
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("Copyright \\(C\\) 20[0-9]{2} the Vexil authors\\.")))
        << lines[1];
    EXPECT_NE(lines[2].find("License MIT"), std::string::npos) << lines[2];
    for (const auto& line : lines) EXPECT_LE(line.size(), 79u) << line;
    EXPECT_TRUE(directoryIsEmpty(directory));
}

// Abbreviations are taken as getopt_long takes them; the first of --help and
// --version decides, also after an operand, which getopt_long sets aside.
TEST(CommandLineAnswers, AbbreviationsAndLaterArgumentsGiveTheSameTexts)
{
    auto directory = freshDirectory("abbreviations");
    // The expected texts are the program's own answers to the two plain options. Their content is
    // checked in the two tests above; this one only asks that other spellings give the same bytes.
    std::string help = runVexilWithArguments({"--help"}, directory).output;
    std::string version = runVexilWithArguments({"--version"}, directory).output;
    struct Case {
        std::vector<std::string> arguments;
        // Refers to one of the two strings above, which therefore have to outlive the table.
        const std::string& expected;
    };
    // The last rows pin the order of reading: "--bogus" after "--version" is never reached, while
    // "floor" and "-" are set aside and do not stop the option behind them from answering.
    const Case cases[] = {
        {{"--h"}, help},
        {{"--hel"}, help},
        {{"--vers"}, version},
        {{"--versi"}, version},
        {{"--help", "--version"}, help},
        {{"--version", "--bogus"}, version},
        {{"--language=3.7", "--help"}, help},
        {{"--language", "1.0", "--version"}, version},
        {{"floor", "--help"}, help},
        {{"-", "--version"}, version},
    };
    for (const auto& c : cases) {
        ProgramRun run = runVexilWithArguments(c.arguments, directory);
        EXPECT_EQ(run.exitStatus, 0) << c.arguments.front();
        EXPECT_EQ(run.output, c.expected) << c.arguments.front();
        EXPECT_EQ(run.error, "") << c.arguments.front();
    }
}

TEST(CommandLineRefusal, OneUsageLineOnStandardErrorAndStatusTwo)
{
    struct Case {
        std::vector<std::string> arguments;
        // The whole of standard error, compared byte for byte, so a changed wording of a message
        // has to be changed here too.
        std::string message;
    };
    // Starts with "; " because it carries on the line that names the error; the hint to --help is
    // a second line.
    const std::string usage =
        "; Usage: vexil [OPTION]...\n"
        "Try 'vexil --help' for more information.\n";
    // Opens with the quote that closes the refused value. A row therefore ends with the bare
    // value: "invalid argument '12:00" and this text together make "invalid argument '12:00' for
    // '--clock' ...".
    const std::string clockValues = "' for '--clock' (HH:MM:SS or HH:MM:SS.CC, from 00:00:00 to 23:59:59.99)" + usage;
    const std::string renderValues = "' for '--render' (WIDTHxHEIGHT, such as 640x480)" + usage;
    const Case cases[] = {
        {{"--frob"}, "vexil: unrecognized option '--frob'" + usage},
        {{"--helpme"}, "vexil: unrecognized option '--helpme'" + usage},
        {{"--help=all"}, "vexil: option '--help' doesn't allow an argument" + usage},
        {{"--verb=yes"}, "vexil: option '--verbose' doesn't allow an argument" + usage},
        // After "--" nothing is an option, and no operand is taken.
        {{"--", "floor"}, "vexil: extra operand 'floor'" + usage},
        {{"--", "--help"}, "vexil: extra operand '--help'" + usage},
        {{"--language=3.7", "--", "--"}, "vexil: extra operand '--'" + usage},
        {{"---"}, "vexil: unrecognized option '---'" + usage},
        {{"-h"}, "vexil: invalid option -- 'h'" + usage},
        {{"-xyz"}, "vexil: invalid option -- 'x'" + usage},
        {{"-vx"}, "vexil: invalid option -- 'x'" + usage},
        // Two options begin with "ver", and every option with "".
        {{"--ver"}, "vexil: option '--ver' is ambiguous; possibilities: '--verbose' '--version'" + usage},
        {{"--v=1"}, "vexil: option '--v=1' is ambiguous; possibilities: '--verbose' '--version'" + usage},
        {{"--=1"},
         "vexil: option '--=1' is ambiguous; possibilities: '--clock' '--help' '--language' '--render' "
         "'--save-answers' '--verbose' '--version'" +
             usage},
        {{"floor"}, "vexil: extra operand 'floor'" + usage},
        {{"-"}, "vexil: extra operand '-'" + usage},
        {{""}, "vexil: extra operand ''" + usage},
        {{"floor", "--bogus"}, "vexil: unrecognized option '--bogus'" + usage},
        {{"floor", "--language=3.7", "x"}, "vexil: extra operand 'floor'" + usage},
        // The language: a value of its own, given in the option or after it.
        {{"--language=3.8"}, "vexil: invalid argument '3.8' for '--language' (1.0 or 3.7)" + usage},
        {{"--language="}, "vexil: invalid argument '' for '--language' (1.0 or 3.7)" + usage},
        {{"--language", "3"}, "vexil: invalid argument '3' for '--language' (1.0 or 3.7)" + usage},
        {{"--lang=37"}, "vexil: invalid argument '37' for '--language' (1.0 or 3.7)" + usage},
        {{"--language=3.7=1.0"}, "vexil: invalid argument '3.7=1.0' for '--language' (1.0 or 3.7)" + usage},
        {{"--language"}, "vexil: option '--language' requires an argument" + usage},
        {{"--language", "--help"}, "vexil: invalid argument '--help' for '--language' (1.0 or 3.7)" + usage},
        {{"--language=3.7", "floor"}, "vexil: extra operand 'floor'" + usage},
        {{"--languages=3.7"}, "vexil: unrecognized option '--languages=3.7'" + usage},
        // The clock: two digits for each part, within the day.
        {{"--clock=8:00:02.80"}, "vexil: invalid argument '8:00:02.80" + clockValues},
        {{"--clock=24:00:00"}, "vexil: invalid argument '24:00:00" + clockValues},
        {{"--clock=23:60:00"}, "vexil: invalid argument '23:60:00" + clockValues},
        {{"--clock=23:59:60"}, "vexil: invalid argument '23:59:60" + clockValues},
        {{"--clock=12:00:00.5"}, "vexil: invalid argument '12:00:00.5" + clockValues},
        {{"--clock=12:00:00.100"}, "vexil: invalid argument '12:00:00.100" + clockValues},
        {{"--clock=12:00:00."}, "vexil: invalid argument '12:00:00." + clockValues},
        {{"--clock=12:00"}, "vexil: invalid argument '12:00" + clockValues},
        {{"--clock=12.00.00"}, "vexil: invalid argument '12.00.00" + clockValues},
        {{"--clock=-1:00:00"}, "vexil: invalid argument '-1:00:00" + clockValues},
        {{"--clock= 12:00:00"}, "vexil: invalid argument ' 12:00:00" + clockValues},
        {{"--clock", "1a:00:00"}, "vexil: invalid argument '1a:00:00" + clockValues},
        {{"--clock="}, "vexil: invalid argument '" + clockValues},
        {{"--clock"}, "vexil: option '--clock' requires an argument" + usage},
        // The answers file: a name.
        {{"--save-answers="}, "vexil: invalid argument '' for '--save-answers' (a file name)" + usage},
        {{"--save"}, "vexil: option '--save-answers' requires an argument" + usage},
        // The picture's size: two whole numbers of 1 to 65535.
        {{"--render=640"}, "vexil: invalid argument '640" + renderValues},
        {{"--render=0x480"}, "vexil: invalid argument '0x480" + renderValues},
        {{"--render=640x65536"}, "vexil: invalid argument '640x65536" + renderValues},
        {{"--render=+640x480"}, "vexil: invalid argument '+640x480" + renderValues},
        {{"--render=640x-480"}, "vexil: invalid argument '640x-480" + renderValues},
        {{"--render=640x480x2"}, "vexil: invalid argument '640x480x2" + renderValues},
        {{"--render=x480"}, "vexil: invalid argument 'x480" + renderValues},
        {{"--render="}, "vexil: invalid argument '" + renderValues},
        // Its size only after "=": a next argument is an operand.
        {{"--render", "640x480"}, "vexil: extra operand '640x480'" + usage},
    };
    for (const auto& c : cases) {
        auto directory = freshDirectory("refusal");
        ProgramRun run = runVexilWithArguments(c.arguments, directory);
        EXPECT_EQ(run.exitStatus, 2) << c.arguments.front();
        EXPECT_EQ(run.error, c.message);
        EXPECT_EQ(run.output, "") << c.arguments.front();
        // A refused command line must leave nothing behind, not even an empty file that a valid
        // option before the bad argument might have asked for.
        EXPECT_TRUE(directoryIsEmpty(directory)) << c.arguments.front();
    }
}

// What each option sets for the run, in its long, abbreviated and short
// forms; of an option given twice, the last counts.
TEST(CommandLineOptions, EachSetsItsPartOfTheRun)
{
    // Calls the parser in this process, without starting the program. The reply is dereferenced
    // only when the expectation fails, which is when there is one. ASSERT_FALSE can't be used
    // here, as it returns without a value and the lambda has to return the options.
    auto optionsOf = [](const std::vector<std::string_view>& arguments) {
        CommandLineChoice choice = readCommandLine(arguments);
        EXPECT_FALSE(choice.reply) << choice.reply->standardError;
        return choice.options;
    };
    // The defaults that an empty command line gives. The clock and the picture size have an empty
    // optional for "not asked for"; the answers file has the empty string, which can't clash with
    // a real value because "--save-answers=" is refused.
    const RunOptions none = optionsOf({});
    EXPECT_EQ(none.language, SceneLanguage::version1);
    EXPECT_FALSE(none.clock);
    EXPECT_EQ(none.answersFile, "");
    EXPECT_FALSE(none.verbose);
    EXPECT_FALSE(none.render);

    struct ClockCase {
        std::vector<std::string_view> arguments;
        TimeOfDay time;
    };
    // Hundredths left out count as zero, so 08:00:02 gives {8, 0, 2, 0}. The first and last times
    // of the day are both valid, and in the last row the second clock replaces the first as a
    // whole.
    const ClockCase clocks[] = {
        {{"--clock=08:00:02.80"}, {8, 0, 2, 80}},
        {{"--clock=23:59:59.99"}, {23, 59, 59, 99}},
        {{"--clock", "00:00:00"}, {0, 0, 0, 0}},
        {{"--cl=08:00:02"}, {8, 0, 2, 0}},
        {{"--clock=01:00:00", "--clock=02:03:04.05"}, {2, 3, 4, 5}},
    };
    for (const auto& c : clocks) {
        std::optional<TimeOfDay> time = optionsOf(c.arguments).clock;
        // Ends the test when no clock was set, since the next line dereferences it.
        ASSERT_TRUE(time) << c.arguments.front();
        EXPECT_EQ(*time, c.time) << c.arguments.front();
    }

    EXPECT_EQ(optionsOf({"--save-answers=my answers.txt"}).answersFile, "my answers.txt");
    // A required value is the next argument whatever it looks like. Here "-v" becomes the file's
    // name, and the line after this one checks that it didn't also switch on the verbose output.
    EXPECT_EQ(optionsOf({"--save-answers", "-v"}).answersFile, "-v");
    EXPECT_FALSE(optionsOf({"--save-answers", "-v"}).verbose);
    EXPECT_EQ(optionsOf({"--sa=x"}).answersFile, "x");

    // The first element spells out its type because a plain braced list has none to deduce; the
    // others are converted to it.
    for (const auto& arguments : {std::vector<std::string_view>{"-v"}, {"-vv"}, {"--verbose"}, {"--verb"}})
        EXPECT_TRUE(optionsOf(arguments).verbose) << arguments.front();

    struct RenderCase {
        std::vector<std::string_view> arguments;
        int width, height;
    };
    // A width and height of 0 stand for a --render without a size, a pair no written size can give
    // because each side is at least 1. In the last row the bare --render, coming second, takes the
    // 80x60 back to 0 and 0.
    const RenderCase renders[] = {
        {{"--render"}, 0, 0},  // the ray tracer's own size
        {{"--render=80x60"}, 80, 60},
        {{"--rend=1X65535"}, 1, 65535},
        {{"--render=80x60", "--render"}, 0, 0},
    };
    for (const auto& c : renders) {
        std::optional<PictureSize> size = optionsOf(c.arguments).render;
        ASSERT_TRUE(size) << c.arguments.front();
        EXPECT_EQ(size->width, c.width) << c.arguments.front();
        EXPECT_EQ(size->height, c.height) << c.arguments.front();
    }

    // Mixes values given after "=" with values in the next argument, and ends in a "--" with
    // nothing behind it, which is accepted.
    const RunOptions all = optionsOf(
        {"-v", "--render=320x240", "--language", "3.7", "--clock=12:00:00", "--save-answers=s", "--"});
    EXPECT_TRUE(all.verbose);
    EXPECT_EQ(all.render->width, 320);
    EXPECT_EQ(all.language, SceneLanguage::version37);
    EXPECT_EQ(*all.clock, (TimeOfDay{12, 0, 0, 0}));
    EXPECT_EQ(all.answersFile, "s");
}

// What a command line means: refused (status 2), a help or version text, or
// the run with its options.
enum class Outcome { refused, help, version, run };

// The common form into which gnuDecision and vexilDecision both bring a command line, so that one
// EXPECT_EQ can compare them. Clock and size are kept as text, so both functions have to write
// them in exactly the same form.
struct Decision {
    Outcome outcome = Outcome::run;
    // Of the run:
    SceneLanguage language = SceneLanguage::version1;
    std::string clock;  // HH:MM:SS.CC, or "" for the platform's clock
    std::string answersFile;
    bool verbose = false;
    std::string render;  // "" for none, "own" for the ray tracer's size, or WIDTHxHEIGHT
    // The options count only when both sides are runs. For "--language=3.7 floor", gnuDecision has
    // already stored version 3.7 when the operand makes it a refusal, while vexilDecision returns
    // a bare refusal with version 1.0; the two must still be equal.
    bool operator==(const Decision& other) const
    {
        return outcome == other.outcome &&
               (outcome != Outcome::run ||
                std::tie(language, clock, answersFile, verbose, render) ==
                    std::tie(other.language, other.clock, other.answersFile, other.verbose, other.render));
    }
};

// GoogleTest finds this by its name and argument type and calls it when a comparison fails. It has
// to stay in the namespace of Decision, or the message would show raw bytes.
void PrintTo(const Decision& decision, std::ostream* out)
{
    // Indexed by the value of Outcome, so the names have to stand in the order of the enumerators.
    const char* names[] = {"refused", "help", "version", "run"};
    *out << names[static_cast<int>(decision.outcome)];
    if (decision.outcome == Outcome::run)
        *out << (decision.language == SceneLanguage::version37 ? " in 3.7" : " in 1.0") << ", clock '" << decision.clock
             << "', answers '" << decision.answersFile << "'" << (decision.verbose ? ", -v" : "") << ", render '"
             << decision.render << "'";
}

// Gives the outcome with every option at its default, which drops whatever earlier options had
// set.
Decision decided(Outcome outcome)
{
    Decision decision;
    decision.outcome = outcome;
    return decision;
}

// A whole number of 1 to 65535 written in digits alone.
bool isPictureSide(const std::string& digits)
{
    // The order of the checks matters: std::stoi is reached only with one to five digits, at most
    // 99999, so it can neither throw nor overflow. "080" passes as 80, "0" and "65536" fail on the
    // range, and "000080" fails on its length.
    return !digits.empty() && digits.size() <= 5 &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           std::stoi(digits) >= 1 && std::stoi(digits) <= 65535;
}

// The program's options, as GNU getopt_long is given them, with what taking
// each means. A new option is one more entry here (and, when it sets
// something of the run, a field of Decision); the spellings below then try
// it too, and its abbreviations with the others'.
struct Option {
    const char* name;
    // Passed on to getopt_long as it is, and it decides what take is given: no_argument gives a
    // null value, required_argument a text, optional_argument either.
    int argument;  // no_argument, required_argument or optional_argument
    char letter;   // its short form, 0 for none
    // Takes the decision reached so far and returns the one after this option. The entries'
    // lambdas capture nothing, which lets them convert to this plain function pointer.
    Decision (*take)(Decision, const char* value);
};

// An entry's position is also its code, 256 plus the index, by which gnuDecision finds it again.
// Entries can be reordered freely, since the codes are worked out anew on each call.
const Option options[] = {
    {"help", no_argument, 0, [](Decision, const char*) { return decided(Outcome::help); }},
    {"version", no_argument, 0, [](Decision, const char*) { return decided(Outcome::version); }},
    {"language", required_argument, 0,
     [](Decision decision, const char* value) {
         // The string_view makes this a comparison of characters; two const char* would be
         // compared by address.
         if (value == std::string_view("1.0"))
             decision.language = SceneLanguage::version1;
         else if (value == std::string_view("3.7"))
             decision.language = SceneLanguage::version37;
         else
             decision.outcome = Outcome::refused;
         return decision;
     }},
    {"clock", required_argument, 0,
     [](Decision decision, const char* value) {
         // Static, so the expression is compiled once for all calls. The hour needs two
         // alternatives to stop at 23: 00 to 19 by the first, 20 to 23 by the second.
         static const std::regex time("([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9](\\.[0-9][0-9])?");
         // The whole value has to match, so "12:00:00.5" is refused: the hundredths are either two
         // digits or left out together with their point.
         if (!std::regex_match(value, time)) return decided(Outcome::refused);
         // Eight characters are a time without hundredths; "08:00:02" becomes "08:00:02.00". The
         // text from vexilDecision has hundredths in every case, and without this step equal times
         // would differ.
         decision.clock = std::string(value) + (std::strlen(value) == 8 ? ".00" : "");
         return decision;
     }},
    {"save-answers", required_argument, 0,
     [](Decision decision, const char* value) {
         if (*value == 0) return decided(Outcome::refused);
         decision.answersFile = value;
         return decision;
     }},
    {"verbose", no_argument, 'v',
     [](Decision decision, const char*) {
         decision.verbose = true;
         return decision;
     }},
    {"render", optional_argument, 0,
     [](Decision decision, const char* value) {
         // Null means that no "=" was given. "--render=" comes as an empty text instead, finds no
         // cross below and is refused.
         if (!value) {
             decision.render = "own";
             return decision;
         }
         const std::string size = value;
         // The first cross divides the value, so "640x480x2" gives the sides "640" and "480x2",
         // and the second fails as it isn't all digits.
         const std::size_t cross = size.find_first_of("xX");
         // The test for npos has to come first: npos + 1 wraps round to 0, and the second side
         // would then be the whole text.
         if (cross == std::string::npos || !isPictureSide(size.substr(0, cross)) ||
             !isPictureSide(size.substr(cross + 1)))
             return decided(Outcome::refused);
         // Going through a number drops leading zeros and writes a small x: "080x060" becomes
         // "80x60" and "1X65535" becomes "1x65535", as vexilDecision writes them from its
         // integers.
         decision.render = std::to_string(std::stoi(size.substr(0, cross))) + "x" +
                           std::to_string(std::stoi(size.substr(cross + 1)));
         return decision;
     }},
};

// The decision of a GNU program that reads `arguments` with getopt_long on
// the table above, in its usual order (operands set aside, options taken
// wherever they stand until "--"), acts on each option as it comes (help
// and version at once), and takes no operand.
Decision gnuDecision(const std::vector<std::string>& arguments)
{
    std::vector<option> table;
    std::string letters;
    for (std::size_t i = 0; i < std::size(options); ++i) {
        // Codes from 256 up lie above every character, so a long option can't be mistaken for a
        // short one or for the '?' of an error.
        table.push_back({options[i].name, options[i].argument, nullptr, 256 + static_cast<int>(i)});
        // With the present entries this gives just "v". A letter whose option takes a required
        // value would get the colon by which getopt knows it.
        if (options[i].letter) letters += std::string(1, options[i].letter) + (options[i].argument ? ":" : "");
    }
    // getopt_long has no count of the table; an entry of zeros ends it.
    table.push_back({nullptr, 0, nullptr, 0});
    // The program's name fills place 0, which getopt_long skips. The arguments are copied because
    // it wants writable strings and reorders the pointers to them, and the caller's list is needed
    // unchanged for the other decision.
    std::vector<std::string> copies = {"vexil"};
    copies.insert(copies.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers are taken only once the vector is complete, as a later insertion could move the
    // strings. optarg points into these copies as well, so they have to live until the loop is
    // done.
    for (std::string& copy : copies) argv.push_back(copy.data());
    argv.push_back(nullptr);

    // The usual order, whatever this process was started with.
    const char* strict = std::getenv("POSIXLY_CORRECT");
    // Copied before the variable is removed, because the pointer from getenv may no longer be
    // valid afterwards. While it is set, getopt_long stops at the first operand, and "floor
    // --help" would be a refusal and not the help.
    const std::optional<std::string> kept = strict ? std::optional<std::string>(strict) : std::nullopt;
    ::unsetenv("POSIXLY_CORRECT");
    // In glibc a 0 also resets the hidden state of the scan. A 1 would not: the refusal of "-xv"
    // leaves the loop in the middle of the cluster, and the next call would carry on from there.
    optind = 0;  // from the start, as a new process
    // Keeps getopt_long from printing its own messages for the many spellings that are refused on
    // purpose.
    opterr = 0;
    Decision decision;
    // The closing null pointer is not counted, as in main.
    const int argc = static_cast<int>(argv.size()) - 1;
    // Stops as soon as an option settles the outcome. "--help --language=2" is therefore the help,
    // since the bad value is never read, while "--language=2 --help" is a refusal.
    for (int got; decision.outcome == Outcome::run &&
                  (got = getopt_long(argc, argv.data(), letters.c_str(), table.data(), nullptr)) != -1;) {
        // '?' stands for an unknown or ambiguous option, a missing value and a value that isn't
        // allowed alike; the comparison needs no more than the refusal.
        if (got == '?' || got == ':') {
            decision.outcome = Outcome::refused;
            break;
        }
        // Can't stay null: past the end and the error codes, what getopt_long returns is either a
        // code from the table or a letter built from it.
        const Option* taken = nullptr;
        for (const Option& o : options)
            if (got == 256 + static_cast<int>(&o - options) || (o.letter && got == o.letter)) taken = &o;
        // optarg is null when the option came without a value, and each entry's take is written
        // for what its kind of argument allows.
        decision = taken->take(decision, optarg);
    }
    // By now the operands have been moved behind the options, and optind is the index of the
    // first. "floor --language=3.7" is reordered to "vexil --language=3.7 floor" with optind 2 and
    // argc 3, so it is refused. After help or version the operands don't matter.
    if (decision.outcome == Outcome::run && optind < argc) decision.outcome = Outcome::refused;
    // Puts the variable back for the rest of the process; one that wasn't set stays unset.
    if (kept) ::setenv("POSIXLY_CORRECT", kept->c_str(), 1);
    return decision;
}

Decision vexilDecision(const std::vector<std::string>& arguments)
{
    // The views point into the caller's strings, which outlive the call, so nothing is copied.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const CommandLineChoice choice = readCommandLine(views);
    if (!choice.reply) {
        const RunOptions& options = choice.options;
        Decision run = decided(Outcome::run);
        run.language = options.language;
        if (options.clock) run.clock = timeOfDayText(*options.clock);
        run.answersFile = options.answersFile;
        run.verbose = options.verbose;
        // A width of 0 is the parser's mark for a --render without a size and becomes the word
        // that the table's entry uses.
        if (options.render)
            run.render = options.render->width == 0
                             ? "own"
                             : std::to_string(options.render->width) + "x" + std::to_string(options.render->height);
        return run;
    }
    // The kind of reply is not stated anywhere, so it is read from its status and from which of
    // the two texts is filled.
    const CommandLineReply& reply = *choice.reply;
    if (reply.exitStatus == 2 && reply.standardOutput.empty() && !reply.standardError.empty())
        return decided(Outcome::refused);
    if (reply.exitStatus == 0 && reply.standardError.empty()) {
        // Help and version share status 0 and differ only in how the text begins. The version
        // number here has to follow the program's, as do the ones expected by the tests that run
        // it.
        if (reply.standardOutput.starts_with("Usage: vexil ")) return decided(Outcome::help);
        if (reply.standardOutput.starts_with("vexil 0.1\n")) return decided(Outcome::version);
    }
    // Records the failure but doesn't stop, so some decision still has to be returned; the reply
    // itself is in the message.
    ADD_FAILURE() << "a reply that is neither a refusal, the help nor the version: " << reply.exitStatus << "\n"
                  << reply.standardOutput << reply.standardError;
    return decided(Outcome::refused);
}

// Spellings at the edges of what getopt_long takes: abbreviations, an empty
// option name, a prefix of several options, a value in the option or in the
// next argument, "--", "-" and other operands before and after the options.
TEST(CommandLineSpellings, AreTakenAndRefusedAsGetoptLongDoes)
{
    // The rows hold no expected result, as gnuDecision supplies it. A new spelling needs only its
    // arguments, and neither side starts the program, so rows cost little.
    const std::vector<std::vector<std::string>> spellings = {
        {},
        {"--language=3.7"},
        {"--language", "3.7"},
        {"--lang=3.7"},
        {"--l", "1.0"},
        {"--language=3.7", "--language=1.0"},
        {"--language=3.7", "--lang", "1.0", "--language", "3.7"},
        {"--language="},
        {"--language", ""},
        {"--language"},
        {"--language", "--help"},
        {"--language", "--"},
        {"--language=3.7=1.0"},
        {"--languages=3.7"},
        {"--Language=3.7"},
        {"--=3.7"},
        {"--="},
        {"--=", "--help"},
        {"--"},
        {"--", "--"},
        {"--", "--help"},
        {"--", "floor"},
        {"--language=3.7", "--"},
        {"--language=3.7", "--", "--"},
        {"--help"},
        {"--h"},
        {"--he"},
        {"--help=all"},
        {"--help="},
        {"--HELP"},
        {"---help"},
        {"--helpme"},
        {"--version"},
        {"--v"},
        {"--ver"},
        {"--version", "--bogus"},
        {"--bogus", "--version"},
        {"--help", "--version"},
        {"--language=2", "--help"},
        {"--help", "--language=2"},
        {"-"},
        {""},
        {"-", "--help"},
        {"floor"},
        {"floor", "--help"},
        {"floor", "--bogus"},
        {"floor", "--"},
        {"--help", "floor"},
        {"--language", "3.7", "floor"},
        {"floor", "--language=3.7"},
        {"-h"},
        {"-x"},
        {"-xyz"},
        {"-", "-"},
        // The options of a run's loop: a short option alone and in a cluster,
        // values in the option and after it, an optional value.
        {"-v"},
        {"-vv"},
        {"-vx"},
        {"-xv"},
        {"-v", "floor"},
        {"floor", "-v"},
        {"--verb"},
        {"--verbose=1"},
        {"--ve"},
        {"--clock=08:00:02.80"},
        {"--clock", "08:00:02"},
        {"--c", "23:59:59.99"},
        {"--clock=24:00:00"},
        {"--clock=12:00:00.5"},
        {"--clock"},
        {"--clock", "--help"},
        {"--save-answers=my answers.txt"},
        {"--save-answers="},
        {"--save", "-v"},
        {"--s=x", "--sa=y"},
        {"--save-answers"},
        {"--render"},
        {"--render=80x60"},
        {"--r=1X65535"},
        {"--render", "80x60"},
        {"--render="},
        {"--render=0x60"},
        {"--render=65536x1"},
        {"--render=080x060"},
        {"--render=80x60", "--render"},
        {"--re", "--ren=8x6"},
        {"-v", "--render=8x6", "--lang=3.7", "--clock", "01:02:03", "--save=a", "--"},
    };
    for (const auto& arguments : spellings) {
        // Each argument is quoted, so that an empty one, or one with a space in it, can be
        // recognised in a failure message.
        std::string shown;
        for (const std::string& argument : arguments) shown += " '" + argument + "'";
        EXPECT_EQ(vexilDecision(arguments), gnuDecision(arguments)) << "vexil" << shown;
    }
}

// Without arguments the program is the interactive run; the example answer
// file is the typical tile floor, whose files are known line by line.
TEST(CommandLineNone, RunsTheDialogueOnTheExampleFloor)
{
    std::string answers = readFile(std::filesystem::path(VEXIL_SOURCE_DIR) / "examples" / "floor.txt");
    ProgramRun run = runVexil(answers, freshDirectory("no-arguments"));
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.output.starts_with("Choose: (A)Box Array  or  (B)Tiles ? b\n")) << run.output;
    EXPECT_TRUE(run.output.ends_with("Vexil 0.1\n")) << run.output;

    auto include = crLfLines(readFile(run.directory / "floor.inc"));
    // The assertions on the sizes guard the indexes that follow; a file cut short fails the test
    // here and isn't read past its end.
    ASSERT_GE(include.size(), 3u);
    EXPECT_EQ(include[1], "           3 Tiles across  2 Tiles down");
    EXPECT_EQ(include[2], "           Total Size: X= 6.1 Y= 2.05 Z= .2 ");
    auto declarations = crLfLines(readFile(run.directory / "floor.dec"));
    ASSERT_FALSE(declarations.empty());
    EXPECT_EQ(declarations[0], "// --- declared data needed for: floor.inc");
    auto scene = crLfLines(readFile(run.directory / "floor.pov"));
    // The exact count, and not a minimum, also catches lines added to the scene file.
    ASSERT_EQ(scene.size(), 19u);
    EXPECT_EQ(scene[1], "#include \"floor.dec\"");
    EXPECT_EQ(scene[4], "  location <0 0 -18.3 >");
    EXPECT_EQ(scene[15], "   #include \"floor.inc\"");
}

// "--" alone ends the options: the dialogue runs, in the language chosen before it.
TEST(CommandLineEndOfOptions, TheRunGoesOnAfterIt)
{
    const std::string answers = readFile(std::filesystem::path(VEXIL_SOURCE_DIR) / "examples" / "floor.txt");
    struct Case {
        std::vector<std::string> arguments;
        const char* sceneStart;
    };
    // The first line of the scene file tells the two languages apart. The files have CR LF line
    // ends, and readFile's text is compared here without crLfLines, so the "\r\n" is written out.
    const Case cases[] = {
        {{"--"}, "#include \"shapes.inc\"\r\n"},
        {{"--language=3.7", "--"}, "#version 3.7;\r\n"},
    };
    for (const auto& c : cases) {
        RunSetup setup;
        setup.directory = freshDirectory("end-of-options");
        setup.input = answers;
        setup.arguments = c.arguments;
        setup.errorApart = true;
        ProgramRun run = runProgram(setup);
        EXPECT_EQ(run.exitStatus, 0) << c.arguments.front();
        EXPECT_EQ(run.error, "");
        EXPECT_TRUE(run.output.ends_with("Vexil 0.1\n")) << run.output;
        EXPECT_TRUE(readFile(setup.directory / "floor.pov").starts_with(c.sceneStart)) << c.arguments.front();
    }
}

// On Linux /dev/full can be opened like any file, but each write to it fails with "no space left".
// The help must notice that and not end with status 0 after its text is lost.
TEST(CommandLineWriteError, HelpThatCannotBeWrittenIsAFailure)
{
    auto directory = freshDirectory("full");
    RunSetup setup;
    setup.directory = directory;
    setup.arguments = {"--help"};
    setup.outputFile = "/dev/full";
    setup.errorApart = true;
    ProgramRun run = runProgram(setup);
    // Status 1 is a failure while running, distinct from the 2 of a refused command line.
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.error, "vexil: write error: No space left on device\n");
}

}  // namespace

}  // namespace vexil
