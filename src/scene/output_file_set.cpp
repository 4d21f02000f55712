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

    // The first dot counts, also one inside a directory part: a name with a
    // dot is the include file itself, and the other two take the text before it.
    auto dot = settings.fileName.find('.');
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
