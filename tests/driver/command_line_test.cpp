// The command line of the built program: --help and --version answer on
// standard output with status 0, every other argument is refused on standard
// error with status 2, and neither starts the dialogue; "--" ends the options.
#include "support/run_vexil.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

namespace vexil {

namespace {

std::vector<std::string> textLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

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
    ASSERT_FALSE(run.output.empty());
    EXPECT_EQ(textLines(run.output).front(), "Usage: vexil [--language=VERSION] [--help | --version]");
    for (const char* part :
         {"NAME.inc", "NAME.dec", "NAME.pov", "on the console", "vexil < ", "povray +MV1.0 -D -GW +INAME.pov",
          "--language=VERSION", "--language=3.7", "povray -D +INAME.pov", "Version=1.0", "Display=off",
          "povray vexil.ini +INAME.pov", "--version", "Exit status:", " 130 ", "Report bugs to: "})
        EXPECT_NE(run.output.find(part), std::string::npos) << part;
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
    ASSERT_GE(lines.size(), 3u) << run.output;
    ASSERT_LE(lines.size(), 4u) << run.output;
    EXPECT_EQ(lines[0], "vexil 0.1");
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
    std::string help = runVexilWithArguments({"--help"}, directory).output;
    std::string version = runVexilWithArguments({"--version"}, directory).output;
    struct Case {
        std::vector<std::string> arguments;
        const std::string& expected;
    };
    const Case cases[] = {
        {{"--h"}, help},
        {{"--hel"}, help},
        {{"--v"}, version},
        {{"--vers"}, version},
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
        std::string message;
    };
    const std::string usage =
        "; Usage: vexil [--language=VERSION] [--help | --version]\n"
        "Try 'vexil --help' for more information.\n";
    const Case cases[] = {
        {{"--frob"}, "vexil: unrecognized option '--frob'" + usage},
        {{"--helpme"}, "vexil: unrecognized option '--helpme'" + usage},
        {{"--help=all"}, "vexil: unrecognized option '--help=all'" + usage},
        // After "--" nothing is an option, and no operand is taken.
        {{"--", "floor"}, "vexil: extra operand 'floor'" + usage},
        {{"--", "--help"}, "vexil: extra operand '--help'" + usage},
        {{"--language=3.7", "--", "--"}, "vexil: extra operand '--'" + usage},
        {{"---"}, "vexil: unrecognized option '---'" + usage},
        {{"-h"}, "vexil: invalid option -- 'h'" + usage},
        {{"-xyz"}, "vexil: invalid option -- 'x'" + usage},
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
        {{"--language"}, "vexil: option '--language' requires an argument" + usage},
        {{"--language", "--help"}, "vexil: invalid argument '--help' for '--language' (1.0 or 3.7)" + usage},
        {{"--language=3.7", "floor"}, "vexil: extra operand 'floor'" + usage},
        {{"--languages=3.7"}, "vexil: unrecognized option '--languages=3.7'" + usage},
    };
    for (const auto& c : cases) {
        auto directory = freshDirectory("refusal");
        ProgramRun run = runVexilWithArguments(c.arguments, directory);
        EXPECT_EQ(run.exitStatus, 2) << c.arguments.front();
        EXPECT_EQ(run.error, c.message);
        EXPECT_EQ(run.output, "") << c.arguments.front();
        EXPECT_TRUE(directoryIsEmpty(directory)) << c.arguments.front();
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
    ASSERT_GE(include.size(), 3u);
    EXPECT_EQ(include[1], "           3 Tiles across  2 Tiles down");
    EXPECT_EQ(include[2], "           Total Size: X= 6.1 Y= 2.05 Z= .2 ");
    auto declarations = crLfLines(readFile(run.directory / "floor.dec"));
    ASSERT_FALSE(declarations.empty());
    EXPECT_EQ(declarations[0], "// --- declared data needed for: floor.inc");
    auto scene = crLfLines(readFile(run.directory / "floor.pov"));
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

TEST(CommandLineWriteError, HelpThatCannotBeWrittenIsAFailure)
{
    auto directory = freshDirectory("full");
    RunSetup setup;
    setup.directory = directory;
    setup.arguments = {"--help"};
    setup.outputFile = "/dev/full";
    setup.errorApart = true;
    ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.error, "vexil: write error: No space left on device\n");
}

}  // namespace

}  // namespace vexil
