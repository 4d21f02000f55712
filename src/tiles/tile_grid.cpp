/*
 * Turns the walk over the grid into version-1 text. walkTileGrid sets the order and computes the
 * numbers; the emitter it calls back writes a composite per row inside an outer one. Both output
 * files are closed once the walk returns, so nothing can be added to them after this step.
 */
#include "tiles/tile_grid.h"

#include "output/line_writer.h"
#include "scene/run_files.h"
#include "tiles/tile_walk.h"

#include <algorithm>
#include <vector>

namespace vexil {

namespace {

// The version-1 lines of the grid: a composite per row and one around the
// rows, each with its bounding box.
struct TileGridEmitter {
    OutputChannel& inc;
    std::vector<NumberItemText> columnX;  // the first row's positions, copied by every row
    NumberItemText rowY{};

    void openGrid() { writeLine(inc, "composite {"); }

    void openRow(float y)
    {
        rowY = numberItemText(y);
        writeLine(inc, "  composite {");
    }

    // The vector is sized beforehand and not grown here, so `index` must stay below the count
    // across. tile() reads the entry on this row and on every later one.
    void column(std::size_t index, float x) { columnX[index] = numberItemText(x); }

    void tile(std::size_t index, const std::string& name)
    {
        writeLine(inc, "    object { ", name, " translate <", columnX[index], rowY, "0> }");
    }

    void writeBound(const TileGridBound& b)
    {
        writeLine(inc, "         bounded_by {");
        writeLine(inc, "         box { UnitBox scale <", b.x, b.y, b.z, ">  translate <", b.centreX, b.centreY,
                  "0 > }  ");
        writeLine(inc, "         }");
    }

    void closeRow(const TileGridBound& row)
    {
        writeBound(row);
        writeLine(inc, "   }");
    }

    void closeGrid(const TileGrout& g, const TileGridBound& grid, float shiftX, float shiftY)
    {
        // Written whatever the counts.
        writeLine(inc, "    // optional grout");
        writeLine(inc, "    object {");
        // The half thickness is also the centre's Z: an edge radius of 0.5 gives g.z = 0.25, so
        // the slab runs from Z = 0 to 0.5.
        writeLine(inc, "       box { UnitBox scale <", g.x, g.y, g.z, ">  translate <", g.centreX, g.centreY, g.z,
                  "> }  ");
        writeLine(inc, "         texture { Grout_Texture }");
        writeLine(inc, "    }");
        writeLine(inc, "");
        writeBound(grid);
        // Placed after the members and the bounding box but inside the outer composite, so rows,
        // grout and box move together.
        writeLine(inc, "translate <", shiftX, shiftY, "0>");
        writeLine(inc, "}");
    }
};

}  // namespace

void writeTileGrid(ChannelTable& channels, const RunRecords& run, ProgressLine& progress)
{
    // A negative count becomes 0 before the conversion, since -1 as a size_t would ask for an
    // enormous vector.
    const std::size_t across = static_cast<std::size_t>(std::max<int>(run.settings.countAcross, 0));
    TileGridEmitter emitter{channel(channels, includeChannel), std::vector<NumberItemText>(across)};
    walkTileGrid(run, progress, emitter);
    closeIncludeFile(channels);
    closeDeclarationFile(channels);
}

}  // namespace vexil
