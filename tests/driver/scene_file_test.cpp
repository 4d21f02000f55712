/*
 * Checks the version 1 scene file by writing it into an in-memory channel table and comparing the
 * bytes kept there under the .pov name. The small builders supply the settings, file names and
 * layout totals that each test hands to writeSceneFile or sceneExtent. The extent is the larger of
 * the chosen mode's X and Y totals, and the camera stands at minus three times that on z. The
 * writer uses channel 3 and must leave it closed, while channel 2 may be open and must stay as it
 * was.
 */
#include "driver/scene_file.h"
#include "scene/camera.h"
#include "support/channel_files.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace {

// The lines of every scene file; `declarations`, `cameraItem` and `include`
// are the parts that change.
std::string sceneFile(const std::string& declarations, const std::string& cameraItem, const std::string& include)
{
    // The location line is at index 4, which the camera tests read directly. `cameraItem` carries
    // its own trailing blank, and for a number that is not negative a leading one too: "-27 "
    // gives "<0 0 -27 >".
    const std::vector<std::string> lines = {
        "#include \"shapes.inc\"",
        "#include \"" + declarations + "\"",
        "",
        "camera {",
        "  location <0 0 " + cameraItem + ">",
        "  direction <0 0 2>",
        "  up <0 1 0>",
        "  right <1.333 0 0>",
        "  look_at <0 0 0>",
        "}",
        "",
        "object { light_source { <-100000 100000 -100000> color red 1 green 1 blue 1 }}",
        "object { light_source { <200000 5000 -500000> color red 1 green 1 blue 1 }}",
        "",
        "composite {",
        "   #include \"" + include + "\"",
        "   rotate <0 30 0>",
        "   rotate <30 0 0>",
        "}",
    };
    // The last line gets its CR LF as well, so a scene file without a final line end does not
    // match.
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return bytes;
}

// The names come from buildOutputFileSet, not from literals, so a test sees them as a run would
// form them: "wall" gives wall.inc, wall.dec and wall.pov.
OutputFileSet namesFor(const std::string& typed)
{
    SceneSettings settings;
    settings.fileName = typed;
    return buildOutputFileSet(settings);
}

SceneSettings boxArray()
{
    SceneSettings settings;
    settings.modeChoice = "a";
    return settings;
}

SceneSettings tileSet()
{
    SceneSettings settings;
    settings.modeChoice = "b";
    return settings;
}

// Sets the totals directly, without computeLayout, so that a test can use values such as -0 or
// 2e38. The tile totals keep their defaults.
LayoutDimensions boxTotals(float x, float y, float z = 0)
{
    LayoutDimensions layout;
    layout.boxTotalX = x;
    layout.boxTotalY = y;
    layout.boxTotalZ = z;
    return layout;
}

// Box arrays, file name wall, box totals 9 by 9: the camera at -27. Channel 2
// is still open in this mode and is not touched.
TEST(SceneFile, BoxArrayWorkedExample)
{
    ChannelTable channels = memoryChannelTable();
    OutputFileSet files = namesFor("wall");
    // Opened beforehand with some text in it, so that closing, reopening or writing to channel 2
    // would show in the last two checks.
    openChannel(channels, 2, files.declarationFileName);
    writeString(channel(channels, 2), "textures so far");
    writeSceneFile(channels, {.settings = boxArray(), .files = files, .layout = boxTotals(9, 9)});

    const std::string& scene = channels.memoryFiles["wall.pov"];
    EXPECT_EQ(scene, sceneFile("wall.dec", "-27 ", "wall.inc"));
    std::vector<std::string> lines = crLfLines(scene);
    // An assertion that stops the test, because the next line indexes into the vector.
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[4], "  location <0 0 -27 >");
    EXPECT_FALSE(channels.openChannels[3]);
    ASSERT_TRUE(channels.openChannels[2]);
    EXPECT_EQ(channels.openChannels[2]->bytes, "textures so far");
}

// Tiles 3 across, 2 down, 2 by 1, gap .5: totals 7 and 2.5, so the camera is
// three widths back.
TEST(SceneFile, TileSetCameraFollowsTheWiderTotal)
{
    SceneSettings settings = tileSet();
    // Across: 3 tiles of 2 and 2 gaps of .5 make 7. Down: 2 tiles of 1 and one gap make 2.5. The
    // camera is at -3 * 7 = -21.
    settings.tileWidth = 2;
    settings.tileHeight = 1;
    settings.countAcross = 3;
    settings.countDown = 2;
    settings.gap = 0.5f;
    LayoutDimensions layout = computeLayout(settings);
    // Exact comparison is sound here: 7, 2.5 and .5 have exact binary forms.
    ASSERT_EQ(layout.tileTotalX, 7.0f);
    ASSERT_EQ(layout.tileTotalY, 2.5f);

    ChannelTable channels = memoryChannelTable();
    writeSceneFile(channels, {.settings = settings, .files = namesFor("floor"), .layout = layout});
    EXPECT_EQ(crLfLines(channels.memoryFiles["floor.pov"])[4], "  location <0 0 -21 >");
}

