// Answers that make no picture: a box kind that declares neither variant,
// a count below 1, totals that put the camera on its look_at point. Each
// gets its line on standard error after the run; the files are written as
// always. The ray tracer itself says whether the warning is right: it stops
// at the first box of an unknown kind, draws nothing of an empty grid, and
// refuses a camera nearer than 1E-05 to its look_at point (measured: .00001
// is taken, 9.999999E-06 refused, in both languages).

#include "driver/scene_warnings.h"
#include "support/ray_tracer.h"
#include "support/required_tools.h"
#include "support/run_records.h"
#include "support/run_vexil.h"
#include "support/test_files.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

SceneSettings tilesOf(float width, float height, std::int16_t across, std::int16_t down, float gap = .05f)
{
    SceneSettings settings;
    settings.modeChoice = "b";
    settings.tileWidth = width;
    settings.tileHeight = height;
    settings.edgeRadius = .1f;
    settings.countAcross = across;
    settings.countDown = down;
    settings.gap = gap;
    return settings;
}

SceneSettings boxesOf(const char* kind, std::int16_t across, std::int16_t down, std::int16_t deep, float width = 1,
                      float height = 1, float depth = 1)
{
    SceneSettings settings;
    settings.modeChoice = "a";
    settings.boxKind = kind;
    settings.boxWidth = width;
    settings.boxHeight = height;
    settings.boxDepth = depth;
    settings.edgeRadius = .1f;
    settings.countAcross = across;
    settings.countDown = down;
    settings.countDeep = deep;
    settings.gap = .1f;
    settings.randomTextures = "n";
    return settings;
}

SceneSettings named(SceneSettings settings, const char* objectName)
{
    settings.objectName = objectName;
    return settings;
}

std::string kindWarning(const std::string& kind, const std::string& variants)
{
    return "vexil: warning: box kind \"" + kind + "\" is none of R, F, B and Q, so the declarations file declares no " +
           variants + " and the ray tracer stops at the first box";
}

std::string emptyWarning(const std::string& count, const char* what)
{
    return "vexil: warning: " + count + " makes a scene that holds no " + what;
}

std::string cameraWarning(const std::string& extent, const std::string& distance)
{
    return "vexil: warning: the larger total size, " + extent + ", puts the camera " + distance +
           " from its look_at point, nearer than the .00001 the ray tracer takes: it refuses the scene";
}

struct WarningCase {
    const char* what;
    SceneSettings settings;
    std::vector<std::string> warnings;
};

const WarningCase warningCases[] = {
    {"the typical floor", tilesOf(2, 1, 3, 2), {}},
    {"one box of each count", boxesOf("r", 1, 1, 1), {}},
    {"an empty kind is a rounded box", boxesOf("", 2, 2, 2), {}},
    {"a kind in lower case", boxesOf("q", 2, 2, 2), {}},

    // A kind none of R, F, B and Q: the variants by their names.
    {"another letter", boxesOf("Z", 2, 2, 2), {kindWarning("Z", "B1 or B2")}},
    {"a letter and more", boxesOf("rr", 2, 2, 2), {kindWarning("rr", "B1 or B2")}},
    {"the variants of an object name", named(boxesOf("x", 1, 1, 1), "Brick"), {kindWarning("x", "Brick1 or Brick2")}},
    {"a control byte, shown as its code", boxesOf("\x1b", 1, 1, 1), {kindWarning("\\x1b", "B1 or B2")}},
    // Without a box no variant is named: the scene is read to its end.
    {"another kind and no box", boxesOf("Z", 2, 2, 0), {emptyWarning("0 boxes deep", "box")}},

    // A count below 1: the first one named, in the order they are asked.
    {"no tile across", tilesOf(2, 1, 0, 2), {emptyWarning("0 tiles across", "tile")}},
    {"tiles down below 0", tilesOf(2, 1, 3, -1), {emptyWarning("-1 tiles down", "tile")}},
    {"no tile either way", tilesOf(2, 1, 0, 0), {emptyWarning("0 tiles across", "tile")}},
    {"no box down", boxesOf("r", 2, 0, 2), {emptyWarning("0 boxes down", "box")}},
    {"boxes deep below 0", boxesOf("f", 2, 2, -3), {emptyWarning("-3 boxes deep", "box")}},

    // The camera three times the larger total back: .00001 is taken, the single below it not.
    {"a camera .00001 away", tilesOf(3.3333333e-6f, 3.3333333e-6f, 1, 1), {}},
    {"a camera 9.999996E-06 away",
     tilesOf(3.333332e-6f, 1e-20f, 1, 1),
     {cameraWarning("3.333332E-06", "9.999996E-06")}},
    {"totals of 1E-20", tilesOf(1e-20f, 1e-20f, 1, 1), {cameraWarning("1E-20", "3E-20")}},
    {"boxes of size 0", boxesOf("b", 1, 1, 1, 0, 0, 0), {cameraWarning("0", "0")}},
    // Only the width and the height decide; a negative extent puts the camera behind.
    {"a deep box of no width or height", boxesOf("b", 1, 1, 1, 0, 0, 100), {cameraWarning("0", "0")}},
    {"a flat box", boxesOf("b", 1, 1, 1, 1, 1, 0), {}},
    {"a negative extent", tilesOf(-1, -1, 1, 1), {}},

    // Every warning that applies, in order.
    {"no tile across and tiles of no height",
     tilesOf(2, 0, 0, 1, 0),
     {emptyWarning("0 tiles across", "tile"), cameraWarning("0", "0")}},
};

