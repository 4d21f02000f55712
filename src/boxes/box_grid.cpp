#include "boxes/box_grid.h"

#include "boxes/box_kind.h"
#include "output/line_writer.h"
#include "output/number_text.h"
#include "output/text.h"
#include "scene/grid_steps.h"
#include "scene/run_files.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vexil {

namespace {

struct GridState {
    bool randomTextures = false;  // each box names a texture of its own
    // These two run on over the whole grid, never reset at a row or a layer.
    float objectVariant = 0;         // 1 or 2 once a box is written
    std::int64_t objectCounter = 0;  // boxes written so far; wide enough for any grid
    ProgressLine* progress = nullptr;
    // Every row repeats the columns' positions: the grid's first row makes
    // their texts, one at each line (a position too large to store ends the
    // run there), and the rows after it copy them.
    std::vector<NumberItemText> columnX;
};

// A box scaled by the half extents s around the centre c.
void writeBoundingBox(OutputChannel& out, float sx, float sy, float sz, float cx, float cy, float cz)
{
    writeLine(out, "         bounded_by {");
    writeLine(out, "         box { UnitBox scale <", sx, sy, sz, ">  translate <", cx, cy, cz, "> }  ");
    writeLine(out, "         }");
}

void writeObjectLine(OutputChannel& out, const OutputFileSet& files, const GridState& state, const NumberItemText& x,
                     const NumberItemText& y, const NumberItemText& z)
{
    const std::string& name = state.objectVariant == 1 ? files.firstObjectName : files.secondObjectName;
    if (state.randomTextures) {
        const std::string& prefix = files.texturePrefix;
        const std::string number = trimLeading(integerText(state.objectCounter));
        writeLine(out, "     object { ", name, " texture { ", prefix, "Tex", number, " } translate <", x, y, z, "> }");
    } else {
        writeLine(out, "     object { ", name, " translate <", x, y, z, "> }");
    }
}

void writeRow(OutputChannel& out, const RunRecords& run, GridState& state, float y, float z)
{
    const auto& [s, files, d] = run;
    writeLine(out, "   composite {");
    const NumberItemText rowY = numberItemText(y), layerZ = numberItemText(z);
    const bool firstRow = state.objectCounter == 0;
    const float columnLimit = s.countAcross;
    std::size_t index = 0;
    for (float column = 1; column <= columnLimit; column = nextPass(column), ++index) {
        ++state.objectCounter;
        state.objectVariant = nextPass(state.objectVariant);
        if (state.objectVariant == 3) state.objectVariant = 1;
        if (firstRow) state.columnX[index] = numberItemText(gridPosition(s.boxWidth, s.gap, column));
        writeObjectLine(out, files, state, state.columnX[index], rowY, layerZ);
    }
    writeBoundingBox(out, enlargedHalf(d.boxTotalX), enlargedHalf(s.boxHeight), enlargedHalf(s.boxDepth),
                     centreOf(d.boxTotalX, d.boxHalfX), y, z);
    writeLine(out, "     }");
    reportProgress(*state.progress, state.objectCounter);
}

void writeLayer(OutputChannel& out, const RunRecords& run, GridState& state, float z)
{
    const auto& [s, files, d] = run;
    writeLine(out, " composite {");
    const float rowLimit = s.countDown;
    for (float row = 1; row <= rowLimit; row = nextPass(row))
        writeRow(out, run, state, gridPosition(s.boxHeight, s.gap, row), z);
    writeLine(out, "");
    writeBoundingBox(out, enlargedHalf(d.boxTotalX), enlargedHalf(d.boxTotalY), enlargedHalf(s.boxDepth),
                     centreOf(d.boxTotalX, d.boxHalfX), centreOf(d.boxTotalY, d.boxHalfY), z);
    writeLine(out, "   }");
    writeLine(out, "");
}

}  // namespace

void writeBoxGrid(ChannelTable& channels, const RunRecords& run, ProgressLine& progress)
{
    const auto& [s, files, d] = run;
    OutputChannel& out = channel(channels, includeChannel);
    GridState state;
    state.randomTextures = randomTexturesOn(s);
    state.progress = &progress;
    state.columnX.resize(static_cast<std::size_t>(std::max<int>(s.countAcross, 0)));

    // With the header's two, three empty lines stand before the outer composite.
    writeLine(out, "");
    writeLine(out, "composite {");
    const float layerLimit = s.countDeep;
    for (float layer = 1; layer <= layerLimit; layer = nextPass(layer))
        writeLayer(out, run, state, gridPosition(s.boxDepth, s.gap, layer));

    writeBoundingBox(out, enlargedHalf(d.boxTotalX), enlargedHalf(d.boxTotalY), enlargedHalf(d.boxTotalZ),
                     centreOf(d.boxTotalX, d.boxHalfX), centreOf(d.boxTotalY, d.boxHalfY),
                     centreOf(d.boxTotalZ, d.boxHalfZ));
    const float shiftX = centringShift(d.boxTotalX, d.boxHalfX), shiftY = centringShift(d.boxTotalY, d.boxHalfY);
    const float shiftZ = centringShift(d.boxTotalZ, d.boxHalfZ);
    writeLine(out, "translate <", shiftX, shiftY, shiftZ, ">");
    writeLine(out, "}");

    closeIncludeFile(channels);
}

}  // namespace vexil
