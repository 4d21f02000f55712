#include "tiles/tile_grid_37.h"

#include "language/shapes_37.h"
#include "output/line_writer.h"
#include "scene/run_files.h"
#include "tiles/tile_walk.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vexil {

namespace {

// The 3.7 lines of the grid: a union per row that holds tiles, and one
// around the rows and the grout slab; the bounding boxes are not written.
struct TileGridEmitter37 {
    OutputChannel& inc;
    std::int64_t across, rows;           // the members of a row, and the rows that hold them
    std::vector<ComponentText> columnX;  // the first row's positions, copied by every row
    ComponentText rowY{};

    void openGrid() { writeLine(inc, unionOpening(rows + 1)); }

    void openRow(float y)
    {
        rowY = componentText(y);
        if (across > 0) writeLine(inc, "  ", unionOpening(across));
    }

    void column(std::size_t index, float x) { columnX[index] = componentText(x); }

    void tile(std::size_t index, const std::string& name)
    {
        writeLine(inc, "    object { ", name, " translate ", vectorItem(columnX[index], rowY, "0"), " }");
    }

    void closeRow(const TileGridBound&)
    {
        if (across > 0) writeLine(inc, "   }");
    }

    void closeGrid(const TileGrout& g, const TileGridBound&, float shiftX, float shiftY)
    {
        // Written whatever the counts.
        writeLine(inc, "    // optional grout");
        writeLine(inc, "    object {");
        writeLine(inc, "       box { ", vectorItem(-g.x, -g.y, -g.z), ", ", vectorItem(g.x, g.y, g.z), " translate ",
                  vectorItem(g.centreX, g.centreY, g.z), " }");
        writeLine(inc, "         texture { Grout_Texture }");
        writeLine(inc, "    }");
        writeLine(inc, "");
        writeLine(inc, "translate ", vectorItem(shiftX, shiftY, "0"));
        writeLine(inc, "}");
    }
};

}  // namespace

void writeTileGrid37(ChannelTable& channels, const RunRecords& run, ProgressLine& progress)
{
    // A row holds the tiles across; the grid its rows, when they hold tiles,
    // and the grout slab.
    const std::int64_t across = std::max<std::int64_t>(run.settings.countAcross, 0);
    const std::int64_t rows = across > 0 ? std::max<std::int64_t>(run.settings.countDown, 0) : 0;
    TileGridEmitter37 emitter{channel(channels, includeChannel), across, rows,
                              std::vector<ComponentText>(static_cast<std::size_t>(across))};
    walkTileGrid(run, progress, emitter);
    closeIncludeFile(channels);
    closeDeclarationFile(channels);
}

}  // namespace vexil
