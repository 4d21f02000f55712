#pragma once
// The scene file (channel 3): includes, camera, lights and the fixed rotation.

#include "driver/layout.h"
#include "driver/output_file_set.h"
#include "output/channel_table.h"

void writeSceneFile(ChannelTable& channels, const SceneSettings& settings,
                    const LayoutDimensions& layout, const OutputFileSet& files);
