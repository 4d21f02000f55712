/*
 * Binds a run's three files to their fixed channels and releases them by channel number; only
 * opening the scene file hands back its channel for writing.
 */
#include "scene/run_files.h"

namespace vexil {

void openIncludeAndDeclarations(ChannelTable& channels, const OutputFileSet& files)
{
    openChannel(channels, includeChannel, files.includeFileName);
    // Opened second, so a clash between these two names is refused here.
    openChannel(channels, declarationChannel, files.declarationFileName);
}

void closeIncludeFile(ChannelTable& channels) { closeChannel(channels, includeChannel); }

void closeDeclarationFile(ChannelTable& channels) { closeChannel(channels, declarationChannel); }

OutputChannel& openSceneFile(ChannelTable& channels, const OutputFileSet& files)
{
    openChannel(channels, sceneChannel, files.sceneFileName);
    return channel(channels, sceneChannel);
}

void closeSceneFile(ChannelTable& channels) { closeChannel(channels, sceneChannel); }

}  // namespace vexil
