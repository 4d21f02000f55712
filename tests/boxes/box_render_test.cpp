// The files the program writes for each kind of box are handed to the real
// ray tracer: it must parse them in its version 1.0 language mode and show
// both variants in their fixed textures.

#include "support/ray_tracer.h"
#include "support/required_tools.h"
#include "support/run_vexil.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

class BoxRender : public testing::TestWithParam<const char*> {};

TEST_P(BoxRender, RayTracerRendersBothVariants)
{
    REQUIRE_TOOL(rayTracerInstalled(), "povray", "povray");
    const std::string kind = GetParam();
    const std::string name = "kind" + kind;
    auto directory = freshDirectory("boxes-render-" + kind);
    // Mode, kind, width, height, depth, radius, across, down, deep, gap,
    // random textures, object name, file name.
    ProgramRun run = runVexil(answerFile({"A", kind, "4", "4", "4", ".5", "2", "2", "1", "1", "N", "", name}),
                              directory);
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    RayTracerRun png = runRayTracer(directory, name + ".pov", name + ".png");
    EXPECT_EQ(png.exitStatus, 0) << png.log;
    EXPECT_EQ(png.log.find("Parse Error"), std::string::npos) << png.log;
    PngSize size = pngSize(readFile(directory / (name + ".png")));
    ASSERT_TRUE(size.valid) << "no image written\n" << png.log;
    EXPECT_EQ(size.width, 80u);
    EXPECT_EQ(size.height, 60u);

    // The same scene as a plain pixel map, to see both variants in it: each
    // kind covers some 500 to 1000 pixels of either texture (Box_Texture1
    // reddish, Box_Texture2 bluish green).
    VariantColours colours = renderVariantColours(directory, name + ".pov");
    ASSERT_TRUE(colours.rendered) << colours.problem;
    EXPECT_GT(colours.firstVariant, 100);
    EXPECT_GT(colours.secondVariant, 100);
    std::filesystem::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BoxRender, testing::Values("R", "F", "B", "Q"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

}  // namespace vexil
