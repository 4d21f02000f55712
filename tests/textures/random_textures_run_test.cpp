// The built program with random textures: a frozen clock gives the worked
// first texture, cell k names texture k on any grid, and the scenes render.

#include "support/fake_time.h"
#include "support/ray_tracer.h"
#include "support/required_tools.h"
#include "support/run_vexil.h"
#include "textures/texture_block.h"
#include "textures/texture_draw.h"
#include "textures/worked_textures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace {

// A clock stopped at 08:00:ss.hh of some day: every reading of the run is the
// same hundredth. The extra half hundredth keeps the stopped time from being
// read back as the hundredth before.
std::vector<std::string> stoppedClockAt(const std::string& secondsAndHundredths)
{
    std::vector<std::string> environment = fakeTimeEnvironment("2026-12-20 08:00:" + secondsAndHundredths + "5");
    environment.push_back("TZ=UTC");
    return environment;
}

// Box arrays with random textures; the file name is left empty, so the files are Box.*.
std::vector<std::string> boxArrayAnswers(const std::string& kind, const std::string& across, const std::string& down,
                                         const std::string& deep, const std::string& objectName)
{
    return {"a", kind, "2", "2", "1", ".1", across, down, deep, "1", "y", objectName, ""};
}

// The texture section a run with every reading at `time` must end with.
std::string expectedTextures(TimeOfDay time, int count, const LayoutDimensions& layout, std::set<int>& picks)
{
    Clock clock = [time] { return time; };
    TextureStep step;
    OutputChannel declarations = memoryChannel(2);
    for (int k = 0; k < count; ++k) {
        TextureDraw draw = drawTexture(step, declarations, clock);
        picks.insert(static_cast<int>(draw.patternPick));
        writeTextureBlock(declarations, draw, step, "Box", layout);
    }
    return declarations.bytes;
}

TEST(RandomTexturesRun, AStoppedClockGivesTheWorkedFirstTexture)
{
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
    auto dir = freshDirectory("textures-worked");
    ProgramRun run = runVexil(answerFile(boxArrayAnswers("b", "2", "2", "1", "Box")), dir, stoppedClockAt("02.80"));
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    std::vector<std::string> lines = crLfLines(readFile(dir / "Box.dec"));
    const std::vector<std::string>& expected = woodTextureAt080002_80;
    auto first = std::find(lines.begin(), lines.end(), expected[1]);
    ASSERT_NE(first, lines.end());
    ASSERT_NE(first, lines.begin());
    ASSERT_GE(lines.end() - first, static_cast<std::ptrdiff_t>(expected.size() - 1));
    EXPECT_EQ(std::vector<std::string>(first - 1, first - 1 + static_cast<std::ptrdiff_t>(expected.size())), expected);
    EXPECT_NE(run.output.find(" 4 "), std::string::npos) << "the count line";
    std::filesystem::remove_all(dir);
}

// 100 x 110 x 3 = 33000 cells: more than a 16-bit counter holds.
TEST(RandomTexturesRun, CellKNamesTextureKOnALargeGrid)
{
    auto dir = freshDirectory("textures-large");
    ProgramRun run = runVexil(answerFile(boxArrayAnswers("b", "100", "110", "3", "Cell")), dir);
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    std::int64_t cell = 0;
    for (const auto& line : crLfLines(readFile(dir / "Box.inc"))) {
        auto at = line.find(" texture { ");
        if (!line.starts_with("     object { ") || at == std::string::npos) continue;
        ++cell;
        std::string texture = line.substr(at + 11, line.find(" }", at + 11) - (at + 11));
        ASSERT_EQ(texture, "CellTex" + std::to_string(cell)) << line;
    }
    EXPECT_EQ(cell, 33000);

    std::int64_t texture = 0;
    for (const auto& line : crLfLines(readFile(dir / "Box.dec"))) {
        if (!line.starts_with("#declare CellTex")) continue;
        ++texture;
        ASSERT_EQ(line, "#declare CellTex" + std::to_string(texture) + " = texture { ");
    }
    EXPECT_EQ(texture, 33000);
    std::filesystem::remove_all(dir);
}

// Three stopped clocks on arrays of 49 boxes of three kinds: between them
// every one of the sixteen pattern picks occurs, and each scene renders.
TEST(RandomTexturesRun, ScenesWithEveryPatternPickRender)
{
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
    REQUIRE_TOOL(rayTracerInstalled(), "povray", "povray");
    struct Scene {
        const char* kind;
        const char* reading;
        TimeOfDay time;
    };
    const Scene scenes[] = {
        {"r", "02.80", {8, 0, 2, 80}},
        {"q", "08.85", {8, 0, 8, 85}},
        {"f", "00.38", {8, 0, 0, 38}},
    };
    LayoutDimensions layout;
    layout.boxHalfX = 1;
    layout.boxHalfY = 1;
    layout.boxHalfZ = 0.5f;
    std::set<int> picks;
    for (const auto& scene : scenes) {
        SCOPED_TRACE(std::string("kind ") + scene.kind + " at 08:00:" + scene.reading);
        auto dir = freshDirectory("textures-render");
        ProgramRun run = runVexil(answerFile(boxArrayAnswers(scene.kind, "7", "7", "1", "Box")), dir,
                                  stoppedClockAt(scene.reading));
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        std::string declarations = readFile(dir / "Box.dec");
        std::string textures = expectedTextures(scene.time, 49, layout, picks);
        EXPECT_TRUE(declarations.ends_with(textures)) << "every reading of the run is the stopped time";

        RayTracerRun render = runRayTracer(dir, "Box.pov", "Box.png");
        EXPECT_EQ(render.exitStatus, 0) << render.log;
        EXPECT_EQ(render.log.find("Error"), std::string::npos) << render.log;
        PngSize image = pngSize(readFile(dir / "Box.png"));
        EXPECT_TRUE(image.valid && image.width == 80 && image.height == 60) << render.log;
        if (!HasFailure()) std::filesystem::remove_all(dir);
    }
    EXPECT_EQ(picks.size(), 16u);
}

}  // namespace

}  // namespace vexil
