// The built program with --language: 1.0 writes the default files byte for
// byte; 3.7 shows the same dialogue and reports, and writes through the
// buffers of real files the bytes its writers write into memory. Every run
// stops the clock (libfaketime), so that both runs draw the same textures.

#include "console/console.h"
#include "driver/run_flow.h"
#include "language/stopped_clock_runs.h"
#include "support/required_tools.h"
#include "support/test_files.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {
namespace {

namespace fs = std::filesystem;

struct LanguageCase {
    const char* what;
    std::vector<std::string> answers;
    std::string fileName;  // the stem of the three files
};

// Tiles over many file buffers; boxes with random textures, the clock
// stopped at 08:00:02.80 so that the runs draw the same; a refused answer on
// the way.
const LanguageCase cases[] = {
    {"tiles", {"b", "2", "1", ".1", "200", "200", ".05", "Tile", "floor"}, "floor"},
    {"boxes", {"a", "r", "2", "2", "1", ".1", "x", "20", "20", "2", "1", "y", "Box", "wall"}, "wall"},
};

struct FileSet {
    std::string console, include, declarations, scene;
};

FileSet runIn(const LanguageCase& c, const std::vector<std::string>& arguments)
{
    auto directory = freshDirectory("language-run");
    ProgramRun run = runVexilIn(directory, answerFile(c.answers), arguments);
    EXPECT_EQ(run.exitStatus, 0);
    return FileSet{run.output, readFile(directory / (c.fileName + ".inc")), readFile(directory / (c.fileName + ".dec")),
                   readFile(directory / (c.fileName + ".pov"))};
}

// The same run in memory, on a scripted console, in `language`.
FileSet runInMemory(const LanguageCase& c, SceneLanguage language)
{
    Console console = scriptedConsole({answerFile(c.answers)}, ConsoleMode::redirectedInput);
    ChannelTable channels = memoryChannelTable();
    RunOptions options;
    options.language = language;
    runGenerator(
        console, channels,
        [] {
            return TimeOfDay{8, 0, 2, 80};
        },
        options);
    closeAllChannels(channels);
    return FileSet{console.channel.bytes, channels.memoryFiles[c.fileName + ".inc"],
                   channels.memoryFiles[c.fileName + ".dec"], channels.memoryFiles[c.fileName + ".pov"]};
}

TEST(LanguageRun, VersionOneIsTheDefaultByteForByte)
{
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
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

TEST(LanguageRun, CurrentLanguageFilesAreTheWritersBytesThroughRealFiles)
{
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FileSet standard = runIn(c, {});
        const FileSet current = runIn(c, {"--language=3.7"});
        EXPECT_EQ(current.console, standard.console);
        // More than one buffer of the channel.
        ASSERT_GT(std::max(current.include.size(), current.declarations.size()), fileBufferSize);
        const FileSet inMemory = runInMemory(c, SceneLanguage::version37);
        EXPECT_TRUE(current.include == inMemory.include);
        EXPECT_TRUE(current.declarations == inMemory.declarations);
        EXPECT_EQ(current.scene, inMemory.scene);
        EXPECT_TRUE(current.scene.starts_with("#version 3.7;\r\n"));
        EXPECT_NE(current.include, standard.include);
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
        {"declarations named like the include file",
         {"b", "2", "1", ".1", "3", "2", ".05", "", "x.dec"},
         nullptr,
         "File already open"},
        {"missing directory",
         {"a", "q", "2", "2", "1", ".1", "2", "2", "1", "1", "n", "", "gone/x"},
         nullptr,
         "Path not found"},
        {"declarations on a full disk",
         {"a", "r", "2", "2", "1", ".1", "2", "2", "1", "1", "y", "", "x"},
         "x.dec",
         "Disk full"},
        {"include file on a full disk", {"b", "2", "1", ".1", "3", "2", ".05", "", "x"}, "x.inc", "Disk full"},
        {"total too large", {"b", "3E38", "1", ".1", "3", "2", ".05", "", "x"}, nullptr, "Overflow"},
        // In a bounding box of the tile objects, which 3.7 does not write but computes.
        {"bounding box too large", {"b", "3.4028234E38", "1E38", "0", "1", "1", "0", "", "x"}, nullptr, "Overflow"},
    };
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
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
