#include "driver/scene_file.h"

#include "base/extended.h"
#include "output/line_writer.h"
#include "output/text.h"

namespace vexil {

float sceneExtent(const RunRecords& run)
{
    bool boxes = boxArraysChosen(run.settings);
    float x = boxes ? run.layout.boxTotalX : run.layout.tileTotalX;
    float y = boxes ? run.layout.boxTotalY : run.layout.tileTotalY;
    // Three separate tests, as the choice is defined: with equal totals the
    // last one takes X, which keeps the sign of a zero X.
    float extent = 0;
    if (x > y) extent = x;
    if (x < y) extent = y;
    if (x == y) extent = x;
    return extent;
}

float cameraDistance(const RunRecords& run) { return toSingle(Extended(sceneExtent(run)) * -3); }

OutputChannel& openSceneFile(ChannelTable& channels, const OutputFileSet& files)
{
    openChannel(channels, 3, files.sceneFileName);
    return channel(channels, 3);
}

void closeSceneFile(ChannelTable& channels) { closeChannel(channels, 3); }

void writeSceneFile(ChannelTable& channels, const RunRecords& run)
{
    // Computed before the file is opened: an extent too large to store ends
    // the run with the scene file untouched.
    const float distance = cameraDistance(run);
    const std::string quote = charFromCode(34);

    OutputChannel& scene = openSceneFile(channels, run.files);
    writeLine(scene, "#include ", quote, "shapes.inc", quote);
    writeLine(scene, "#include ", quote, run.files.declarationFileName, quote);
    writeLine(scene, "");
    writeLine(scene, "camera {");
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
    writeLine(scene, "composite {");
    writeLine(scene, "   #include ", quote, run.files.includeFileName, quote);
    writeLine(scene, "   rotate <0 30 0>");
    writeLine(scene, "   rotate <30 0 0>");
    writeLine(scene, "}");
    closeSceneFile(channels);
}

}  // namespace vexil
