#include "base/fatal_error.h"
#include "scene/output_file_set.h"
#include "support/channel_files.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

struct FileNameCase {
    const char* typed;
    const char* include;
    const char* declarations;
    const char* scene;
};

// The first dot of the last part of the name decides, wherever it stands
// there; without one the three extensions are added. A dot in a directory
// part is part of the path.
const FileNameCase fileNameCases[] = {
    {"", "Box.inc", "Box.dec", "Box.pov"},
    {"wall", "wall.inc", "wall.dec", "wall.pov"},
    {"wall.x", "wall.x", "wall.dec", "wall.pov"},
    {"a.b.c", "a.b.c", "a.dec", "a.pov"},
    {"scene.inc", "scene.inc", "scene.dec", "scene.pov"},
    {".x", ".x", ".dec", ".pov"},
    {"x.dec", "x.dec", "x.dec", "x.pov"},
    {"Wall.INC", "Wall.INC", "Wall.dec", "Wall.pov"},
    {"out/wall", "out/wall.inc", "out/wall.dec", "out/wall.pov"},
    {"my.dir/wall", "my.dir/wall.inc", "my.dir/wall.dec", "my.dir/wall.pov"},
    {"../up/wall", "../up/wall.inc", "../up/wall.dec", "../up/wall.pov"},
    {"my.dir/wall.x", "my.dir/wall.x", "my.dir/wall.dec", "my.dir/wall.pov"},
    {"out/.x", "out/.x", "out/.dec", "out/.pov"},
    {"two words", "two words.inc", "two words.dec", "two words.pov"},
};

TEST(OutputFileSet, FileNamesFollowTheFirstDot)
{
    for (const auto& c : fileNameCases) {
        SCOPED_TRACE(c.typed);
        SceneSettings settings;
        settings.fileName = c.typed;
        OutputFileSet files = buildOutputFileSet(settings);
        EXPECT_EQ(files.includeFileName, c.include);
        EXPECT_EQ(files.declarationFileName, c.declarations);
        EXPECT_EQ(files.sceneFileName, c.scene);
    }
}

// A name whose last part is empty names a directory, not a file.
TEST(OutputFileSet, ANameEndingInASlashIsABadFileName)
{
    for (const char* typed : {"/", "out/", "my.dir/"}) {
        SCOPED_TRACE(typed);
        SceneSettings settings;
        settings.fileName = typed;
        try {
            buildOutputFileSet(settings);
            ADD_FAILURE() << "the name was taken";
        } catch (const FatalError& failure) {
            EXPECT_EQ(failure.message, "Bad file name");
            EXPECT_EQ(failure.fileName, typed);
        }
    }
}

TEST(OutputFileSet, AnEmptyFileNameBecomesBoxForTheRestOfTheRun)
{
    SceneSettings settings;
    buildOutputFileSet(settings);
    EXPECT_EQ(settings.fileName, "Box");
}

TEST(OutputFileSet, ObjectNamesAreTakenAsTyped)
{
    struct Case {
        const char* typed;
        const char* first;
        const char* second;
        const char* prefix;
    };
    const Case cases[] = {
        {"", "B1", "B2", ""},
        {"Brick", "Brick1", "Brick2", "Brick"},
        {"my-Tile.", "my-Tile.1", "my-Tile.2", "my-Tile."},
        {" b", " b1", " b2", " b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SceneSettings settings;
        settings.objectName = c.typed;
        OutputFileSet files = buildOutputFileSet(settings);
        EXPECT_EQ(files.firstObjectName, c.first);
        EXPECT_EQ(files.secondObjectName, c.second);
        EXPECT_EQ(files.texturePrefix, c.prefix);
        EXPECT_EQ(settings.objectName, c.typed);
    }
}

// ---- Two names of one file ---------------------------------------------------

using FileNameClash = InScratchDirectory;

OutputFileSet filesFor(const std::string& typed)
{
    SceneSettings settings;
    settings.fileName = typed;
    return buildOutputFileSet(settings);
}

// "wall.pov" names the include file and the scene file alike, "wall.dec" the
// include and the declarations file: refused before any file is opened, so an
// old file of that name keeps its bytes.
TEST_F(FileNameClash, ATypedPovOrDecNameIsRefusedBeforeAnyFileIsTouched)
{
    for (const char* typed : {"wall.pov", "wall.dec"}) {
        SCOPED_TRACE(typed);
        makeFile(typed, "the user's own file");
        for (bool inMemory : {false, true}) {
            SCOPED_TRACE(inMemory ? "memory" : "files");
            ChannelTable channels = inMemory ? memoryChannelTable() : ChannelTable{};
            EXPECT_FATAL(refuseFileNameClashes(channels, filesFor(typed)), "File already open");
        }
        EXPECT_EQ(readFile(typed), "the user's own file");
    }
    // Decided by the names when no file exists yet.
    for (const char* typed : {"new.pov", ".pov", "sub/x.pov", "new.dec", ".dec", "sub/x.dec"}) {
        SCOPED_TRACE(typed);
        EXPECT_FATAL(refuseFileNameClashes(table, filesFor(typed)), "File already open");
    }
    EXPECT_FALSE(fs::exists("new.pov"));
}

// Existing links make different names one file; a later file would then
// overwrite one written before it.
TEST_F(FileNameClash, LinksBetweenExistingFilesAreRefused)
{
    makeFile("a.pov", "old scene");
    fs::create_hard_link("a.pov", "a.inc");
    makeFile("b.pov", "old scene");
    fs::create_symlink("b.pov", "b.dec");
    makeFile("c.dec", "old declarations");
    fs::create_symlink("c.dec", "c.inc");
    for (const char* typed : {"a", "b", "c"}) {
        SCOPED_TRACE(typed);
        EXPECT_FATAL(refuseFileNameClashes(table, filesFor(typed)), "File already open");
    }
    EXPECT_EQ(readFile("a.pov"), "old scene");
    EXPECT_EQ(readFile("b.pov"), "old scene");
    EXPECT_EQ(readFile("c.dec"), "old declarations");
}

TEST_F(FileNameClash, DistinctFilesPass)
{
    makeFile("c.inc", "old");
    makeFile("c.dec", "old");
    makeFile("c.pov", "old");
    for (const char* typed : {"c", "fresh", "fresh.inc", "x.decx", "x.povray"}) {
        SCOPED_TRACE(typed);
        EXPECT_NO_THROW(refuseFileNameClashes(table, filesFor(typed)));
    }
    // In memory only the names count: links on disk play no part.
    fs::create_hard_link("c.pov", "m.inc");
    fs::create_hard_link("c.pov", "m.pov");
    EXPECT_NO_THROW(refuseFileNameClashes(memoryChannelTable(), filesFor("m")));
    EXPECT_ANY_THROW(refuseFileNameClashes(table, filesFor("m")));
}

}  // namespace

}  // namespace vexil
