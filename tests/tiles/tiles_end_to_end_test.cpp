// The built program run with the typical answers for a tile floor, as a
// user's answer file gives them, and its files handed to the real ray tracer.

#include "support/ray_tracer.h"
#include "support/required_tools.h"
#include "support/run_vexil.h"
#include "tiles/typical_floor.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

ProgramRun runTypicalFloor(const std::string& label)
{
    return runVexil(answerFile({"b", "2", "1", ".1", "3", "2", ".05", "", "floor"}), freshDirectory(label));
}

TEST(TilesEndToEnd, TypicalRunWritesAllThreeFilesExactly)
{
    ProgramRun run = runTypicalFloor("tiles-run");

    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_TRUE(run.output.ends_with("floor\nVexil 0.1\n")) << run.output;
    EXPECT_EQ(crLfLines(readFile(run.directory / "floor.inc")), typicalFloorIncludeLines());
    EXPECT_EQ(readFile(run.directory / "floor.inc"), crLfText(typicalFloorIncludeLines()));
    EXPECT_EQ(crLfLines(readFile(run.directory / "floor.dec")), typicalFloorDeclarationLines());
    EXPECT_EQ(readFile(run.directory / "floor.dec"), crLfText(typicalFloorDeclarationLines()));
    EXPECT_EQ(readFile(run.directory / "floor.pov"), crLfText(typicalFloorSceneLines()));
    std::filesystem::remove_all(run.directory);
}

// The ray tracer parses the three files in its version 1.0 mode and renders
// both tile variants.
TEST(TilesEndToEnd, RayTracerRendersTheTypicalFloor)
{
    REQUIRE_TOOL(rayTracerInstalled(), "povray", "povray");
    ProgramRun run = runTypicalFloor("tiles-render");
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    RayTracerRun png = runRayTracer(run.directory, "floor.pov", "floor.png");
    EXPECT_EQ(png.exitStatus, 0) << png.log;
    EXPECT_EQ(png.log.find("Parse Error"), std::string::npos) << png.log;
    PngSize size = pngSize(readFile(run.directory / "floor.png"));
    ASSERT_TRUE(size.valid) << "no image written\n" << png.log;
    EXPECT_EQ(size.width, 80u);
    EXPECT_EQ(size.height, 60u);

    // The same scene as a plain pixel map, to see both tile variants in it
    // (Tile_Texture1 reddish, Tile_Texture2 greenish).
    VariantColours colours = renderVariantColours(run.directory, "floor.pov");
    ASSERT_TRUE(colours.rendered) << colours.problem;
    EXPECT_GT(colours.firstVariant, 100);
    EXPECT_GT(colours.secondVariant, 100);
    std::filesystem::remove_all(run.directory);
}

}  // namespace

}  // namespace vexil
