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
// same report, address included, in either language, and at the same place:
// the same files are there. Each size that can overflow is tried by each of
// its answers: in the layout (a tile's width and height, each side of a
// box), in the header's thickness (the radius), in a tile's bounding box
// (its width and height), which 3.7 does not write but computes, and in the
// camera's distance (each total of either mode).
TEST(LanguageRun, FailuresAreReportedAsInTheDefault)
{
    struct Failure {
        const char* what;
        std::vector<std::string> answers;
        const char* fullFile;  // made a link to /dev/full first, when given
        const char* message;
        std::vector<std::string> files;  // there after the run
    };
    const std::vector<std::string> none, opened = {"x.dec", "x.inc"};
    auto tiles = [](const char* width, const char* height, const char* radius, const char* across = "1",
                    const char* down = "1") {
        return std::vector<std::string>{"b", width, height, radius, across, down, ".1", "", "x"};
    };
    auto boxes = [](const char* width, const char* height, const char* depth, const char* across = "1",
                    const char* down = "1", const char* deep = "1") {
        return std::vector<std::string>{"a", "r", width, height, depth, ".1", across, down, deep, ".1", "n", "", "x"};
    };
    const Failure failures[] = {
        {"declarations named like the include file",
         {"b", "2", "1", ".1", "3", "2", ".05", "", "x.dec"},
         nullptr,
         "File already open",
         none},
        {"missing directory",
         {"a", "q", "2", "2", "1", ".1", "2", "2", "1", "1", "n", "", "gone/x"},
         nullptr,
         "Path not found",
         none},
        {"declarations on a full disk",
         {"a", "r", "2", "2", "1", ".1", "2", "2", "1", "1", "y", "", "x"},
         "x.dec",
         "Disk full",
         {"x.inc"}},
        {"include file on a full disk",
         {"b", "2", "1", ".1", "3", "2", ".05", "", "x"},
         "x.inc",
         "Disk full",
         {"x.dec"}},
        {"total too large", {"b", "3E38", "1", ".1", "3", "2", ".05", "", "x"}, nullptr, "Overflow", none},
        {"total too large by the height", tiles("1", "3E38", ".1", "2", "3"), nullptr, "Overflow", none},
        {"box total too large by the width", boxes("3E38", "1", "1", "2"), nullptr, "Overflow", none},
        {"box total too large by the height", boxes("1", "3E38", "1", "1", "2"), nullptr, "Overflow", none},
        {"box total too large by the depth", boxes("1", "1", "3E38", "1", "1", "2"), nullptr, "Overflow", none},
        {"thickness too large", tiles("1", "1", "2E38"), nullptr, "Overflow", opened},
        // In a bounding box of the tile objects, which 3.7 does not write but computes.
        {"bounding box too large",
         {"b", "3.4028234E38", "1E38", "0", "1", "1", "0", "", "x"},
         nullptr,
         "Overflow",
         opened},
        {"bounding box too large by the height", tiles("1", "3.4028234E38", "0"), nullptr, "Overflow", opened},
        {"camera too far by the tiles' width", tiles("2E38", "1", ".1"), nullptr, "Overflow", opened},
        {"camera too far by the tiles' height", tiles("1", "2E38", ".1"), nullptr, "Overflow", opened},
        {"camera too far by the boxes' width", boxes("2E38", "1", "1"), nullptr, "Overflow", opened},
        {"camera too far by the boxes' height", boxes("1", "2E38", "1"), nullptr, "Overflow", opened},
    };
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        std::string outputs[2];
        for (int language = 0; language < 2; ++language) {
            SCOPED_TRACE(language == 1 ? "3.7" : "1.0");
            auto directory = freshDirectory("language-failure");
            if (failure.fullFile) fs::create_symlink("/dev/full", directory / failure.fullFile);
            std::vector<std::string> arguments;
            if (language == 1) arguments.push_back("--language=3.7");
            ProgramRun run = runVexilIn(directory, answerFile(failure.answers), arguments);
            EXPECT_EQ(run.exitStatus, 1);
            outputs[language] = run.output;
            std::vector<std::string> files;
            for (const auto& [name, bytes] : filesIn(directory)) files.push_back(name);
            EXPECT_EQ(files, failure.files);
        }
        EXPECT_NE(outputs[0].find("\n" + std::string(failure.message) + " in module"), std::string::npos) << outputs[0];
        EXPECT_EQ(outputs[1], outputs[0]);
    }
}

}  // namespace
}  // namespace vexil
