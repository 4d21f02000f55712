// -v, --verbose: after a normal end, standard error names every file
// written with its size and the povray command for the scene; the screen,
// the transcript and the files are those of a run without it.

#include "support/run_vexil.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

std::string wroteLine(const fs::path& directory, const std::string& name)
{
    return "vexil: wrote " + name + ", " + std::to_string(fs::file_size(directory / name)) + " bytes\n";
}

TEST(Verbose, NamesEachFileWrittenItsSizeAndTheRenderCommand)
{
    struct Case {
        const char* what;
        std::vector<std::string> answers;
        std::vector<std::string> arguments;
        std::vector<std::string> files;  // in the order written to the end
        const char* command;
    };
    const Case cases[] = {
        {"tiles",
         {"b", "2", "1", ".1", "3", "2", ".05", "", "floor"},
         {"-v"},
         {"floor.inc", "floor.dec", "floor.pov"},
         "povray +MV1.0 -D -GW +Ifloor.pov +Ofloor.png +FN"},
        // The declarations file of a box array is finished last; the answers are written first.
        {"boxes in 3.7, the answers saved",
         {"a", "b", "1", "1", "1", ".1", "2", "1", "1", ".1", "n", "", "my boxes"},
         {"--verbose", "--language=3.7", "--save-answers=answers.txt"},
         {"answers.txt", "my boxes.inc", "my boxes.pov", "my boxes.dec"},
         "povray -D '+I\"my boxes.pov\"' '+O\"my boxes.png\"' +FN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path directory = freshDirectory("verbose"), plain = freshDirectory("verbose-plain");
        RunSetup setup = answerRun(directory, c.answers, c.arguments);
        ProgramRun run = runProgram(setup);
        ASSERT_EQ(run.exitStatus, 0) << run.output << run.error;
        std::string expected;
        for (const auto& name : c.files) expected += wroteLine(directory, name);
        expected += "vexil: render the scene with:\n" + std::string(c.command) + "\n";
        EXPECT_EQ(run.error, expected);

        // Without the option: nothing on standard error, the same transcript and files.
        setup.directory = plain;
        setup.arguments.erase(setup.arguments.begin());
        ProgramRun quiet = runProgram(setup);
        EXPECT_EQ(quiet.error, "");
        EXPECT_EQ(quiet.output, run.output);
        for (const auto& name : c.files) EXPECT_EQ(readFile(plain / name), readFile(directory / name)) << name;
    }
}

// After a failure the report is the only line: nothing of what was written.
TEST(Verbose, SaysNothingMoreAfterAFailure)
{
    const fs::path directory = freshDirectory("verbose-failure");
    fs::create_directory(directory / "floor.pov");
    ProgramRun run = runProgram(answerRun(directory, {"b", "2", "1", ".1", "3", "2", ".05", "", "floor"}, {"-v"}));
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.error, "vexil: floor.pov: Path/File access error\n");
}

}  // namespace

}  // namespace vexil
