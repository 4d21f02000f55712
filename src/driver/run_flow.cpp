#include "driver/run_flow.h"

#include "base/ending_signals.h"
#include "console/fatal_report.h"
#include "driver/dialogue.h"
#include "driver/name_warnings.h"
#include "driver/render.h"
#include "driver/run_summary.h"
#include "driver/saved_answers.h"
#include "driver/scene_warnings.h"
#include "driver/scene_writers.h"
#include "output/line_writer.h"
#include "output/progress.h"
#include "scene/run_files.h"
#include "scene/run_records.h"
#include "textures/random_textures.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace vexil {

namespace {

// The files that the options add to the run's three: the answers, written
// before them, and the picture, made after them all. Where two names denote
// one file, the later one is named, as for the run's own names.
void refuseOptionFileClashes(const ChannelTable& channels, const OutputFileSet& files, const RunOptions& options)
{
    std::vector<const std::string*> earlier{&files.includeFileName, &files.declarationFileName, &files.sceneFileName};
    auto refuseClash = [&](const std::string& name, bool namedFirst) {
        for (const std::string* other : earlier)
            if (namesSameFile(channels, name, *other)) raiseFileFatal("File already open", namedFirst ? *other : name);
        if (namesStandardStream(channels, name)) raiseFileFatal("File already open", name);
    };
    if (!options.answersFile.empty()) {
        refuseClash(options.answersFile, true);
        earlier.push_back(&options.answersFile);
    }
    if (options.render) refuseClash(pictureFileFor(files.sceneFileName), false);
}

}  // namespace

FinishedRun runGenerator(Console& console, ChannelTable& channels, const Clock& clock, const RunOptions& options)
{
    // The records of the run, each filled once and in this order, and only read after it.
    RunRecords run;
    std::vector<std::string> answerLines;
    run.settings = askSettings(console, answerLines);
    run.files = buildOutputFileSet(run.settings);
    refuseFileNameClashes(channels, run.files);
    refuseOptionFileClashes(channels, run.files, options);
    if (!options.answersFile.empty()) saveAnswers(channels, options.answersFile, answerLines);
    run.layout = computeLayout(run.settings);

    // Every file is written by the writer of the run's language.
    const SceneWriters& writers = sceneWriters(options.language);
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

    // The declarations file of a box array is still open. It is written out
    // before the banner, so that a failure to write it is reported in place of
    // the banner rather than after it.
    for (int number : {includeChannel, declarationChannel, sceneChannel})
        if (channels.openChannels[number]) closeChannel(channels, number);
    clearScreen(console);
    writeLine(console.channel, "Vexil 0.1");

    FinishedRun finished;
    if (auto warning = objectNameWarning(run, options.language)) finished.warnings.push_back(*warning);
    for (std::string& warning : sceneWarnings(run)) finished.warnings.push_back(std::move(warning));
    finished.files = run.files;
    return finished;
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

int runProgram(const RunOptions& options)
{
    const bool outputClosed = takeClosedStandardDescriptors();
    Console console = openProcessConsole();
    if (outputClosed) console.channel.refusedError = EBADF;
    ChannelTable channels;
    int status = normalEndStatus;
    std::string errorLines;
    Clock clock = localTimeOfDay;
    if (options.clock) clock = [time = *options.clock] { return time; };
    ClockReadings readings;
    if (options.verbose) clock = recordingClock(std::move(clock), readings);
    std::vector<std::string> rendering;  // the render command, once the files are written
    std::string picture;
    try {
        FinishedRun finished = runGenerator(console, channels, clock, options);
        for (const std::string& warning : finished.warnings) errorLines += warning + "\n";
        const std::string& scene = finished.files.sceneFileName;
        std::vector<std::string> command = renderCommand(scene, options.language,
                                                         options.render.value_or(PictureSize{}));
        if (options.verbose) errorLines += runSummary(channels.writtenFiles, readings, shellCommandLine(command));
        if (options.render) {
            rendering = std::move(command);
            picture = pictureFileFor(scene);
        }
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
    std::fflush(stderr);
    // Only a run that ended well is rendered: not one whose transcript was lost.
    if (!rendering.empty() && status == normalEndStatus && !endingSignalNoted())
        status = renderScene(rendering, picture, ::isatty(STDERR_FILENO));
    if (endingSignalNoted()) endByNotedSignal();
    return status;
}

}  // namespace vexil