// A negative extent (one tile across and down of size -1) puts the camera
// behind, with the blank of a positive number; a zero extent gives a negative
// zero, shown as a plain 0.
TEST(SceneFile, ZeroAndNegativeExtentsAreWrittenUnchanged)
{
    SceneSettings negative = tileSet();
    // A single tile has no gap beside it, so both totals are -1 and the camera is at -3 * -1 = 3.
    negative.tileWidth = negative.tileHeight = -1;
    negative.countAcross = negative.countDown = 1;
    struct Case {
        const char* what;
        SceneSettings settings;
        LayoutDimensions layout;
        const char* line;
    };
    const Case cases[] = {
        {"negative", negative, computeLayout(negative), "  location <0 0  3 >"},
        {"zero", boxArray(), boxTotals(0, 0), "  location <0 0  0 >"},
        {"zero of either sign", boxArray(), boxTotals(-0.0f, 0.0f), "  location <0 0  0 >"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new table for each case, since they all write edge.pov.
        ChannelTable channels = memoryChannelTable();
        writeSceneFile(channels, {.settings = c.settings, .files = namesFor("edge"), .layout = c.layout});
        EXPECT_EQ(crLfLines(channels.memoryFiles["edge.pov"])[4], c.line);
    }
}

// Compares floats by their bits, because == holds -0 and 0 equal and could not tell which of two
// zeros was chosen.
std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST(SceneExtent, LargerOfTheTwoTotalsOfTheChosenModeAndXWhenEqual)
{
    const float nine = 9;
    // The next single above 9, about 9.00000095. A comparison with any tolerance would treat the
    // two as equal and could return the wrong one.
    const float justAbove = std::nextafter(nine, 100.0f);
    struct Case {
        const char* what;
        SceneSettings settings;
        LayoutDimensions layout;
        float extent;
    };
    LayoutDimensions tilesWider;
    tilesWider.tileTotalX = 7;
    tilesWider.tileTotalY = 2.5f;
    // Larger than both tile totals, so the result would be 100, not 7, if the box totals were
    // looked at in tiles mode.
    tilesWider.boxTotalX = tilesWider.boxTotalY = 100;  // not the chosen mode
    const Case cases[] = {
        {"X larger", boxArray(), boxTotals(9, 4), 9},
        {"Y larger", boxArray(), boxTotals(4, 9), 9},
        {"Y larger by the least amount", boxArray(), boxTotals(nine, justAbove), justAbove},
        {"X larger by the least amount", boxArray(), boxTotals(justAbove, nine), justAbove},
        {"equal zeros take X", boxArray(), boxTotals(-0.0f, 0.0f), -0.0f},
        {"equal zeros take X, other sign", boxArray(), boxTotals(0.0f, -0.0f), 0.0f},
        {"depth plays no part", boxArray(), boxTotals(2, 3, 1000), 3},
        {"tile totals in tiles mode", tileSet(), tilesWider, 7},
        {"negative totals", boxArray(), boxTotals(-1, -2), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bits(sceneExtent({.settings = c.settings, .files = {}, .layout = c.layout})), bits(c.extent));
    }
}

// Lines 2 and 16 carry the names exactly as formed, directory parts and all.
TEST(SceneFile, NamesWithDirectoryPartsAreWrittenAsFormed)
{
    struct Case {
        const char* typed;
        const char* scene;
        const char* declarations;
        const char* include;
    };
    // A dot in a directory name does not start an extension. A typed extension stays on the
    // include file alone: my.dir/Wall.x gives Wall.x, but Wall.dec and Wall.pov.
    const Case cases[] = {
        {"out/wall", "out/wall.pov", "out/wall.dec", "out/wall.inc"},
        {"my.dir/Wall", "my.dir/Wall.pov", "my.dir/Wall.dec", "my.dir/Wall.inc"},
        {"../up/wall", "../up/wall.pov", "../up/wall.dec", "../up/wall.inc"},
        {"my.dir/Wall.x", "my.dir/Wall.pov", "my.dir/Wall.dec", "my.dir/Wall.x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ChannelTable channels = memoryChannelTable();
        writeSceneFile(channels, {.settings = boxArray(), .files = namesFor(c.typed), .layout = boxTotals(9, 9)});
        EXPECT_EQ(channels.memoryFiles[c.scene], sceneFile(c.declarations, "-27 ", c.include));
    }
}

// The camera distance is stored as a single before the file is opened.
TEST(SceneFile, AnExtentTooLargeForTheCameraIsOverflowAndOpensNothing)
{
    ChannelTable channels = memoryChannelTable();
    // 2e38 itself fits a single, whose largest value is about 3.4e38, but three times it, 6e38,
    // does not.
    EXPECT_FATAL(
        writeSceneFile(channels, {.settings = boxArray(), .files = namesFor("big"), .layout = boxTotals(2e38f, 1)}),
        "Overflow");
    EXPECT_FALSE(channels.openChannels[3]);
    // Looked up with count, because operator[] would itself create the entry whose absence is
    // checked.
    EXPECT_EQ(channels.memoryFiles.count("big.pov"), 0u);
}

}  // namespace

}  // namespace vexil
