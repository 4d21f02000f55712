// The real ray tracer on the files of both languages: the current-language
// scene renders with plain povray without a single warning, and shows the
// picture that version 1 shows under +MV1.0, pixel by pixel. Scenes with a
// radius of 0 show another picture: version 1's ray tracer takes each zero
// scale as 1 and the bounding boxes cut what that makes, while the current
// files draw sharp edges. What their pictures must show is said case by case.

#include "language/stopped_clock_runs.h"
#include "output/output_channel.h"
#include "support/ray_tracer.h"
#include "support/required_tools.h"
#include "support/test_files.h"
#include "textures/texture_draw.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {
namespace {

namespace fs = std::filesystem;

// What the current-language picture must show.
enum class Picture {
    same,          // version 1's picture, pixel by pixel
    bothVariants,  // both fixed textures, each on many pixels
    nothing,       // the black background alone
    sameShapes,    // objects on the very pixels that version 1's cover, in textures of their own
    drawn,         // something on the background
};

struct RenderCase {
    const char* name;
    std::vector<std::string> answers;  // the file name is the last one
    const char* clock;                 // "ss.hh" of a stopped clock, for random textures
    Picture picture;
};

std::vector<std::string> tileAnswers(const std::string& radius, const std::string& across, const std::string& down,
                                     const std::string& gap)
{
    return {"b", "2", "1", radius, across, down, gap, "", "scene"};
}

std::vector<std::string> boxAnswers(const std::string& kind, const std::string& radius, const std::string& across,
                                    const std::string& down, const std::string& deep, const std::string& gap,
                                    const std::string& textures = "n")
{
    return {"a", kind, "2", "2", "1", radius, across, down, deep, gap, textures, "", "scene"};
}

// The three stopped clocks on 7 by 7 boxes draw every pattern pick between them.
const RenderCase renderCases[] = {
    {"Tiles", tileAnswers(".1", "3", "2", ".05"), nullptr, Picture::same},
    {"RoundedBoxes", boxAnswers("r", ".25", "3", "2", "2", ".5"), nullptr, Picture::same},
    {"Frames", boxAnswers("f", ".25", "3", "2", "2", ".5"), nullptr, Picture::same},
    {"PlainBoxes", boxAnswers("b", ".25", "3", "2", "2", ".5"), nullptr, Picture::same},
    {"Spheres", boxAnswers("q", ".25", "3", "2", "2", ".5"), nullptr, Picture::same},
    {"TexturesAt0280", boxAnswers("r", ".1", "7", "7", "1", "1", "y"), "02.80", Picture::same},
    {"TexturesAt0885", boxAnswers("q", ".1", "7", "7", "1", "1", "y"), "08.85", Picture::same},
    {"TexturesAt0038", boxAnswers("f", ".1", "7", "7", "1", "1", "y"), "00.38", Picture::same},
    {"TilesGapZero", tileAnswers(".1", "3", "2", "0"), nullptr, Picture::same},
    {"BoxesGapZero", boxAnswers("r", ".25", "3", "2", "2", "0"), nullptr, Picture::same},
    {"OneTile", tileAnswers(".1", "1", "1", ".05"), nullptr, Picture::same},
    {"OneTileAcross", tileAnswers(".1", "1", "3", ".05"), nullptr, Picture::same},
    {"OneBox", boxAnswers("r", ".25", "1", "1", "1", ".5"), nullptr, Picture::same},
    {"OneTexturedBox", boxAnswers("b", ".25", "1", "1", "1", ".5", "y"), "02.80", Picture::same},
    {"OneRowOneLayer", boxAnswers("f", ".25", "3", "1", "1", ".5"), nullptr, Picture::same},
    // Flat tiles and their grout, whose slab has no thickness either, lie in
    // one plane, where which of them shows is the ray tracer's choice.
    {"TilesRadiusZero", tileAnswers("0", "3", "2", ".05"), nullptr, Picture::drawn},
    // The body boxes, with sharp edges.
    {"RoundedBoxesRadiusZero", boxAnswers("r", "0", "3", "2", "2", ".5"), nullptr, Picture::bothVariants},
    // A frame of edges of radius 0 is nothing at all.
    {"FramesRadiusZero", boxAnswers("f", "0", "3", "2", "2", ".5"), nullptr, Picture::nothing},
    // A sphere has no edges: the same spheres, whose random textures differ.
    {"SpheresRadiusZero", boxAnswers("q", "0", "3", "2", "2", ".5", "y"), "02.80", Picture::sameShapes},
};

class LanguageRender : public testing::TestWithParam<RenderCase> {};

// The pixels that are not the black background.
int coveredPixels(const RgbImage& image)
{
    int covered = 0;
    for (std::size_t at = 0; at + 2 < image.rgb.size(); at += 3)
        covered += image.rgb[at] != 0 || image.rgb[at + 1] != 0 || image.rgb[at + 2] != 0;
    return covered;
}

// The pixels that one picture covers and the other leaves black.
int pixelsCoveredInOneOnly(const RgbImage& first, const RgbImage& second)
{
    if (first.rgb.size() != second.rgb.size()) return static_cast<int>(first.rgb.size() + second.rgb.size());
    int apart = 0;
    for (std::size_t at = 0; at + 2 < first.rgb.size(); at += 3) {
        const bool inFirst = first.rgb[at] != 0 || first.rgb[at + 1] != 0 || first.rgb[at + 2] != 0;
        const bool inSecond = second.rgb[at] != 0 || second.rgb[at + 1] != 0 || second.rgb[at + 2] != 0;
        apart += inFirst != inSecond;
    }
    return apart;
}

fs::path runIn(const fs::path& directory, const RenderCase& c, const std::vector<std::string>& arguments)
{
    fs::create_directories(directory);
    ProgramRun run = runVexilIn(directory, answerFile(c.answers), arguments, c.clock);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    return directory;
}

TEST_P(LanguageRender, CurrentLanguageRendersWithoutWarningsAsVersionOneDoes)
{
    REQUIRE_TOOL(rayTracerInstalled(), "povray", "povray");
    const RenderCase& c = GetParam();
    if (c.clock) {
        REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
    }
    const fs::path directory = freshDirectory(std::string("language-render-") + c.name);
    const fs::path versionOne = runIn(directory / "1.0", c, {});
    const fs::path current = runIn(directory / "3.7", c, {"--language=3.7"});

    RayTracerRun render = runCurrentRayTracer(current, "scene.pov", "scene.ppm", "+FP");
    EXPECT_EQ(render.exitStatus, 0) << render.log;
    EXPECT_EQ(rayTracerComplaints(render.log), std::vector<std::string>{}) << render.log;
    const RgbImage picture = readPpm(readFile(current / "scene.ppm"));
    ASSERT_EQ(picture.width, 80) << render.log;
    ASSERT_EQ(picture.height, 60);

    const VariantColours colours = countVariantColours(picture);
    switch (c.picture) {
    case Picture::same:
    case Picture::sameShapes: {
        RayTracerRun reference = runRayTracer(versionOne, "scene.pov", "scene.ppm", "+FP");
        ASSERT_EQ(reference.exitStatus, 0) << reference.log;
        const RgbImage versionOnePicture = readPpm(readFile(versionOne / "scene.ppm"));
        if (c.picture == Picture::sameShapes) {
            EXPECT_GT(coveredPixels(picture), 400);
            EXPECT_LE(pixelsCoveredInOneOnly(versionOnePicture, picture), 48);  // 1 %
            break;
        }
        const ImageDifference difference = imageDifference(versionOnePicture, picture);
        std::printf("%s: mean difference %.3f of 255 a channel, %.2f%% of channel values within 16\n", c.name,
                    difference.meanPerChannel, 100 * difference.shareWithin16);
        EXPECT_LE(difference.meanPerChannel, 2.0);
        EXPECT_GE(difference.shareWithin16, 0.98);
        break;
    }
    case Picture::bothVariants:
        EXPECT_GT(colours.firstVariant, 300);
        EXPECT_GT(colours.secondVariant, 300);
        break;
    case Picture::nothing: EXPECT_EQ(coveredPixels(picture), 0); break;
    case Picture::drawn: EXPECT_GT(coveredPixels(picture), 200); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, LanguageRender, testing::ValuesIn(renderCases),
                         [](const testing::TestParamInfo<RenderCase>& info) { return std::string(info.param.name); });

// The texture cases above: their stopped clocks draw all sixteen pattern picks.
TEST(LanguageRender, TheTextureScenesDrawEveryPatternPick)
{
    std::set<int> picks;
    for (TimeOfDay time : {TimeOfDay{8, 0, 2, 80}, TimeOfDay{8, 0, 8, 85}, TimeOfDay{8, 0, 0, 38}}) {
        Clock clock = [time] { return time; };
        TextureStep step;
        OutputChannel declarations = memoryChannel(2);
        for (int k = 0; k < 49; ++k) picks.insert(static_cast<int>(drawTexture(step, declarations, clock).patternPick));
    }
    EXPECT_EQ(picks.size(), 16u);
}

}  // namespace
}  // namespace vexil
