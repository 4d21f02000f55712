#include "driver/dialogue.h"

#include "console/read_answer.h"
#include "output/line_writer.h"

namespace vexil {

namespace {

std::string askText(Console& console, std::string_view prompt)
{
    return readAnswer(console, prompt, false, AnswerKind::textAnswer).text;
}

float askReal(Console& console, std::string_view prompt)
{
    return readAnswer(console, prompt, false, AnswerKind::realAnswer).real;
}

std::int16_t askInteger(Console& console, std::string_view prompt)
{
    return readAnswer(console, prompt, false, AnswerKind::integerAnswer).integer;
}

// Every prompt but the first is 41 characters long, so that every answer
// after the first begins in column 42.
void askTileQuestions(Console& console, SceneSettings& settings)
{
    settings.tileWidth = askReal(console, "(X) Width of One Tile:                   ");
    settings.tileHeight = askReal(console, "(Y) Height of One Tile:                  ");
    settings.edgeRadius = askReal(console, "Round Edge Radius of Tile:               ");
    settings.countAcross = askInteger(console, "Number of Tiles across:                  ");
    settings.countDown = askInteger(console, "Number of Tiles down:                    ");
    settings.gap = askReal(console, "Grout Gap Between Tiles:                 ");
    settings.objectName = askText(console, "Object Name:                             ");
    settings.fileName = askText(console, "File Name:                               ");
}

void askBoxQuestions(Console& console, SceneSettings& settings)
{
    settings.boxKind = askText(console, "(R)R_Box, (F)Frame, (B)Box, (Q)QSphere:  ");
    settings.boxWidth = askReal(console, "(X) Width of Box:                        ");
    settings.boxHeight = askReal(console, "(Y) Height of Box:                       ");
    settings.boxDepth = askReal(console, "(Z) Depth of Box:                        ");
    settings.edgeRadius = askReal(console, "Round Edge Radius of Box:                ");
    settings.countAcross = askInteger(console, "Number of Boxes across:                  ");
    settings.countDown = askInteger(console, "Number of Boxes down:                    ");
    settings.countDeep = askInteger(console, "Number of Box Arrays Deep:               ");
    settings.gap = askReal(console, "Gap Between Boxes:                       ");
    settings.randomTextures = askText(console, "Create Random Textures for Objects (Y):  ");
    settings.objectName = askText(console, "Object Name:                             ");
    settings.fileName = askText(console, "File Name:                               ");
}

constexpr std::string_view modePrompt = "Choose: (A)Box Array  or  (B)Tiles ";

// A mode answer other than A or B: the screen says so (and a script's log
// too) and waits for any key before the dialogue starts again.
void refuseMode(Console& console)
{
    writeLine(console.channel, "Enter either an A or a B");
    writeLine(console.channel, "");
    writeLine(console.channel, "Hit Any Key to continue or CTRL+BREAK to exit.");
    noteRefusedAnswer(console, Prompt{modePrompt, true}, "Enter either an A or a B");
    while (pollKey(console, waitForever).empty()) {
    }
}

}  // namespace

SceneSettings askSettings(Console& console)
{
    SceneSettings settings;
    for (;;) {
        clearScreen(console);
        settings.modeChoice = readAnswer(console, modePrompt, true, AnswerKind::textAnswer).text;
        clearScreen(console);
        if (tilesChosen(settings)) {
            askTileQuestions(console, settings);
            return settings;
        }
        if (boxArraysChosen(settings)) {
            askBoxQuestions(console, settings);
            return settings;
        }
        refuseMode(console);
    }
}

}  // namespace vexil
