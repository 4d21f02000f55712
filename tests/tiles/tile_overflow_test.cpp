#include "base/fatal_error.h"
#include "driver/scene_writers.h"
#include "output/channel_table.h"
#include "support/run_records.h"
#include "tiles/tile_run.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

// A value too large to store ends the run where its item comes in the line:
// the items before it stay in the file, as the report promises of everything
// written before a failure. The 3.7 files end at the same place: where a 3.7
// line has no such item (a bounding box), on the last whole line before it.
struct OverflowCase {
    const char* what;
    SceneLanguage language;
    TileSizes sizes;
    int channelNumber;
    const char* fileEnd;  // the last bytes written to that channel
};

constexpr SceneLanguage v1 = SceneLanguage::version1, v37 = SceneLanguage::version37;
const OverflowCase overflowCases[] = {
    {"thickness in the header",
     v1,
     {1, 1, 2e38f, 1, 1, .1f},
     1,
     "           1 Tiles across  1 Tiles down\r\n           Total Size: X= 1 Y= 1 Z="},
    {"thickness in the header",
     v37,
     {1, 1, 2e38f, 1, 1, .1f},
     1,
     "           1 Tiles across  1 Tiles down\r\n           Total Size: X= 1 Y= 1 Z="},
    {"enlarged width of the first variant",
     v1,
     {3.39e38f, 1, .1f, 1, 1, .1f},
     2,
     "  }\r\n        texture { Tile_Texture1 }\r\n             bounded_by {\r\n             box { UnitBox scale <"},
    {"enlarged width of the first variant",
     v37,
     {3.39e38f, 1, .1f, 1, 1, .1f},
     2,
     "  }\r\n        texture { Tile_Texture1 }\r\n"},
    {"enlarged height of the first variant",
     v1,
     {1, 3.39e38f, .1f, 1, 1, .1f},
     2,
     "        texture { Tile_Texture1 }\r\n             bounded_by {\r\n             box { UnitBox scale < 1.01 "},
    {"enlarged height of the first variant",
     v37,
     {1, 3.39e38f, .1f, 1, 1, .1f},
     2,
     "  }\r\n        texture { Tile_Texture1 }\r\n"},
};

TEST(TileOverflow, TheLineIsWrittenUpToTheItemThatOverflows)
{
    for (const auto& c : overflowCases) {
        SCOPED_TRACE(std::string(c.what) + (c.language == v37 ? ", 3.7" : ""));
        const RunRecords run = recordsFor(tileSettings(c.sizes));
        ChannelTable table = memoryChannelTable();
        std::string message;
        try {
            writeTileSet(table, sceneWriters(c.language), run);
        } catch (const FatalError& failure) {
            message = failure.message;
        }
        EXPECT_EQ(message, "Overflow");
        ASSERT_TRUE(table.openChannels[c.channelNumber].has_value());
        EXPECT_TRUE(table.openChannels[c.channelNumber]->bytes.ends_with(c.fileEnd))
            << table.openChannels[c.channelNumber]->bytes;
    }
}

}  // namespace

}  // namespace vexil
