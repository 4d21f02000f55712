// The generated files are handed to the real ray tracer: it must parse them
// in its version 1.0 language mode and render the tiles.

#include <gtest/gtest.h>

#include <fstream>

#include "support/run_vexil.h"
#include "tiles/ray_tracer.h"
#include "tiles/tile_run.h"
#include "tiles/typical_floor.h"

namespace {

void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

struct TileColours {
    int firstVariant = 0;   // Tile_Texture1 is reddish: red .6, green .5
    int secondVariant = 0;  // Tile_Texture2 is greenish: red .3, green .5
};

// Lit pixels by hue; shading scales the components alike, so their ratio
// tells the textures apart (the grout, red .75 and green .85, falls between).
TileColours countTileColours(const RgbImage& image)
{
    TileColours counts;
    for (std::size_t at = 0; at + 2 < image.rgb.size(); at += 3) {
        int red = image.rgb[at], green = image.rgb[at + 1];
        if (red * 10 > green * 11) ++counts.firstVariant;
        else if (green * 10 > red * 14) ++counts.secondVariant;
    }
    return counts;
}

// The typical floor's files, the include and declarations files as the tile
// set writes them and the scene file as the program writes it.
TEST(TileRender, RayTracerRendersTheTypicalFloor)
{
    ASSERT_TRUE(rayTracerInstalled()) << "povray is needed (scripts/install-deps.sh test installs it)";
    std::filesystem::path directory = freshDirectory("tiles-render");
    TileFiles files = writeTilesInMemory(tileSettings(typicalFloorSizes));
    writeBytes(directory / "floor.inc", files.include);
    writeBytes(directory / "floor.dec", files.declarations);
    writeBytes(directory / "floor.pov", crLfText(typicalFloorSceneLines()));

    RayTracerRun png = runRayTracer(directory, "floor.pov", "floor.png");
    EXPECT_EQ(png.exitStatus, 0) << png.log;
    EXPECT_EQ(png.log.find("Parse Error"), std::string::npos) << png.log;
    PngSize size = pngSize(readFile(directory / "floor.png"));
    ASSERT_TRUE(size.valid) << "no image written\n" << png.log;
    EXPECT_EQ(size.width, 80u);
    EXPECT_EQ(size.height, 60u);

    // The same scene as a plain pixel map, to see both tile variants in it.
    RayTracerRun ppm = runRayTracer(directory, "floor.pov", "floor.ppm", "+FP");
    ASSERT_EQ(ppm.exitStatus, 0) << ppm.log;
    RgbImage image = readPpm(readFile(directory / "floor.ppm"));
    ASSERT_EQ(image.width, 80);
    ASSERT_EQ(image.height, 60);
    TileColours colours = countTileColours(image);
    EXPECT_GT(colours.firstVariant, 100);
    EXPECT_GT(colours.secondVariant, 100);
    std::filesystem::remove_all(directory);
}

}  // namespace
