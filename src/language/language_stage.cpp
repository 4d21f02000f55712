#include "language/language_stage.h"

#include <memory>

namespace vexil {

namespace {

void translateLine(LanguageStage& stage, std::string_view line, std::string& out)
{
    switch (stage.channelNumber) {
    case 1: translateIncludeLine(stage.include, stage.outline, line, out); return;
    case 2: translateDeclarationLine(stage.declarations, line, out); return;
    case 3: translateSceneLine(stage.scene, line, out); return;
    default:
        out += line;
        out += "\r\n";
    }
}

// A line without its CR LF.
std::string_view withoutLineEnd(std::string_view line)
{
    line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

}  // namespace

void passText(LanguageStage& stage, std::string_view bytes, std::string& out)
{
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            stage.partialLine += bytes;
            return;
        }
        std::string_view line = bytes.substr(0, end + 1);
        bytes.remove_prefix(end + 1);
        if (stage.partialLine.empty()) {
            translateLine(stage, withoutLineEnd(line), out);
        } else {
            stage.partialLine += line;
            translateLine(stage, withoutLineEnd(stage.partialLine), out);
            stage.partialLine.clear();
        }
    }
}

void finishText(LanguageStage& stage, std::string& out)
{
    if (stage.channelNumber == 2) finishDeclarations(stage.declarations, out);
    out += stage.partialLine;
    stage.partialLine.clear();
}

ChannelStage currentLanguageStage(int channelNumber, const GridOutline& outline)
{
    auto stage = std::make_shared<LanguageStage>();
    stage->channelNumber = channelNumber;
    stage->outline = outline;
    return ChannelStage{
        [stage](std::string_view bytes, std::string& out) { passText(*stage, bytes, out); },
        [stage](std::string& out) { finishText(*stage, out); },
    };
}

}  // namespace vexil
