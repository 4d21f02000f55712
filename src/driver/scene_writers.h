#pragma once
// The writers of each scene language, picked once for a run. Every file has
// a writer in each language, beside each other in the generator's folder
// (tile_objects.cpp and tile_objects_37.cpp); both work from the same
// records and take the same walks (tiles/tile_walk.h, boxes/box_walk.h), and
// open and close the files at the same places (scene/run_files.h). The run
// flow calls the writers of its set in the one order of the run.

#include "language/scene_language.h"
#include "output/channel_table.h"
#include "output/progress.h"
#include "scene/box_kind.h"
#include "scene/edge_shapes.h"
#include "scene/run_records.h"
#include "textures/texture_block.h"

namespace vexil {

using RecordWriter = void (*)(ChannelTable& channels, const RunRecords& run);
using GridWriter = void (*)(ChannelTable& channels, const RunRecords& run, ProgressLine& progress);
using EdgeShapeWriter = void (*)(ChannelTable& channels, const RunRecords& run, const EdgeShapes& edges);
using BoxVariantWriter = void (*)(ChannelTable& channels, const RunRecords& run, BoxShapeKind kind,
                                  const EdgeShapes& edges);

struct TileSetWriters {
    RecordWriter header;
    EdgeShapeWriter declarations, objects;
    GridWriter grid;
};

struct BoxArrayWriters {
    RecordWriter header;
    EdgeShapeWriter declarations;
    BoxVariantWriter objects;
    GridWriter grid;
};

struct SceneWriters {
    TileSetWriters tiles;
    BoxArrayWriters boxes;
    TextureBlockWriter textureBlock;
    RecordWriter sceneFile;
    ZeroScaleShapes zeroScaleShapes;  // what the language's files do with an edge shape of size 0
};

const SceneWriters& sceneWriters(SceneLanguage language);

// Tiles mode: opens the include and declarations files, writes the header,
// the declarations, the two tile variants and the grid, and closes both.
void writeTileSet(ChannelTable& channels, const SceneWriters& writers, const RunRecords& run,
                  ProgressLine& progress = silentProgress());

// Box arrays mode: opens the include and declarations files, writes the
// header, the declarations, the two box variants and the grid, and closes the
// include file; the declarations file stays open for the random textures and
// is closed when the run ends.
void writeBoxArray(ChannelTable& channels, const SceneWriters& writers, const RunRecords& run,
                   ProgressLine& progress = silentProgress());

}  // namespace vexil
