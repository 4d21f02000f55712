// --clock=HH:MM:SS[.CC]: every clock reading of the run is that time of day,
// so that the random textures, and with them the three files, come out the
// same in every run with the same answers; and -v names the reading a run
// took, for --clock to draw its textures again.

#include "language/stopped_clock_runs.h"
#include "support/fake_time.h"
#include "support/required_tools.h"
#include "support/run_vexil.h"
#include "textures/worked_textures.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

// One box of 2 by 2 by 1 named Box, with its random texture; the files are Box.*.
const std::vector<std::string> oneBoxAnswers = {"a", "r", "2", "2", "1", ".1", "1", "1", "1", ".1", "y", "Box", ""};

// 2 by 2 by 1 such boxes: four textures, 24 clock readings.
const std::vector<std::string> fourBoxAnswers = {"a", "r", "2", "2", "1", ".1", "2", "2", "1", ".1", "y", "Box", ""};

ProgramRun runWith(const fs::path& directory, const std::vector<std::string>& answers,
                   const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {})
{
    return runProgram(answerRun(directory, answers, arguments, environment));
}

// The worked examples of the random textures, each the whole texture
// section of a run with one box, whatever the platform's clock reads.
TEST(ClockOption, GivesTheWorkedTextureOfItsTime)
{
    struct Case {
        std::vector<std::string> arguments;
        const std::vector<std::string>& texture;
    };
    const Case cases[] = {
        {{"--clock=08:00:02.80"}, woodTextureAt080002_80},
        {{"--clock=08:00:08.85"}, plainTextureAt080008_85},
        {{"--clock", "08:00:00.38"}, gradientTextureAt080000_38},
    };
    std::set<std::string> before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const fs::path directory = freshDirectory("clock-worked");
        ProgramRun run = runWith(directory, oneBoxAnswers, c.arguments);
        ASSERT_EQ(run.exitStatus, 0) << run.output << run.error;
        const std::string declarations = readFile(directory / "Box.dec"), texture = crLfText(c.texture);
        ASSERT_TRUE(declarations.ends_with(texture)) << declarations;
        // What comes before is the same in every case: the texture's first empty lines are its own.
        before.insert(declarations.substr(0, declarations.size() - texture.size()));
    }
    EXPECT_EQ(before.size(), 1u);
}

// Two runs with the same answers and the same --clock, each under a clock of
// its own that runs two hundred times as fast, write the same files, in
// both languages; another --clock (a tenth of a second later, which sets
// other bits of the random state) draws other textures.
TEST(ClockOption, RepeatsTheFilesInBothLanguages)
{
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
    for (const char* language : {"--language=1.0", "--language=3.7"}) {
        SCOPED_TRACE(language);
        std::vector<std::string> firstFiles, laterFiles;
        for (const char* start : {"@2026-12-20 08:00:00", "@2026-12-20 19:30:00"}) {
            const fs::path directory = freshDirectory("clock-repeat");
            std::vector<std::string> environment = fakeTimeEnvironment(std::string(start) + " x200");
            ProgramRun run = runWith(directory, fourBoxAnswers, {language, "--clock=12:34:56.78"}, environment);
            ASSERT_EQ(run.exitStatus, 0) << run.output << run.error;
            std::vector<std::string>& files = firstFiles.empty() ? firstFiles : laterFiles;
            for (const char* name : {"Box.inc", "Box.dec", "Box.pov"}) files.push_back(readFile(directory / name));
        }
        EXPECT_TRUE(firstFiles == laterFiles);
        const fs::path other = freshDirectory("clock-other");
        ASSERT_EQ(runWith(other, fourBoxAnswers, {language, "--clock=12:34:56.88"}).exitStatus, 0);
        EXPECT_NE(readFile(other / "Box.dec"), firstFiles[1]);
    }
}

// A run whose textures came from one reading says so, and the --clock it
// names draws the same textures again without a stopped clock.
TEST(ClockOption, TheReadingThatVerboseNamesDrawsTheTexturesAgain)
{
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
    const fs::path stopped = freshDirectory("clock-stopped"), again = freshDirectory("clock-again");
    ProgramRun run = runWith(stopped, fourBoxAnswers, {"-v"}, stoppedClockAt("08.85"));
    ASSERT_EQ(run.exitStatus, 0) << run.output << run.error;
    const std::string line =
        "vexil: the random textures came from one clock reading, 08:00:08.85 (24 readings); "
        "--clock=08:00:08.85 draws them again\n";
    EXPECT_NE(run.error.find(line), std::string::npos) << run.error;

    ASSERT_EQ(runWith(again, fourBoxAnswers, {"--clock=08:00:08.85"}).exitStatus, 0);
    for (const char* name : {"Box.inc", "Box.dec", "Box.pov"})
        EXPECT_EQ(readFile(again / name), readFile(stopped / name)) << name;
}

// A clock that moves on a hundredth at every reading: the readings are
// counted and their range given, and no --clock is offered.
TEST(ClockOption, VerboseGivesTheRangeOfAMovingClock)
{
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
    std::vector<std::string> environment = fakeTimeEnvironment("@2026-12-20 08:00:00 i0.01");
    environment.push_back("TZ=UTC");
    ProgramRun run = runWith(freshDirectory("clock-moving"), fourBoxAnswers, {"--verbose"}, environment);
    ASSERT_EQ(run.exitStatus, 0) << run.output << run.error;
    EXPECT_NE(run.error.find("\nvexil: the random textures came from 24 readings of the clock, 24 different, from "
                             "08:00:00.00 to 08:00:00.23; no single --clock draws them again\n"),
              std::string::npos)
        << run.error;
}

}  // namespace

}  // namespace vexil
