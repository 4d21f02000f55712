// The built program with --language: 1.0 writes the default files byte for
// byte; 3.7 shows the same dialogue and reports, and writes each file as the
// stage makes it of the default text, through buffers of the real files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "language/language_stage.h"
#include "language/stage_support.h"
#include "support/test_files.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

struct LanguageCase {
    const char* what;
    std::vector<std::string> answers;
    GridOutline outline;
    std::string fileName;  // the stem of the three files
};

// Tiles over many file buffers, more than the stage's thread holds at once;
// boxes with random textures, the clock stopped so that both runs draw the
// same; a refused answer on the way.
const LanguageCase cases[] = {
    {"tiles", {"b", "2", "1", ".1", "200", "200", ".05", "Tile", "floor"}, {true, 200, 200, 0}, "floor"},
    {"boxes", {"a", "r", "2", "2", "1", ".1", "x", "20", "20", "2", "1", "y", "Box", "wall"}, {false, 20, 20, 2}, "wall"},
};

struct FileSet {
    std::string console, include, declarations, scene;
};

FileSet runIn(const LanguageCase& c, const std::vector<std::string>& arguments)
{
    auto directory = freshDirectory("language-run");
    ProgramRun run = runVexilIn(directory, answerFile(c.answers), arguments);
    EXPECT_EQ(run.exitStatus, 0);
    return FileSet{run.output, readFile(directory / (c.fileName + ".inc")),
                   readFile(directory / (c.fileName + ".dec")), readFile(directory / (c.fileName + ".pov"))};
}

std::string throughStage(int channelNumber, const GridOutline& outline, const std::string& text)
{
    LanguageStage stage;
    stage.channelNumber = channelNumber;
    stage.outline = outline;
    std::string out;
    passText(stage, text, out);
    finishText(stage, out);
    return out;
}

TEST(LanguageRun, VersionOneIsTheDefaultByteForByte)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FileSet standard = runIn(c, {});
        ASSERT_FALSE(standard.include.empty());
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"--language=1.0"}, {"--language", "1.0"}, {"--language=3.7", "--lang=1.0"}}) {
            const FileSet chosen = runIn(c, arguments);
            EXPECT_EQ(chosen.console, standard.console) << arguments.back();
            EXPECT_TRUE(chosen.include == standard.include) << arguments.back();
            EXPECT_TRUE(chosen.declarations == standard.declarations) << arguments.back();
            EXPECT_EQ(chosen.scene, standard.scene) << arguments.back();
        }
    }
}

TEST(LanguageRun, CurrentLanguageFilesAreTheStageOfTheDefaultText)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FileSet standard = runIn(c, {});
        const FileSet current = runIn(c, {"--language=3.7"});
        EXPECT_EQ(current.console, standard.console);
        // More than one buffer of the channel.
        ASSERT_GT(std::max(standard.include.size(), standard.declarations.size()), 300000u);
        // The tile grid fills more buffers than the stage's thread holds.
        if (c.outline.tiles) {
            ASSERT_GT(standard.include.size(), 1500000u);
        }
        EXPECT_TRUE(current.include == throughStage(1, c.outline, standard.include));
        EXPECT_TRUE(current.declarations == throughStage(2, c.outline, standard.declarations));
        EXPECT_EQ(current.scene, throughStage(3, c.outline, standard.scene));
        EXPECT_NE(current.scene, standard.scene);
    }
}

// Every refusal of the platform and every overflow ends the run with the
// same report, address included, in either language.
TEST(LanguageRun, FailuresAreReportedAsInTheDefault)
{
    struct Failure {
        const char* what;
        std::vector<std::string> answers;
        const char* fullFile;  // made a link to /dev/full first, when given
        const char* message;
    };
    const Failure failures[] = {
        {"declarations named like the include file", {"b", "2", "1", ".1", "3", "2", ".05", "", "x.dec"}, nullptr,
         "File already open"},
        {"missing directory", {"a", "q", "2", "2", "1", ".1", "2", "2", "1", "1", "n", "", "gone/x"}, nullptr,
         "Path not found"},
        {"declarations on a full disk", {"a", "r", "2", "2", "1", ".1", "2", "2", "1", "1", "y", "", "x"}, "x.dec",
         "Disk full"},
        {"include file on a full disk", {"b", "2", "1", ".1", "3", "2", ".05", "", "x"}, "x.inc", "Disk full"},
        {"total too large", {"b", "3E38", "1", ".1", "3", "2", ".05", "", "x"}, nullptr, "Overflow"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        std::string outputs[2];
        for (int language = 0; language < 2; ++language) {
            auto directory = freshDirectory("language-failure");
            if (failure.fullFile) fs::create_symlink("/dev/full", directory / failure.fullFile);
            std::vector<std::string> arguments;
            if (language == 1) arguments.push_back("--language=3.7");
            ProgramRun run = runVexilIn(directory, answerFile(failure.answers), arguments);
            EXPECT_EQ(run.exitStatus, 1);
            outputs[language] = run.output;
        }
        EXPECT_NE(outputs[0].find("\n" + std::string(failure.message) + " in module"), std::string::npos) << outputs[0];
        EXPECT_EQ(outputs[1], outputs[0]);
    }
}

}  // namespace
}  // namespace vexil
