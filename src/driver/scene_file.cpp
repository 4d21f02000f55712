/*
 * Writes the whole scene file in one pass, from opening the channel to closing it. The shapes and
 * declarations includes come first, since the grid included inside the composite uses names
 * declared there.
 */
#include "driver/scene_file.h"

#include "output/line_writer.h"
#include "output/text.h"
#include "scene/camera.h"
#include "scene/run_files.h"

namespace vexil {

void writeSceneFile(ChannelTable& channels, const RunRecords& run)
{
    // Before the file is opened (cameraDistance).
    const float distance = cameraDistance(run);
    const std::string quote = charFromCode(34);

    OutputChannel& scene = openSceneFile(channels, run.files);
    writeLine(scene, "#include ", quote, "shapes.inc", quote);
    writeLine(scene, "#include ", quote, run.files.declarationFileName, quote);
    writeLine(scene, "");
    writeLine(scene, "camera {");
    // The distance carries its own sign: an extent of 10 gives -30, so no minus is written here.
    writeLine(scene, "  location <0 0 ", distance, ">");
    writeLine(scene, "  direction <0 0 2>");
    writeLine(scene, "  up <0 1 0>");
    writeLine(scene, "  right <1.333 0 0>");
    writeLine(scene, "  look_at <0 0 0>");
    writeLine(scene, "}");
    writeLine(scene, "");
    writeLine(scene, "object { light_source { <-100000 100000 -100000> color red 1 green 1 blue 1 }}");
    writeLine(scene, "object { light_source { <200000 5000 -500000> color red 1 green 1 blue 1 }}");
    writeLine(scene, "");
    // The composite turns the whole grid as one, first about y and then about x; swapping the
    // rotations changes the view. The lights stand outside and stay put.
    writeLine(scene, "composite {");
    writeLine(scene, "   #include ", quote, run.files.includeFileName, quote);
    writeLine(scene, "   rotate <0 30 0>");
    writeLine(scene, "   rotate <30 0 0>");
    writeLine(scene, "}");
    closeSceneFile(channels);
}

}  // namespace vexil
