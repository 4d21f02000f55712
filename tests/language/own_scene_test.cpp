// Vexil's objects in a scene of one's own: the hand-written 3.7 scene of the
// examples includes a tile set and a box array with random textures, each
// declarations file first and the include file as an object, with its own
// camera, lights and global settings. It renders without a warning, also
// around a box array of a single box, and shows the floor's tiles in both
// their textures.

#include "language/stopped_clock_runs.h"
#include "support/ray_tracer.h"
#include "support/required_tools.h"
#include "support/test_files.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {
namespace {

namespace fs = std::filesystem;

const fs::path examples = fs::path(VEXIL_SOURCE_DIR) / "examples" / "own-scene";

TEST(OwnScene, VexilsObjectsRenderInAHandWrittenScene)
{
    REQUIRE_TOOL(rayTracerInstalled(), "povray", "povray");
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
    const std::string boxes = readFile(examples / "boxes.txt");
    ASSERT_NE(boxes.find("\n3\n3\n3\n"), std::string::npos) << "three by three by three boxes";
    std::string oneBox = boxes;
    oneBox.replace(oneBox.find("\n3\n3\n3\n"), 7, "\n1\n1\n1\n");

    for (const std::string& boxAnswers : {boxes, oneBox}) {
        const fs::path directory = freshDirectory("own-scene");
        for (const std::string& answers : {readFile(examples / "floor.txt"), boxAnswers})
            ASSERT_EQ(runVexilIn(directory, answers, {"--language=3.7"}).exitStatus, 0);
        fs::copy_file(examples / "own-scene.pov", directory / "own-scene.pov");

        RayTracerRun render = runCurrentRayTracer(directory, "own-scene.pov", "own-scene.ppm", "+FP");
        EXPECT_EQ(render.exitStatus, 0) << render.log;
        EXPECT_EQ(rayTracerComplaints(render.log), std::vector<std::string>{}) << render.log;
        const RgbImage picture = readPpm(readFile(directory / "own-scene.ppm"));
        ASSERT_TRUE(picture.width == 80 && picture.height == 60) << render.log;
        // The floor of ten by ten tiles covers a good part of the picture, in
        // both tile textures; the boxes' random textures are not these colours.
        const VariantColours colours = countVariantColours(picture);
        EXPECT_GT(colours.firstVariant, 300);
        EXPECT_GT(colours.secondVariant, 300);
    }
}

}  // namespace
}  // namespace vexil
