#include "language/language_stage.h"

#include <cstring>
#include <memory>

#include "language/number_texts.h"
#include "language/stage_worker.h"

namespace vexil {

namespace {

// A line without its CR LF.
std::string_view withoutLineEnd(std::string_view line)
{
    line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// Every line that `bytes` completes, to `translate`; the start of a line
// whose end has not come yet is kept. The loop is made once for each file,
// so that the line of a large grid goes straight to its translation.
template <class Translate>
void passLines(LanguageStage& stage, std::string_view bytes, Translate translate)
{
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    if (!stage.partialLine.empty()) {
        const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (!lineEnd) {
            stage.partialLine.append(at, end);
            return;
        }
        stage.partialLine.append(at, lineEnd + 1);
        translate(withoutLineEnd(stage.partialLine));
        stage.partialLine.clear();
        at = lineEnd + 1;
    }
    while (at != end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (!lineEnd) {
            stage.partialLine.assign(at, end);
            return;
        }
        translate(withoutLineEnd(std::string_view(at, static_cast<std::size_t>(lineEnd + 1 - at))));
        at = lineEnd + 1;
    }
}

}  // namespace

void passText(LanguageStage& stage, std::string_view bytes, std::string& out)
{
    switch (stage.channelNumber) {
    case 1:
        passLines(stage, bytes,
                  [&](std::string_view line) { translateIncludeLine(stage.include, stage.outline, line, out); });
        return;
    case 2:
        passLines(stage, bytes,
                  [&](std::string_view line) { translateDeclarationLine(stage.declarations, line, out); });
        return;
    case 3:
        passLines(stage, bytes, [&](std::string_view line) { translateSceneLine(stage.scene, line, out); });
        return;
    default:
        passLines(stage, bytes, [&](std::string_view line) { appendLine(out, line); });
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
