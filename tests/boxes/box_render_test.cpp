// The ray tracer reads what a box array writes: each of the four kinds,
// with the fixed textures, parses and renders to an image.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "boxes/box_array.h"
#include "boxes/box_run.h"
#include "driver/layout.h"
#include "driver/output_file_set.h"
#include "output/channel_table.h"
#include "support/run_vexil.h"

namespace {

namespace fs = std::filesystem;

// Where the ray tracer's standard include files (shapes.inc) are installed.
std::string shapesDirectory()
{
    for (const char* dir : {"/usr/share/povray-3.7/include", "/usr/share/povray/include",
                            "/usr/local/share/povray-3.7/include"})
        if (fs::exists(fs::path(dir) / "shapes.inc")) return dir;
    return "";
}

bool rayTracerInstalled() { return std::system("command -v povray >/dev/null 2>&1") == 0; }

// The scene file of a box array whose X and Y totals are 9: camera at z = -27.
std::string sceneFileFor(const OutputFileSet& files)
{
    const std::vector<std::string> lines = {
        "#include \"shapes.inc\"",
        "#include \"" + files.declarationFileName + "\"",
        "",
        "camera {",
        "  location <0 0 -27 >",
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
        "   #include \"" + files.includeFileName + "\"",
        "   rotate <0 30 0>",
        "   rotate <30 0 0>",
        "}",
    };
    return crLfText(lines);
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

class BoxRender : public testing::TestWithParam<const char*> {};

TEST_P(BoxRender, ParsesAndRendersAnImage)
{
    if (!rayTracerInstalled()) GTEST_SKIP() << "povray is not installed";
    const std::string kind = GetParam();
    SceneSettings settings = cubeSettings();
    settings.boxKind = kind;
    settings.fileName = "kind" + kind;

    OutputFileSet files = buildOutputFileSet(settings);
    LayoutDimensions layout = computeLayout(settings);
    ChannelTable table = memoryChannelTable();
    writeBoxArray(table, settings, layout, files);
    closeChannel(table, 2);

    fs::path dir = freshDirectory("render-" + kind);
    writeFile(dir / files.includeFileName, table.memoryFiles[files.includeFileName]);
    writeFile(dir / files.declarationFileName, table.memoryFiles[files.declarationFileName]);
    writeFile(dir / files.sceneFileName, sceneFileFor(files));

    std::string library = shapesDirectory();
    std::string command = "cd '" + dir.string() + "' && povray +MV1.0 +I" + files.sceneFileName +
                          (library.empty() ? "" : " +L" + library) + " +W80 +H60 -D +O" + settings.fileName +
                          ".png >render.log 2>&1";
    int status = std::system(command.c_str());
    std::string log = readFile(dir / "render.log");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    EXPECT_EQ(log.find("Parse Error"), std::string::npos) << log;

    std::string image = readFile(dir / (settings.fileName + ".png"));
    ASSERT_GT(image.size(), 8u) << "no image written\n" << log;
    EXPECT_EQ(image.substr(0, 8), "\x89PNG\r\n\x1a\n");
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BoxRender, testing::Values("R", "F", "B", "Q"));

}  // namespace
