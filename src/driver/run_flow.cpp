#include "driver/run_flow.h"

#include "base/ending_signals.h"
#include "console/fatal_report.h"
#include "driver/dialogue.h"
#include "driver/name_warnings.h"
#include "driver/scene_warnings.h"
#include "driver/scene_writers.h"
#include "output/line_writer.h"
#include "output/progress.h"
#include "scene/run_records.h"
#include "textures/random_textures.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace vexil {

std::vector<std::string> runGenerator(Console& console, ChannelTable& channels, const Clock& clock,
                                      SceneLanguage language)
{
    // The records of the run, each filled once and in this order, and only read after it.
    RunRecords run;
    run.settings = askSettings(console);
    run.files = buildOutputFileSet(run.settings);
    refuseFileNameClashes(channels, run.files);
    run.layout = computeLayout(run.settings);

    // Every file is written by the writer of the run's language.
    const SceneWriters& writers = sceneWriters(language);
    const std::int64_t across = run.settings.countAcross, down = run.settings.countDown, deep = run.settings.countDeep;

    // Each stage shows its own progress line on a long run; the line is
    // erased as the stage ends.
    OutputChannel* screen = channelDrawsOnTerminal(console) ? &console.channel : nullptr;
    if (tilesChosen(run.settings)) {
        ProgressLine progress(screen, "Tiles written", across * down);
        writeTileSet(channels, writers, run, progress);
    } else if (boxArraysChosen(run.settings)) {
        ProgressLine progress(screen, "Boxes written", across * down * deep);
        writeBoxArray(channels, writers, run, progress);
    }
    if (randomTexturesOn(run.settings)) {
        ProgressLine progress(screen, "Textures written", textureCount(run.settings));
        writeRandomTextures(channels, console.channel, run, clock, progress, writers.textureBlock);
    }
    writers.sceneFile(channels, run);

    // Channel 2 of a box array is still open. It is written out before the
    // banner, so that a failure to write it is reported in place of the banner
    // rather than after it.
    for (int number = 1; number <= 3; ++number)
        if (channels.openChannels[number]) closeChannel(channels, number);
    clearScreen(console);
    writeLine(console.channel, "Vexil 0.1");

    std::vector<std::string> warnings;
    if (auto warning = objectNameWarning(run, language)) warnings.push_back(*warning);
    for (std::string& warning : sceneWarnings(run)) warnings.push_back(std::move(warning));
    return warnings;
}

namespace {

// A standard descriptor that the caller left closed would be the number of the
// first output file opened, and the console would write into that file.
// Whether standard output was one of them: its transcript is lost.
bool takeClosedStandardDescriptors()
{
    bool outputClosed = false;
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF) continue;
        outputClosed = outputClosed || descriptor == 1;
        // The lowest free number, which is this one.
        if (::open("/dev/null", O_RDWR) < 0) break;
    }
    return outputClosed;
}

// Its default action restored and let through, the signal ends the process
// as it would have without the handler; no file is open any more.
void endByNotedSignal()
{
    const int signal = notedEndingSignal;
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
}

}  // namespace

void ignoreFileSizeSignal()
{
    // The same whether the caller had it ignored already or not.
    std::signal(SIGXFSZ, SIG_IGN);
}

int runProgram(SceneLanguage language)
{
    const bool outputClosed = takeClosedStandardDescriptors();
    Console console = openProcessConsole();
    if (outputClosed) console.channel.refusedError = EBADF;
    ChannelTable channels;
    int status = normalEndStatus;
    std::string errorLines;
    try {
        for (const std::string& warning : runGenerator(console, channels, localTimeOfDay, language))
            errorLines += warning + "\n";
    } catch (const FatalError& failure) {
        reportFatalError(console, channels, failure);
        status = failure.message == breakMessage ? breakStatus : failureStatus;
        // At a terminal the report is on the screen already, and stays the only one.
        if (!::isatty(console.channel.descriptor)) errorLines = errorStreamLine(failure);
    }
    closeAllChannels(channels);
    closeConsole(console);
    // The files are written, but the transcript is not: no success to report.
    if (status == normalEndStatus && !lostTranscriptLine(console).empty()) {
        errorLines += lostTranscriptLine(console);
        status = failureStatus;
    }
    // After the report on standard output, so that a log of both shows them in order.
    std::fwrite(errorLines.data(), 1, errorLines.size(), stderr);
    if (endingSignalNoted()) endByNotedSignal();
    return status;
}

}  // namespace vexil
