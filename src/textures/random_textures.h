#pragma once
// One randomly drawn texture per box, appended to the declarations file.

#include "driver/layout.h"
#include "driver/output_file_set.h"
#include "output/channel_table.h"
#include "random/clock.h"

// Shows the number of boxes on `console` and appends one texture per box to
// channel 2, reseeding from `clock`. Does nothing unless random textures were asked for.
void writeRandomTextures(ChannelTable& channels, OutputChannel& console, const SceneSettings& settings,
                         const LayoutDimensions& layout, const OutputFileSet& files, const Clock& clock);
