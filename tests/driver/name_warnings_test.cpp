#include "driver/name_warnings.h"
#include "support/run_records.h"
#include "support/run_vexil.h"

#include <string>

#include <gtest/gtest.h>

namespace vexil {

namespace {

// The answers that decide what the declarations file declares. Only the
// chosen mode's sizes are set, as in a run, where the other mode's stay 0:
// a tile shape judged by the box sizes, or the reverse, then shows.
struct Scene {
    const char* mode;
    const char* boxKind;
    const char* randomTextures;
    float edgeRadius;
    SceneLanguage language = SceneLanguage::version1;
    float width = 1, height = 1, depth = 1;  // of a tile or a box
    int across = 2, down = 2, deep = 1;
};

const Scene tiles{"b", "", "", .1f};
const Scene tilesIn37{"b", "", "", .1f, SceneLanguage::version37};
const Scene sharpTilesIn37{"b", "", "", 0, SceneLanguage::version37};         // edge shapes left out
const Scene sharpTiles{"b", "", "", 0};                                       // written all the same
const Scene halfRadiusTilesIn37{"b", "", "", .5f, SceneLanguage::version37};  // R1 and U1 of length 0
const Scene roundedBoxes{"a", "r", "n", .1f};
const Scene frames{"a", "F", "n", .1f};
const Scene unknownKind{"a", "x", "n", .1f};
const Scene plainBoxes{"a", "b", "n", .1f};
const Scene spheres{"a", "q", "n", .1f};
const Scene randomBoxes{"a", "r", "y", .1f};  // 2 x 2 x 1: textures 1 to 4
const Scene randomBoxesIn37{"a", "r", "Y", .1f, SceneLanguage::version37};
// One edge of length 0 each, the others not, in 3.7 and in version 1.
const Scene narrowTilesIn37{"b", "", "", .5f, SceneLanguage::version37, 1, 2};       // R1 left out
const Scene lowTilesIn37{"b", "", "", .5f, SceneLanguage::version37, 2, 1};          // U1 left out
const Scene narrowBoxesIn37{"a", "r", "n", .5f, SceneLanguage::version37, 1, 2, 3};  // X1 left out
const Scene lowBoxesIn37{"a", "f", "n", .5f, SceneLanguage::version37, 2, 1, 3};     // Y1 left out
const Scene flatBoxesIn37{"a", "r", "n", .5f, SceneLanguage::version37, 2, 3, 1};    // Z1 left out
const Scene narrowBoxes{"a", "r", "n", .5f, SceneLanguage::version1, 1, 2, 3};
// Random textures on no box, or one.
const Scene noRandomBoxes{"a", "r", "y", .1f, SceneLanguage::version1, 1, 1, 1, 0, 2, 1};
const Scene noRandomBoxesDown{"a", "r", "y", .1f, SceneLanguage::version1, 1, 1, 1, 2, -1, 1};
const Scene oneRandomBox{"a", "r", "y", .1f, SceneLanguage::version1, 1, 1, 1, 1, 1, 1};

std::optional<std::string> warningFor(const Scene& scene, const std::string& objectName)
{
    SceneSettings settings;
    settings.modeChoice = scene.mode;
    settings.boxKind = scene.boxKind;
    settings.randomTextures = scene.randomTextures;
    settings.edgeRadius = scene.edgeRadius;
    if (scene.mode == std::string("b")) {
        settings.tileWidth = scene.width;
        settings.tileHeight = scene.height;
    } else {
        settings.boxWidth = scene.width;
        settings.boxHeight = scene.height;
        settings.boxDepth = scene.depth;
    }
    settings.countAcross = static_cast<std::int16_t>(scene.across);
    settings.countDown = static_cast<std::int16_t>(scene.down);
    settings.countDeep = static_cast<std::int16_t>(scene.deep);
    settings.objectName = objectName;
    return objectNameWarning(recordsFor(settings), scene.language);
}

// Serves only the clash with the declarations file; rows with another reason spell out their whole
// text.
std::string declared(const std::string& name, const std::string& made)
{
    return "vexil: warning: object name \"" + name + "\" makes " + made +
           ", which the declarations file already declares";
}

std::string unreadable(const std::string& name)
{
    return "vexil: warning: object name \"" + name + "\" makes " + name +
           "1, which the ray tracer cannot read as a name";
}

struct NameCase {
    const char* what;
    // Refers to a shared scene above, so a change to that scene affects every row naming it.
    const Scene& scene;
    std::string objectName;
    std::string warning;  // empty: none
};

const NameCase nameCases[] = {
    // Safe names, and the empty one (B1, B2, Tex1 ...).
    {"a word", tiles, "Brick", ""},
    {"the empty name", randomBoxes, "", ""},
    {"an underscore first", roundedBoxes, "_x9", ""},
    {"a shape of the other mode", tiles, "X", ""},
    {"a shape of the other mode, boxes", roundedBoxes, "R", ""},
    {"a lower-case s", tiles, "s", ""},

    // The declarations file's own names: the variant would replace them.
    {"the tiles' corner sphere", tiles, "S", declared("S", "S1")},
    {"the tiles' X edge", tiles, "R", declared("R", "R1")},
    {"the tiles' Y edge", tiles, "U", declared("U", "U1")},
    {"the boxes' corner sphere", roundedBoxes, "S", declared("S", "S1")},
    {"the boxes' X edge", roundedBoxes, "X", declared("X", "X1")},
    {"the frames' Y edge", frames, "Y", declared("Y", "Y1")},
    {"an unrecognised kind's Z edge", unknownKind, "Z", declared("Z", "Z1")},
    {"plain boxes have no edge shapes", plainBoxes, "S", ""},
    {"spheres have no edge shapes", spheres, "X", ""},
    {"a tile texture", tiles, "Tile_Texture", declared("Tile_Texture", "Tile_Texture1")},
    {"a box texture", roundedBoxes, "Box_Texture", declared("Box_Texture", "Box_Texture1")},
    {"no fixed box textures with random ones", randomBoxes, "Box_Texture", ""},
    {"the tile texture in box arrays", roundedBoxes, "Tile_Texture", ""},
    {"an edge of size 0 is still declared in version 1", sharpTiles, "S", declared("S", "S1")},
    {"and in 3.7 when it has a size", tilesIn37, "U", declared("U", "U1")},
    {"but left out in 3.7 with a size of 0", sharpTilesIn37, "S", ""},
    {"every edge shape with the radius", sharpTilesIn37, "R", ""},
    {"an edge of length 0", halfRadiusTilesIn37, "R", ""},
    {"beside a corner sphere that has a size", halfRadiusTilesIn37, "S", declared("S", "S1")},
    {"the tiles' X edge of length 0", narrowTilesIn37, "R", ""},
    {"beside a Y edge that has a length", narrowTilesIn37, "U", declared("U", "U1")},
    {"the tiles' Y edge of length 0", lowTilesIn37, "U", ""},
    {"beside an X edge that has a length", lowTilesIn37, "R", declared("R", "R1")},
    {"the boxes' X edge of length 0", narrowBoxesIn37, "X", ""},
    {"beside a Y edge", narrowBoxesIn37, "Y", declared("Y", "Y1")},
    {"and a Z edge that have a length", narrowBoxesIn37, "Z", declared("Z", "Z1")},
    {"the frames' Y edge of length 0", lowBoxesIn37, "Y", ""},
    {"beside an X edge that has a length", lowBoxesIn37, "X", declared("X", "X1")},
    {"the boxes' Z edge of length 0", flatBoxesIn37, "Z", ""},
    {"beside a Y edge that has a length", flatBoxesIn37, "Y", declared("Y", "Y1")},
    {"an X edge of length 0 in version 1", narrowBoxes, "X", declared("X", "X1")},

    // Words of the ray tracer's language.
    {"tile2", tiles, "tile", "vexil: warning: object name \"tile\" makes tile2, a word of the ray tracer's language"},
    {"atan2", roundedBoxes, "atan",
     "vexil: warning: object name \"atan\" makes atan2, a word of the ray tracer's language"},
    {"spiral1", tilesIn37, "spiral",
     "vexil: warning: object name \"spiral\" makes spiral1, a word of the ray tracer's language"},

    // Names the ray tracer cannot read at all.
    {"a blank", tiles, "a b",
     "vexil: warning: object name \"a b\" makes a b1, which the ray tracer cannot read as a name"},
    {"a digit first", roundedBoxes, "1x",
     "vexil: warning: object name \"1x\" makes 1x1, which the ray tracer cannot read as a name"},
    {"a minus sign", tilesIn37, "x-y",
     "vexil: warning: object name \"x-y\" makes x-y1, which the ray tracer cannot read as a name"},
    {"a character outside ASCII", tiles, "\xce\xa9mega",
     "vexil: warning: object name \"\xce\xa9mega\" makes \xce\xa9mega1, which the ray tracer cannot read as a name"},
    {"a control byte, shown as its code", tiles, "a\x1b[2J",
     "vexil: warning: object name \"a\\x1b[2J\" makes a\\x1b[2J1, which the ray tracer cannot read as a name"},
    // Each end of the letters, the digits and "_", and the characters just outside.
    {"A first", tiles, "A", ""},
    {"Z first", tiles, "Z", ""},
    {"a first", tiles, "a", ""},
    {"z first", tiles, "z", ""},
    {"_ alone", tiles, "_", ""},
    {"0 after a letter", tiles, "x0", ""},
    {"9 after a letter", tiles, "x9", ""},
    {"@ first", tiles, "@", unreadable("@")},
    {"[ first", tiles, "[", unreadable("[")},
    {"^ first", tiles, "^", unreadable("^")},
    {"` first", tiles, "`", unreadable("`")},
    {"{ first", tiles, "{", unreadable("{")},
    {"0 first", tiles, "0x", unreadable("0x")},
    {"9 first", tiles, "9x", unreadable("9x")},
    {"/ after a letter", tiles, "x/", unreadable("x/")},
    {": after a letter", tiles, "x:", unreadable("x:")},
    {"@ after a letter", tiles, "x@", unreadable("x@")},
    {"[ after a letter", tiles, "x[", unreadable("x[")},
    {"` after a letter", tiles, "x`", unreadable("x`")},
    {"{ after a letter", tiles, "x{", unreadable("x{")},

    // Longer than the 255 characters the ray tracer reads: the variants
    // add one, the textures "Tex" and the number of the last box.
    {"a variant of 255", tiles, std::string(254, 'A'), ""},
    {"a variant of 256", tiles, std::string(255, 'A'),
     "vexil: warning: object name \"" + std::string(255, 'A') + "\" makes " + std::string(255, 'A') +
         "1, longer than the 255 characters the ray tracer reads in a name"},
    {"a texture of 255", randomBoxes, std::string(251, 'A'), ""},
    {"a texture of 256", randomBoxes, std::string(252, 'A'),
     "vexil: warning: object name \"" + std::string(252, 'A') + "\" makes " + std::string(252, 'A') +
         "Tex4, longer than the 255 characters the ray tracer reads in a name"},
    {"no textures without random textures", roundedBoxes, std::string(252, 'A'), ""},
    {"no texture on no box across", noRandomBoxes, std::string(252, 'A'), ""},
    {"no texture on a count down below 0", noRandomBoxesDown, std::string(252, 'A'), ""},
    {"a texture on one box", oneRandomBox, std::string(252, 'A'),
     "vexil: warning: object name \"" + std::string(252, 'A') + "\" makes " + std::string(252, 'A') +
         "Tex1, longer than the 255 characters the ray tracer reads in a name"},

    // What the version-1 scene file's shapes.inc declares and cannot declare again.
    {"a function of shapes.inc", tiles, "f_helix",
     "vexil: warning: object name \"f_helix\" makes f_helix1, which shapes.inc declares as a function"},
    {"a macro of shapes.inc", roundedBoxes, "Round_Cone",
     "vexil: warning: object name \"Round_Cone\" makes Round_Cone2, which shapes.inc declares as a macro"},
    {"a value of shapes.inc may be declared again", tiles, "Hex_Blur", ""},
    {"the 3.7 files include no shapes.inc", randomBoxesIn37, "f_helix", ""},
};

TEST(ObjectNameWarning, NamesTheFirstMadeNameThatCannotWork)
{
    for (const auto& c : nameCases) {
        std::optional<std::string> warning = warningFor(c.scene, c.objectName);
        // No warning is compared as an empty text, which is what an empty expectation in the table
        // means.
        EXPECT_EQ(warning.value_or(""), c.warning) << c.what;
    }
}

// After the run, on standard error; the screen, the banner and the files are
// those of any run.
TEST(ObjectNameWarning, FollowsTheRunOnStandardError)
{
    const std::vector<std::string> answers = {"b", "2", "1", ".1", "3", "2", ".05", "S", "floor"};
    RunSetup setup;
    setup.directory = freshDirectory("name-warning");
    setup.input = answerFile(answers);
    // Keeps standard error out of the output, so that the output can end with the banner and the
    // warning can be compared alone.
    setup.errorApart = true;
    ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.output.ends_with("\nVexil 0.1\n")) << run.output;
    // The warning text carries no line end of its own; the program adds it.
    EXPECT_EQ(run.error, declared("S", "S1") + "\n");
    const std::string declarations = readFile(setup.directory / "floor.dec");
    // S1 stands in the file twice, first as the corner sphere and then as the variant made from
    // the name S. Finding both shows that the warning neither renames nor drops a declaration.
    EXPECT_NE(declarations.find("\r\n#declare S1 = quadric { Sphere scale < .1  .1  .1 > }\r\n"), std::string::npos);
    EXPECT_NE(declarations.find("\r\n#declare S1 =\r\nobject {\r\n"), std::string::npos) << "the variant as typed";
}

// A name that only one language's files declare, in a run of each: the
// warnings are those of the run's language. With a radius of 0, version 1
// still declares S1 and 3.7 leaves it out; only version 1's scene includes
// shapes.inc, with its function f_helix1.
TEST(ObjectNameWarning, EachLanguageWarnsOfItsOwnFiles)
{
    struct Case {
        const char* language;
        const char* objectName;
        const char* radius;
        std::string error;
    };
    const std::string helix =
        "vexil: warning: object name \"f_helix\" makes f_helix1, which shapes.inc declares as a function\n";
    const Case cases[] = {
        {"1.0", "S", "0", declared("S", "S1") + "\n"},
        {"3.7", "S", "0", ""},
        {"3.7", "S", ".1", declared("S", "S1") + "\n"},
        {"1.0", "f_helix", ".1", helix},
        {"3.7", "f_helix", ".1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.objectName + " radius " + c.radius);
        RunSetup setup;
        setup.directory = freshDirectory("name-warning-language");
        setup.input = answerFile({"b", "2", "1", c.radius, "3", "2", ".05", c.objectName, "floor"});
        setup.arguments = {std::string("--language=") + c.language};
        setup.errorApart = true;
        ProgramRun run = runProgram(setup);
        EXPECT_EQ(run.exitStatus, 0) << run.output;
        EXPECT_TRUE(run.output.ends_with("\nVexil 0.1\n")) << run.output;
        EXPECT_EQ(run.error, c.error);
    }
}

}  // namespace

}  // namespace vexil
