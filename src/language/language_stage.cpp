#include "language/language_stage.h"

#include <memory>

#include "language/stage_worker.h"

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

namespace {

// A stage and, once a full buffer comes, the thread it runs on.
struct ThreadedStage {
    LanguageStage stage;
    StageWorker worker;  // started with the first large buffer
};

// Smaller pieces come only at the close: the scene file, a small grid.
constexpr std::size_t threadedBufferSize = std::size_t(1) << 16;

void passOn(ThreadedStage& threaded, std::string_view bytes, std::string& out)
{
    if (!threaded.worker.thread.joinable()) {
        if (bytes.size() < threadedBufferSize) {
            passText(threaded.stage, bytes, out);
            return;
        }
        startStageWorker(threaded.worker, [&threaded](std::string_view buffer, std::string& translated) {
            passText(threaded.stage, buffer, translated);
        });
    }
    handOver(threaded.worker, bytes, out);
}

void finishOn(ThreadedStage& threaded, std::string& out)
{
    if (threaded.worker.thread.joinable()) takeLast(threaded.worker, out);
    finishText(threaded.stage, out);
}

}  // namespace

ChannelStage currentLanguageStage(int channelNumber, const GridOutline& outline)
{
    auto threaded = std::make_shared<ThreadedStage>();
    threaded->stage.channelNumber = channelNumber;
    threaded->stage.outline = outline;
    return ChannelStage{
        [threaded](std::string_view bytes, std::string& out) { passOn(*threaded, bytes, out); },
        [threaded](std::string& out) { finishOn(*threaded, out); },
    };
}

}  // namespace vexil