TEST(SceneWarnings, OneLineForEachAnswerThatMakesNoPicture)
{
    for (const auto& c : warningCases) EXPECT_EQ(sceneWarnings(recordsFor(c.settings)), c.warnings) << c.what;
}

// The built program in either language: the warnings after the banner, and
// the ray tracer's verdict on the files, which agrees with them.
enum class Verdict {
    picture,        // renders, and shows both variants
    empty,          // renders, and shows neither
    taken,          // renders; what it shows is not looked at
    undeclared,     // stops at the first box: "undeclared identifier"
    cameraRefused,  // "Camera location and look_at point must be different"
};

struct RunCase {
    const char* name;
    std::vector<std::string> answers;
    std::vector<std::string> warnings;
    Verdict verdict;
};

void PrintTo(const RunCase& run, std::ostream* out) { *out << run.name; }

const RunCase runCases[] = {
    {"Floor", {"b", "2", "1", ".1", "3", "2", ".05", "", "x"}, {}, Verdict::picture},
    {"UnknownKind",
     {"a", "Z", "1", "1", "1", ".1", "2", "2", "2", ".1", "n", "Brick", "x"},
     {kindWarning("Z", "Brick1 or Brick2")},
     Verdict::undeclared},
    {"NoBoxDeep",
     {"a", "r", "1", "1", "1", ".1", "2", "2", "0", ".1", "n", "", "x"},
     {emptyWarning("0 boxes deep", "box")},
     Verdict::empty},
    {"CameraNearerThanTaken",
     {"b", "3.333332E-6", "1E-20", "0", "1", "1", "0", "", "x"},
     {cameraWarning("3.333332E-06", "9.999996E-06")},
     Verdict::cameraRefused},
    {"CameraAsNearAsTaken", {"b", "3.3333333E-6", "3.3333333E-6", "0", "1", "1", "0", "", "x"}, {}, Verdict::taken},
};

struct SceneWarningRun : testing::TestWithParam<RunCase> {};

TEST_P(SceneWarningRun, AgreesWithTheRayTracer)
{
    REQUIRE_TOOL(rayTracerInstalled(), "povray", "povray");
    const RunCase& c = GetParam();
    for (const char* language : {"1.0", "3.7"}) {
        SCOPED_TRACE(language);
        RunSetup setup;
        setup.directory = freshDirectory("scene-warnings");
        setup.input = answerFile(c.answers);
        setup.arguments = {std::string("--language=") + language};
        setup.errorApart = true;
        const ProgramRun run = runProgram(setup);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_TRUE(run.output.ends_with("Vexil 0.1\n")) << run.output;
        std::string expected;
        for (const auto& warning : c.warnings) expected += warning + "\n";
        EXPECT_EQ(run.error, expected);

        const bool version1 = std::string(language) == "1.0";
        const RayTracerRun traced = version1 ? runRayTracer(setup.directory, "x.pov", "x.ppm", "+FP -GW")
                                             : runCurrentRayTracer(setup.directory, "x.pov", "x.ppm", "+FP");
        switch (c.verdict) {
        case Verdict::taken: EXPECT_EQ(traced.exitStatus, 0) << traced.log; break;
        case Verdict::picture:
        case Verdict::empty: {
            ASSERT_EQ(traced.exitStatus, 0) << traced.log;
            const RgbImage image = readPpm(readFile(setup.directory / "x.ppm"));
            ASSERT_EQ(image.width * image.height, 80 * 60) << traced.log;
            const VariantColours colours = countVariantColours(image);
            if (c.verdict == Verdict::picture) {
                EXPECT_GT(colours.firstVariant, 0);
                EXPECT_GT(colours.secondVariant, 0);
            } else {
                EXPECT_EQ(colours.firstVariant + colours.secondVariant, 0);
            }
            break;
        }
        case Verdict::undeclared:
            EXPECT_NE(traced.exitStatus, 0);
            EXPECT_NE(traced.log.find("undeclared identifier"), std::string::npos) << traced.log;
            break;
        case Verdict::cameraRefused:
            EXPECT_NE(traced.exitStatus, 0);
            EXPECT_NE(traced.log.find("Camera location and look_at point must be"), std::string::npos) << traced.log;
            break;
        }
        fs::remove_all(setup.directory);
    }
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, SceneWarningRun, testing::ValuesIn(runCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace vexil
