/*
 * Holds one constant table of writer functions for each scene language and runs them in the order
 * a run needs. A caller picks a table once through sceneWriters and hands it to writeTileSet or
 * writeBoxArray, which never ask for the language again. The channels carry the open files from
 * one writer to the next, so the calls cannot be reordered.
 */
#include "driver/scene_writers.h"

#include "boxes/box_declarations.h"
#include "boxes/box_declarations_37.h"
#include "boxes/box_grid.h"
#include "boxes/box_grid_37.h"
#include "boxes/box_header.h"
#include "boxes/box_header_37.h"
#include "boxes/box_objects.h"
#include "boxes/box_objects_37.h"
#include "driver/scene_file.h"
#include "driver/scene_file_37.h"
#include "textures/texture_block_37.h"
#include "tiles/tile_declarations.h"
#include "tiles/tile_declarations_37.h"
#include "tiles/tile_grid.h"
#include "tiles/tile_grid_37.h"
#include "tiles/tile_header.h"
#include "tiles/tile_header_37.h"
#include "tiles/tile_objects.h"
#include "tiles/tile_objects_37.h"

namespace vexil {

namespace {

// The entries are matched to the fields by position. The tile declarations and objects writers
// have the same type, so swapping them would still compile.
constexpr SceneWriters version1Writers{
    {writeTileHeader, writeTileDeclarations, writeTileObjects, writeTileGrid},
    {writeBoxHeader, writeBoxDeclarations, writeBoxObjects, writeBoxGrid},
    writeTextureBlock,
    writeSceneFile,
    ZeroScaleShapes::declared,
};

constexpr SceneWriters version37Writers{
    {writeTileHeader37, writeTileDeclarations37, writeTileObjects37, writeTileGrid37},
    {writeBoxHeader37, writeBoxDeclarations37, writeBoxObjects37, writeBoxGrid37},
    writeTextureBlock37,
    writeSceneFile37,
    ZeroScaleShapes::leftOut,
};

}  // namespace

const SceneWriters& sceneWriters(SceneLanguage language)
{
    // Both tables have static storage, so the returned reference stays valid for the whole run.
    return language == SceneLanguage::version37 ? version37Writers : version1Writers;
}

void writeTileSet(ChannelTable& channels, const SceneWriters& writers, const RunRecords& run, ProgressLine& progress)
{
    // Worked out once and given to both writers, so that the variants use just the edge shapes
    // that were declared.
    const EdgeShapes edges = edgeShapesOf(run, writers.zeroScaleShapes);
    const TileSetWriters& tiles = writers.tiles;
    tiles.header(channels, run);
    tiles.declarations(channels, run, edges);
    tiles.objects(channels, run, edges);
    tiles.grid(channels, run, progress);
}

void writeBoxArray(ChannelTable& channels, const SceneWriters& writers, const RunRecords& run, ProgressLine& progress)
{
    // Only the objects writer takes the kind; the header, declarations and grid are called the
    // same way for each.
    const BoxShapeKind kind = classifyBoxKind(run.settings.boxKind);
    const EdgeShapes edges = edgeShapesOf(run, writers.zeroScaleShapes);
    const BoxArrayWriters& boxes = writers.boxes;
    boxes.header(channels, run);
    boxes.declarations(channels, run, edges);
    boxes.objects(channels, run, kind, edges);
    boxes.grid(channels, run, progress);
}

}  // namespace vexil
