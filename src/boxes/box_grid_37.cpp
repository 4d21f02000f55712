#include "boxes/box_grid_37.h"

#include "language/shapes_37.h"
#include "output/line_writer.h"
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
    // The members of each row, each layer and the grid: a count of 0 or less
    // makes no element, and a row or layer without members makes none either.
    std::int64_t rowMembers = 0, layerMembers = 0, gridMembers = 0;
    // These two run on over the whole grid, never reset at a row or a layer.
    float objectVariant = 0;         // 1 or 2 once a box is written
    std::int64_t objectCounter = 0;  // boxes written so far; wide enough for any grid
    ProgressLine* progress = nullptr;
    // The grid's first row makes the columns' texts, and the rows after it copy them.
    std::vector<ComponentText> columnX;
};

// Version 1's bounding box, which is not written. Its sizes and centre are
// the arguments, computed where version 1 writes them: a centre of negative
// sizes can lie beyond the single range, and then ends the run there in
// either language, not at the centring shift.
void skipBoundingBox(float, float, float, float, float, float) {}

void writeObjectLine37(OutputChannel& out, const OutputFileSet& files, const GridState& state, const ComponentText& x,
                       const ComponentText& y, const ComponentText& z)
{
    const std::string& name = state.objectVariant == 1 ? files.firstObjectName : files.secondObjectName;
    if (state.randomTextures) {
        const std::string& prefix = files.texturePrefix;
        const std::string number = trimLeading(integerText(state.objectCounter));
        writeLine(out, "     object { ", name, " texture { ", prefix, "Tex", number, " } translate ",
                  vectorItem(x, y, z), " }");
    } else {
        writeLine(out, "     object { ", name, " translate ", vectorItem(x, y, z), " }");
    }
}

void writeRow37(OutputChannel& out, const RunRecords& run, GridState& state, float y, float z)
{
    const auto& [s, files, d] = run;
    const bool written = state.rowMembers > 0;
    if (written) writeLine(out, "   ", unionOpening(state.rowMembers));
    const ComponentText rowY = componentText(y), layerZ = componentText(z);
    const bool firstRow = state.objectCounter == 0;
    const float columnLimit = s.countAcross;
    std::size_t index = 0;
    for (float column = 1; column <= columnLimit; column = nextPass(column), ++index) {
        ++state.objectCounter;
        state.objectVariant = nextPass(state.objectVariant);
        if (state.objectVariant == 3) state.objectVariant = 1;
        if (firstRow) state.columnX[index] = componentText(gridPosition(s.boxWidth, s.gap, column));
        writeObjectLine37(out, files, state, state.columnX[index], rowY, layerZ);
    }
    skipBoundingBox(enlargedHalf(d.boxTotalX), enlargedHalf(s.boxHeight), enlargedHalf(s.boxDepth),
                    centreOf(d.boxTotalX, d.boxHalfX), y, z);
    if (written) writeLine(out, "     }");
    reportProgress(*state.progress, state.objectCounter);
}

void writeLayer37(OutputChannel& out, const RunRecords& run, GridState& state, float z)
{
    const auto& [s, files, d] = run;
    const bool written = state.layerMembers > 0;
    if (written) writeLine(out, " ", unionOpening(state.layerMembers));
    const float rowLimit = s.countDown;
    for (float row = 1; row <= rowLimit; row = nextPass(row))
        writeRow37(out, run, state, gridPosition(s.boxHeight, s.gap, row), z);
    if (written) writeLine(out, "");
    skipBoundingBox(enlargedHalf(d.boxTotalX), enlargedHalf(d.boxTotalY), enlargedHalf(s.boxDepth),
                    centreOf(d.boxTotalX, d.boxHalfX), centreOf(d.boxTotalY, d.boxHalfY), z);
    if (written) writeLine(out, "   }");
    writeLine(out, "");
}

}  // namespace

void writeBoxGrid37(ChannelTable& channels, const RunRecords& run, ProgressLine& progress)
{
    const auto& [s, files, d] = run;
    OutputChannel& out = channel(channels, includeChannel);
    GridState state;
    state.randomTextures = randomTexturesOn(s);
    state.rowMembers = std::max<std::int64_t>(s.countAcross, 0);
    state.layerMembers = state.rowMembers > 0 ? std::max<std::int64_t>(s.countDown, 0) : 0;
    state.gridMembers = state.layerMembers > 0 ? std::max<std::int64_t>(s.countDeep, 0) : 0;
    state.progress = &progress;
    state.columnX.resize(static_cast<std::size_t>(state.rowMembers));

    // With the header's two, three empty lines stand before the grid.
    writeLine(out, "");
    writeLine(out, unionOpening(state.gridMembers));
    if (state.gridMembers == 0) writeLine(out, "  ", emptyObject);
    const float layerLimit = s.countDeep;
    for (float layer = 1; layer <= layerLimit; layer = nextPass(layer))
        writeLayer37(out, run, state, gridPosition(s.boxDepth, s.gap, layer));

    skipBoundingBox(enlargedHalf(d.boxTotalX), enlargedHalf(d.boxTotalY), enlargedHalf(d.boxTotalZ),
                    centreOf(d.boxTotalX, d.boxHalfX), centreOf(d.boxTotalY, d.boxHalfY),
                    centreOf(d.boxTotalZ, d.boxHalfZ));
    const float shiftX = centringShift(d.boxTotalX, d.boxHalfX), shiftY = centringShift(d.boxTotalY, d.boxHalfY);
    const float shiftZ = centringShift(d.boxTotalZ, d.boxHalfZ);
    writeLine(out, "translate ", vectorItem(shiftX, shiftY, shiftZ));
    writeLine(out, "}");

    closeIncludeFile(channels);
}

}  // namespace vexil
