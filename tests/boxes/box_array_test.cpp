// Whole files of a box array, byte for byte.

#include "boxes/box_golden.h"
#include "boxes/box_run.h"
#include "driver/scene_writers.h"
#include "output/channel_table.h"
#include "support/expect_fatal.h"
#include "support/run_records.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

TEST(BoxArray, CubeOfRoundedBoxesGivesBothFilesExactly)
{
    BoxRun run = runBoxArray(cubeSettings());
    ASSERT_TRUE(run.includeClosed);
    ASSERT_TRUE(run.declarationsOpen);
    EXPECT_EQ(linesOf(run.includeBytes), cubeIncludeLines);
    EXPECT_EQ(run.includeBytes, crLfText(cubeIncludeLines));
    EXPECT_EQ(linesOf(run.declarationBytes), cubeDeclarationLines);
    EXPECT_EQ(run.declarationBytes, crLfText(cubeDeclarationLines));
}

// A typed file name whose part after the dot is "dec" names the include and
// the declarations file alike: the second open is refused before any line.
TEST(BoxArray, SameFileForIncludeAndDeclarationsIsRefusedBeforeWriting)
{
    SceneSettings settings = cubeSettings();
    settings.fileName = "cube.dec";
    const RunRecords records = recordsFor(settings);
    ChannelTable table = memoryChannelTable();
    EXPECT_FATAL(writeBoxArray(table, sceneWriters(SceneLanguage::version1), records), "File already open");
    ASSERT_TRUE(table.openChannels[1].has_value());
    EXPECT_EQ(table.openChannels[1]->bytes, "");
    EXPECT_FALSE(table.openChannels[2].has_value());
}

}  // namespace

}  // namespace vexil
