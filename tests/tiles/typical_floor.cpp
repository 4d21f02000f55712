/*
 * Holds the expected text of one worked floor: tiles 2 by 1, edge radius .1, three across, two
 * down, gap .05. Each list gives lines without their line ends, so a test compares them with split
 * output or joins them through crLfText to compare bytes. The numbers are literals, not computed,
 * so a change to the floor's sizes means working out every list again. The lists also lean on each
 * other: the scene includes the other two files by name, and the grid uses the objects and the
 * grout texture of the declarations.
 */
#include "tiles/typical_floor.h"

namespace vexil {

namespace {

// One tile variant as the declarations file holds it, tiles 2 by 1 with edge radius .1.
void appendVariant(std::vector<std::string>& lines, const std::string& name, const std::string& texture)
{
    // The corners sit at the inner half sizes, (2 - .2) / 2 = .9 and (1 - .2) / 2 = .4. Spacing is
    // part of the expected bytes: in the S1 lines a positive number has a blank where the minus
    // would stand, but "R1 translate < 0 .4 0 >" has none extra.
    const std::vector<std::string> variant = {
        "#declare " + name + " =",
        "object {",
        "  union {",
        "    box { UnitBox scale < .9  .4  .1 > }",
        "    quadric { S1 translate <-.9  .4 0 > }",
        "    quadric { S1 translate <-.9 -.4 0 > }",
        "    quadric { S1 translate < .9  .4 0 > }",
        "    quadric { S1 translate < .9 -.4 0 > }",
        "    intersection { R1 translate < 0 .4 0 > }",
        "    intersection { R1 translate < 0 -.4 0 > }",
        "    intersection { U1 translate <-.9 0 0 > }",
        "    intersection { U1 translate < .9 0 0 > }",
        "  }",
        "        texture { " + texture + " }",
        "             bounded_by {",
        "             box { UnitBox scale < 2.02  1.01  .101 > }",
        "             }",
        "}",
        "",
        "",
    };
    lines.insert(lines.end(), variant.begin(), variant.end());
}

}  // namespace

std::vector<std::string> typicalFloorIncludeLines()
{
    // Tiles step by size plus gap, 2.05 and 1.05, and the variants alternate along rows and
    // columns. The total width is 3 * 2 + 2 * .05 = 6.1. Row and grid bounds are half sizes
    // enlarged by 1%: 3.05 * 1.01 = 3.0805. The first tile is centred on the origin, so the grid's
    // middle is (6.1 - 2) / 2 = 2.05, which the last translate takes off again. Blanks at line
    // ends count.
    return {
        "/*           - Tiles generated with Vexil 0.1 -",
        "           3 Tiles across  2 Tiles down",
        "           Total Size: X= 6.1 Y= 2.05 Z= .2 ",
        "*/",
        "",
        "",
        "composite {",
        "  composite {",
        "    object { B1 translate < 0  0 0> }",
        "    object { B2 translate < 2.05  0 0> }",
        "    object { B1 translate < 4.1  0 0> }",
        "         bounded_by {",
        "         box { UnitBox scale < 3.0805  .505  .101 >  translate < 2.05  0 0 > }  ",
        "         }",
        "   }",
        "  composite {",
        "    object { B2 translate < 0  1.05 0> }",
        "    object { B1 translate < 2.05  1.05 0> }",
        "    object { B2 translate < 4.1  1.05 0> }",
        "         bounded_by {",
        "         box { UnitBox scale < 3.0805  .505  .101 >  translate < 2.05  1.05 0 > }  ",
        "         }",
        "   }",
        "    // optional grout",
        "    object {",
        "       box { UnitBox scale < 3.05  1.025  .05 >  translate < 2.05  .525  .05 > }  ",
        "         texture { Grout_Texture }",
        "    }",
        "",
        "         bounded_by {",
        "         box { UnitBox scale < 3.0805  1.03525  .101 >  translate < 2.05  .525 0 > }  ",
        "         }",
        "translate <-2.05 -.525 0>",
        "}",
    };
}

std::vector<std::string> typicalFloorDeclarationLines()
{
    std::vector<std::string> lines = {
        "// --- declared data needed for: floor.inc",
        "",
        "#declare S1 = quadric { Sphere scale < .1  .1  .1 > }",
        "#declare R1 = intersection { Disk_X scale < .9  .1  .1 > }",
        "#declare U1 = intersection { Disk_Y scale < .1  .4  .1 > }",
        "",
        "#declare Tile_Texture1 =",
        "texture {",
        "    color red .6 green .5 blue .5",
        "    ambient .2",
        "    diffuse .6",
        "    phong 1",
        "    phong_size 70",
        "}",
        "",
        "#declare Tile_Texture2 =",
        "texture {",
        "    color red .3 green .5 blue .5",
        "    ambient .2",
        "    diffuse .6",
        "    phong 1",
        "    phong_size 70",
        "}",
        "",
        "#declare Grout_Texture =",
        "texture {",
        "    color red .75 green .85 blue .6",
        "    ambient .3",
        "    diffuse .6",
        "    phong .2",
        "    phong_size 10",
        "}",
        "",
        "",
    };
    // Variants come after the shapes and textures because they refer to them by name.
    appendVariant(lines, "B1", "Tile_Texture1");
    appendVariant(lines, "B2", "Tile_Texture2");
    return lines;
}

std::vector<std::string> typicalFloorSceneLines()
{
    // Order matters: floor.dec uses shapes from shapes.inc, and floor.inc uses what floor.dec
    // declares. The rotations turn the floor about its middle, since the included grid has already
    // been centred on the origin.
    return {
        "#include \"shapes.inc\"",
        "#include \"floor.dec\"",
        "",
        "camera {",
        "  location <0 0 -18.3 >",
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
        "   #include \"floor.inc\"",
        "   rotate <0 30 0>",
        "   rotate <30 0 0>",
        "}",
    };
}

std::vector<std::string> typicalFloorTranscriptLines()
{
    // The empty object name leaves only padding after its prompt, so those trailing blanks belong
    // to the line.
    return {
        "Choose: (A)Box Array  or  (B)Tiles ? b",         "(X) Width of One Tile:                   2",
        "(Y) Height of One Tile:                  1",     "Round Edge Radius of Tile:               .1",
        "Number of Tiles across:                  3",     "Number of Tiles down:                    2",
        "Grout Gap Between Tiles:                 .05",   "Object Name:                             ",
        "File Name:                               floor",
    };
}

std::vector<std::string> typicalFloorDeclarationLinesFor(const std::string& includeFileName)
{
    std::vector<std::string> lines = typicalFloorDeclarationLines();
    // Relies on the heading staying the first line, the only one that names the include file.
    lines[0] = "// --- declared data needed for: " + includeFileName;
    return lines;
}

}  // namespace vexil
