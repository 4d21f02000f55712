#include "boxes/box_grid.h"

#include <cstdint>

#include "boxes/box_kind.h"
#include "boxes/box_lines.h"
#include "driver/grid_steps.h"
#include "base/extended.h"
#include "output/number_text.h"
#include "output/text.h"

namespace vexil {

namespace {

struct GridState {
    bool randomTextures = false;      // each box names a texture of its own
    // These two run on over the whole grid, never reset at a row or a layer.
    float objectVariant = 0;          // 1 or 2 once a box is written
    std::int64_t objectCounter = 0;   // boxes written so far; wide enough for any grid
    ProgressLine* progress = nullptr;
};

void writeBoundingBox(OutputChannel& out, float scaleX, float scaleY, float scaleZ,
                      float centreX, float centreY, float centreZ)
{
    writeLine(out, "         bounded_by {");
    writeString(out, "         box { UnitBox scale <");
    writeNumber(out, scaleX);
    writeNumber(out, scaleY);
    writeNumber(out, scaleZ);
    writeString(out, ">  translate <");
    writeNumber(out, centreX);
    writeNumber(out, centreY);
    writeNumber(out, centreZ);
    writeString(out, "> }  ");
    endLine(out);
    writeLine(out, "         }");
}

void writeObjectLine(OutputChannel& out, const OutputFileSet& files, const GridState& state,
                     float x, float y, float z)
{
    writeString(out, "     object { ");
    writeString(out, state.objectVariant == 1 ? files.firstObjectName : files.secondObjectName);
    if (state.randomTextures) {
        writeString(out, " texture { ");
        writeString(out, files.texturePrefix);
        writeString(out, "Tex");
        writeString(out, trimLeading(integerText(state.objectCounter)));
        writeString(out, " } translate <");
    } else {
        writeString(out, " translate <");
    }
    writeNumber(out, x);
    writeNumber(out, y);
    writeNumber(out, z);
    writeString(out, "> }");
    endLine(out);
}

void writeRow(OutputChannel& out, const SceneSettings& s, const LayoutDimensions& d,
              const OutputFileSet& files, GridState& state, float y, float z)
{
    writeLine(out, "   composite {");
    const float columnLimit = s.countAcross;
    for (float column = 1; column <= columnLimit; column = nextPass(column)) {
        ++state.objectCounter;
        state.objectVariant = nextPass(state.objectVariant);
        if (state.objectVariant == 3) state.objectVariant = 1;
        float x = gridPosition(s.boxWidth, s.gap, column);
        writeObjectLine(out, files, state, x, y, z);
    }
    writeBoundingBox(out, enlargedHalf(d.boxTotalX), enlargedHalf(s.boxHeight), enlargedHalf(s.boxDepth),
                     centreOf(d.boxTotalX, d.boxHalfX), y, z);
    writeLine(out, "     }");
    reportProgress(*state.progress, state.objectCounter);
}

void writeLayer(OutputChannel& out, const SceneSettings& s, const LayoutDimensions& d,
                const OutputFileSet& files, GridState& state, float z)
{
    writeLine(out, " composite {");
    const float rowLimit = s.countDown;
    for (float row = 1; row <= rowLimit; row = nextPass(row))
        writeRow(out, s, d, files, state, gridPosition(s.boxHeight, s.gap, row), z);
    writeLine(out, "");
    writeBoundingBox(out, enlargedHalf(d.boxTotalX), enlargedHalf(d.boxTotalY), enlargedHalf(s.boxDepth),
                     centreOf(d.boxTotalX, d.boxHalfX), centreOf(d.boxTotalY, d.boxHalfY), z);
    writeLine(out, "   }");
    writeLine(out, "");
}

}  // namespace

void writeBoxGrid(ChannelTable& channels, const SceneSettings& settings,
                  const LayoutDimensions& layout, const OutputFileSet& files, ProgressLine& progress)
{
    OutputChannel& out = channel(channels, 1);
    const SceneSettings& s = settings;
    const LayoutDimensions& d = layout;
    GridState state;
    state.randomTextures = randomTexturesOn(settings);
    state.progress = &progress;

    // With the header's two, three empty lines stand before the outer composite.
    writeLine(out, "");
    writeLine(out, "composite {");
    const float layerLimit = s.countDeep;
    for (float layer = 1; layer <= layerLimit; layer = nextPass(layer))
        writeLayer(out, s, d, files, state, gridPosition(s.boxDepth, s.gap, layer));

    writeBoundingBox(out, enlargedHalf(d.boxTotalX), enlargedHalf(d.boxTotalY), enlargedHalf(d.boxTotalZ),
                     centreOf(d.boxTotalX, d.boxHalfX), centreOf(d.boxTotalY, d.boxHalfY),
                     centreOf(d.boxTotalZ, d.boxHalfZ));
    writeString(out, "translate <");
    writeNumber(out, centringShift(d.boxTotalX, d.boxHalfX));
    writeNumber(out, centringShift(d.boxTotalY, d.boxHalfY));
    writeNumber(out, centringShift(d.boxTotalZ, d.boxHalfZ));
    writeString(out, ">");
    endLine(out);
    writeLine(out, "}");

    closeChannel(channels, 1);
}

}  // namespace vexil
