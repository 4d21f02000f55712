#include "driver/scene_writers.h"
#include "support/expect_fatal.h"
#include "support/run_records.h"
#include "support/test_files.h"
#include "tiles/tile_run.h"
#include "tiles/typical_floor.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace vexil {

namespace {

// The whole of both files of the typical run, byte for byte: the header, the
// shapes and textures, both variants and the two rows of three tiles.
TEST(TileSet, TypicalRunWritesBothFilesExactly)
{
    TileFiles files = writeTilesInMemory(tileSettings(typicalFloorSizes));

    EXPECT_EQ(files.includeLines, typicalFloorIncludeLines());
    EXPECT_EQ(files.include, crLfText(typicalFloorIncludeLines()));
    EXPECT_EQ(files.declarationLines, typicalFloorDeclarationLines());
    EXPECT_EQ(files.declarations, crLfText(typicalFloorDeclarationLines()));
}

// A file name ending in .dec names one file for both channels: channel 1 is
// opened first and holds nothing when channel 2 is refused.
TEST(TileSet, OpensIncludeFileBeforeDeclarationsFile)
{
    const RunRecords run = recordsFor(tileSettings(typicalFloorSizes, "tiles.dec"));
    ChannelTable table = memoryChannelTable();

    EXPECT_FATAL(writeTileSet(table, sceneWriters(SceneLanguage::version1), run), "File already open");
    ASSERT_TRUE(table.openChannels[1].has_value());
    EXPECT_EQ(table.openChannels[1]->name, "tiles.dec");
    EXPECT_EQ(table.openChannels[1]->bytes, "");
    EXPECT_FALSE(table.openChannels[2].has_value());
}

// The header is written out as the tiles move on to the declarations: an
// include file that takes nothing stops them there, before any declaration
// is written, and its channel is closed by the failure.
TEST(TileSet, AnIncludeFileThatTakesNothingStopsTheTilesAfterTheHeader)
{
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full";
    std::filesystem::path directory = freshDirectory("tiles-close");
    RunRecords run;
    run.settings = tileSettings(typicalFloorSizes);
    run.layout = computeLayout(run.settings);
    run.files.includeFileName = "/dev/full";
    run.files.declarationFileName = (directory / "floor.dec").string();
    run.files.firstObjectName = "B1";
    run.files.secondObjectName = "B2";
    ChannelTable table;

    EXPECT_FATAL(writeTileSet(table, sceneWriters(SceneLanguage::version1), run), "Disk full");
    ASSERT_TRUE(table.openChannels[1].has_value());
    EXPECT_EQ(table.openChannels[1]->descriptor, -1);
    ASSERT_TRUE(table.openChannels[2].has_value());
    EXPECT_EQ(closeAllChannels(table), std::nullopt);
    EXPECT_EQ(readFile(directory / "floor.dec"), "");
    std::filesystem::remove_all(directory);
}

}  // namespace

}  // namespace vexil
