#include "driver/run_flow.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>

#include "boxes/box_array.h"
#include "console/fatal_report.h"
#include "output/progress.h"
#include "driver/dialogue.h"
#include "scene/layout.h"
#include "scene/output_file_set.h"
#include "driver/scene_file.h"
#include "language/language_stage.h"
#include "output/line_writer.h"
#include "textures/random_textures.h"
#include "tiles/tile_set.h"

namespace vexil {

void runGenerator(Console& console, ChannelTable& channels, const Clock& clock, SceneLanguage language)
{
    SceneSettings settings = askSettings(console);
    OutputFileSet files = buildOutputFileSet(settings);
    refuseFileNameClashes(channels, files);
    LayoutDimensions layout = computeLayout(settings);

    // The generators write version 1; in 3.7 every file's text passes through
    // the stage that writes the current language, told the grid's counts.
    const std::int64_t across = settings.countAcross, down = settings.countDown, deep = settings.countDeep;
    if (language == SceneLanguage::version37) {
        const GridOutline outline{tilesChosen(settings), across, down, deep};
        channels.stageFor = [outline](int number) { return currentLanguageStage(number, outline); };
    }

    // Each stage shows its own progress line on a long run; the line is
    // erased as the stage ends.
    OutputChannel* screen = console.outputRedirected ? nullptr : &console.channel;
    if (tilesChosen(settings)) {
        ProgressLine progress(screen, "Tiles written", across * down);
        writeTileSet(channels, settings, layout, files, progress);
    } else if (boxArraysChosen(settings)) {
        ProgressLine progress(screen, "Boxes written", across * down * deep);
        writeBoxArray(channels, settings, layout, files, progress);
    }
    if (randomTexturesOn(settings)) {
        ProgressLine progress(screen, "Textures written", textureCount(settings));
        writeRandomTextures(channels, console.channel, settings, layout, files, clock, progress);
    }
    writeSceneFile(channels, settings, layout, files);

    // Channel 2 of a box array is still open. It is written out before the
    // banner, so that a failure to write it is reported in place of the banner
    // rather than after it.
    for (int number = 1; number <= 3; ++number)
        if (channels.openChannels[number]) closeChannel(channels, number);
    clearScreen(console);
    writeLine(console.channel, "Vexil 0.1");
}

namespace {

// A standard descriptor that the caller left closed would be the number of the
// first output file opened, and the console would write into that file.
void takeClosedStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lowest free number, which is this one.
        if (::open("/dev/null", O_RDWR) < 0) return;
    }
}

}  // namespace

void ignoreFileSizeSignal()
{
    // The same whether the caller had it ignored already or not.
    std::signal(SIGXFSZ, SIG_IGN);
}

int runProgram(SceneLanguage language)
{
    takeClosedStandardDescriptors();
    Console console = openProcessConsole();
    ChannelTable channels;
    try {
        runGenerator(console, channels, localTimeOfDay, language);
    } catch (const FatalError& failure) {
        reportFatalError(console, channels, failure);
    } catch (const InputEnded&) {
        // The answer file ended in the refusal wait: a normal end, without the banner.
    }
    closeAllChannels(channels);
    closeConsole(console);
    return 0;
}

}  // namespace vexil
