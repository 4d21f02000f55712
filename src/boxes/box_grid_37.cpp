#include "boxes/box_grid_37.h"

#include "boxes/box_walk.h"
#include "language/shapes_37.h"
#include "output/line_writer.h"
#include "output/text.h"
#include "scene/run_files.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vexil {

namespace {

// The 3.7 lines of the grid: a union per row, one per layer and one around
// the layers, each of the members it has; the bounding boxes are not written.
struct BoxGridEmitter37 {
    OutputChannel& out;
    const OutputFileSet& files;
    // The members of each row, each layer and the grid: a count of 0 or less
    // makes no element, and a row or layer without members makes none either.
    std::int64_t rowMembers, layerMembers, gridMembers;
    std::vector<ComponentText> columnX;  // the first row's positions, copied by every row
    ComponentText rowY{}, layerZ{};

    void openGrid()
    {
        // With the header's two, three empty lines stand before the grid.
        writeLine(out, "");
        writeLine(out, unionOpening(gridMembers));
        if (gridMembers == 0) writeLine(out, "  ", emptyObject);
    }

    void openLayer(float z)
    {
        layerZ = componentText(z);
        if (layerMembers > 0) writeLine(out, " ", unionOpening(layerMembers));
    }

    void openRow(float y)
    {
        rowY = componentText(y);
        if (rowMembers > 0) writeLine(out, "   ", unionOpening(rowMembers));
    }

    void column(std::size_t index, float x) { columnX[index] = componentText(x); }

    void box(std::size_t index, const std::string& name, std::int64_t texture)
    {
        const auto place = vectorItem(columnX[index], rowY, layerZ);
        if (texture != 0) {
            const std::string number = trimLeading(integerText(texture));
            writeLine(out, "     object { ", name, " texture { ", files.texturePrefix, "Tex", number, " } translate ",
                      place, " }");
        } else {
            writeLine(out, "     object { ", name, " translate ", place, " }");
        }
    }

    void closeRow(const BoxGridBound&)
    {
        if (rowMembers > 0) writeLine(out, "     }");
    }

    void closeLayer(const BoxGridBound&)
    {
        if (layerMembers > 0) {
            writeLine(out, "");
            writeLine(out, "   }");
        }
        writeLine(out, "");
    }

    void closeGrid(const BoxGridBound&, float shiftX, float shiftY, float shiftZ)
    {
        writeLine(out, "translate ", vectorItem(shiftX, shiftY, shiftZ));
        writeLine(out, "}");
    }
};

}  // namespace

void writeBoxGrid37(ChannelTable& channels, const RunRecords& run, ProgressLine& progress)
{
    const SceneSettings& settings = run.settings;
    const std::int64_t rowMembers = std::max<std::int64_t>(settings.countAcross, 0);
    const std::int64_t layerMembers = rowMembers > 0 ? std::max<std::int64_t>(settings.countDown, 0) : 0;
    const std::int64_t gridMembers = layerMembers > 0 ? std::max<std::int64_t>(settings.countDeep, 0) : 0;
    BoxGridEmitter37 emitter{channel(channels, includeChannel),
                             run.files,
                             rowMembers,
                             layerMembers,
                             gridMembers,
                             std::vector<ComponentText>(static_cast<std::size_t>(rowMembers))};
    walkBoxGrid(run, progress, emitter);
    closeIncludeFile(channels);
}

}  // namespace vexil
