#include "scene/output_file_set.h"

#include "base/fatal_error.h"
#include "output/text.h"

namespace vexil {

OutputFileSet buildOutputFileSet(SceneSettings& settings)
{
    if (settings.fileName.empty()) settings.fileName = "Box";

    OutputFileSet files;
    if (settings.objectName.empty()) {
        files.firstObjectName = "B1";
        files.secondObjectName = "B2";
    } else {
        files.firstObjectName = joinText(settings.objectName, "1");
        files.secondObjectName = joinText(settings.objectName, "2");
        files.texturePrefix = settings.objectName;
    }

    // The first dot of the name's last part counts (a dot in a directory,
    // "./floor" or "my.scenes/floor", is part of the path): a name with one is
    // the include file itself, and the other two take the text before it.
    // A last part left empty ("scenes/") would make hidden files named by
    // their extension alone.
    const std::size_t lastPart = settings.fileName.rfind('/') + 1;  // 0 without a "/"
    if (lastPart == settings.fileName.size()) raiseFileFatal("Bad file name", settings.fileName);
    auto dot = settings.fileName.find('.', lastPart);
    if (dot == std::string::npos) {
        files.sceneFileName = joinText(settings.fileName, ".pov");
        files.declarationFileName = joinText(settings.fileName, ".dec");
        files.includeFileName = joinText(settings.fileName, ".inc");
    } else {
        std::string stem = settings.fileName.substr(0, dot);
        files.declarationFileName = joinText(stem, ".dec");
        files.sceneFileName = joinText(stem, ".pov");
        files.includeFileName = settings.fileName;
    }
    return files;
}

void refuseFileNameClashes(const ChannelTable& channels, const OutputFileSet& files)
{
    // The file named is the one that would be refused: the later of the two opened.
    if (namesSameFile(channels, files.includeFileName, files.declarationFileName))
        raiseFileFatal("File already open", files.declarationFileName);
    if (namesSameFile(channels, files.sceneFileName, files.includeFileName) ||
        namesSameFile(channels, files.sceneFileName, files.declarationFileName))
        raiseFileFatal("File already open", files.sceneFileName);
    for (const std::string* name : {&files.includeFileName, &files.declarationFileName, &files.sceneFileName})
        if (namesStandardStream(channels, *name)) raiseFileFatal("File already open", *name);
}

}  // namespace vexil
