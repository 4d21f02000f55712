#pragma once
// The three files of a run: the channel each is written on, and the steps
// that open and close them, which the writers of both languages take.
//
// A report's address is the hash of the name of the source file and the
// line that raised it, and a refused opening or closing raises at the line
// that called openChannel or closeChannel (docs/architecture.md, "The
// failure path"). So each file is opened at one line and closed at one line,
// here, whichever language is written and whichever arrangement: a refusal
// reports the same address in either language, and moving one of these lines
// moves that address. The one exception is the declarations file of a box
// array, which the random textures still write after the grid: the run flow
// closes it with every channel left open.

#include "output/channel_table.h"
#include "scene/output_file_set.h"

namespace vexil {

inline constexpr int includeChannel = 1;      // the include file: header and arrangement
inline constexpr int declarationChannel = 2;  // the declarations file: shapes, textures, objects
inline constexpr int sceneChannel = 3;        // the scene file: camera and lights

// Opens the include file and then the declarations file: both exist before
// anything is written to either, so a name clash between them ("File
// already open") leaves no partial file behind.
void openIncludeAndDeclarations(ChannelTable& channels, const OutputFileSet& files);

// Closes the include file, at the end of the grid of either arrangement.
void closeIncludeFile(ChannelTable& channels);

// Closes the declarations file of a tile set, after its include file.
void closeDeclarationFile(ChannelTable& channels);

// The scene file opened, reached for writing, and closed.
OutputChannel& openSceneFile(ChannelTable& channels, const OutputFileSet& files);
void closeSceneFile(ChannelTable& channels);

}  // namespace vexil
