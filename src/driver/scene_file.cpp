#include "driver/scene_file.h"

#include "base/extended.h"
#include "output/text.h"

namespace vexil {

float sceneExtent(const SceneSettings& settings, const LayoutDimensions& layout)
{
    bool boxes = boxArraysChosen(settings);
    float x = boxes ? layout.boxTotalX : layout.tileTotalX;
    float y = boxes ? layout.boxTotalY : layout.tileTotalY;
    // Three separate tests, as the choice is defined: with equal totals the
    // last one takes X, which keeps the sign of a zero X.
    float extent = 0;
    if (x > y) extent = x;
    if (x < y) extent = y;
    if (x == y) extent = x;
    return extent;
}

void writeSceneFile(ChannelTable& channels, const SceneSettings& settings,
                    const LayoutDimensions& layout, const OutputFileSet& files)
{
    // Computed before the file is opened: an extent too large to store ends
    // the run with the scene file untouched.
    float cameraDistance = toSingle(Extended(sceneExtent(settings, layout)) * -3);
    const std::string quote = charFromCode(34);

    openChannel(channels, 3, files.sceneFileName);
    OutputChannel& scene = channel(channels, 3);
    writeString(scene, "#include ");
    writeString(scene, quote);
    writeString(scene, "shapes.inc");
    writeString(scene, quote);
    endLine(scene);
    writeString(scene, "#include ");
    writeString(scene, quote);
    writeString(scene, files.declarationFileName);
    writeString(scene, quote);
    endLine(scene);
    writeString(scene, "");
    endLine(scene);
    writeString(scene, "camera {");
    endLine(scene);
    writeString(scene, "  location <0 0 ");
    writeNumber(scene, cameraDistance);
    writeString(scene, ">");
    endLine(scene);
    writeString(scene, "  direction <0 0 2>");
    endLine(scene);
    writeString(scene, "  up <0 1 0>");
    endLine(scene);
    writeString(scene, "  right <1.333 0 0>");
    endLine(scene);
    writeString(scene, "  look_at <0 0 0>");
    endLine(scene);
    writeString(scene, "}");
    endLine(scene);
    writeString(scene, "");
    endLine(scene);
    writeString(scene, "object { light_source { <-100000 100000 -100000> color red 1 green 1 blue 1 }}");
    endLine(scene);
    writeString(scene, "object { light_source { <200000 5000 -500000> color red 1 green 1 blue 1 }}");
    endLine(scene);
    writeString(scene, "");
    endLine(scene);
    writeString(scene, "composite {");
    endLine(scene);
    writeString(scene, "   #include ");
    writeString(scene, quote);
    writeString(scene, files.includeFileName);
    writeString(scene, quote);
    endLine(scene);
    writeString(scene, "   rotate <0 30 0>");
    endLine(scene);
    writeString(scene, "   rotate <30 0 0>");
    endLine(scene);
    writeString(scene, "}");
    endLine(scene);
    closeChannel(channels, 3);
}

}  // namespace vexil
