#pragma once
// One randomly drawn texture per box, appended to the declarations file.

#include "output/channel_table.h"
#include "output/progress.h"
#include "random/clock.h"
#include "scene/run_records.h"
#include "textures/texture_block.h"

namespace vexil {

// Does nothing unless random textures were asked for. Otherwise shows the
// product of the three counts on `console` and appends that many textures,
// numbered 1, 2, ..., to the declarations file (open, and left open), reseeding from
// `clock` six times per texture. A zero or negative product writes none.
// Reports the textures written to `progress` after each one. Each texture
// is drawn here and declared by `writeBlock`, in the run's language.
void writeRandomTextures(ChannelTable& channels, OutputChannel& console, const RunRecords& run, const Clock& clock,
                         ProgressLine& progress = silentProgress(), TextureBlockWriter writeBlock = writeTextureBlock);

}  // namespace vexil
