/*
 * Asks the questions of a run in a fixed order and fills the scene settings from the answers. Each
 * question goes through ask, which reads the answer from the console and appends its line to the
 * answer list in the same step, so the list follows the order asked. askSettings repeats the mode
 * question until the settings name tiles or box arrays, then runs the question list of that mode
 * once.
 */
#include "driver/dialogue.h"

#include "console/read_answer.h"
#include "output/line_writer.h"

namespace vexil {

namespace {

// The console the questions are asked on, and the answers taken so far as
// the lines of an answer file.
struct Asking {
    Console& console;
    // The caller's own list, held by reference: ask adds to it and askSettings empties it at the
    // start of each round.
    std::vector<std::string>& answerLines;
};

// Returns the whole converted answer; the three helpers below each pick the member that matches
// the kind they asked for. A question that went around this function would be missing from the
// answer lines.
ConvertedAnswer ask(Asking& asking, std::string_view prompt, bool withQuestionMark, AnswerKind kind)
{
    ConvertedAnswer answer = readAnswer(asking.console, prompt, withQuestionMark, kind);
    asking.answerLines.push_back(answerLine(answer, kind));
    return answer;
}

std::string askText(Asking& asking, std::string_view prompt)
{
    return ask(asking, prompt, false, AnswerKind::textAnswer).text;
}

float askReal(Asking& asking, std::string_view prompt)
{
    return ask(asking, prompt, false, AnswerKind::realAnswer).real;
}

std::int16_t askInteger(Asking& asking, std::string_view prompt)
{
    return ask(asking, prompt, false, AnswerKind::integerAnswer).integer;
}

// Every prompt but the first is 41 characters long, so that every answer
// after the first begins in column 42.
void askTileQuestions(Asking& asking, SceneSettings& settings)
{
    // The order of these statements is the order of the lines in an answer file, so moving one
    // changes what existing files mean. With the mode answer, a tile run leaves 9 lines. The
    // box-only settings keep their initial values.
    settings.tileWidth = askReal(asking, "(X) Width of One Tile:                   ");
    settings.tileHeight = askReal(asking, "(Y) Height of One Tile:                  ");
    settings.edgeRadius = askReal(asking, "Round Edge Radius of Tile:               ");
    settings.countAcross = askInteger(asking, "Number of Tiles across:                  ");
    settings.countDown = askInteger(asking, "Number of Tiles down:                    ");
    settings.gap = askReal(asking, "Grout Gap Between Tiles:                 ");
    settings.objectName = askText(asking, "Object Name:                             ");
    settings.fileName = askText(asking, "File Name:                               ");
}

void askBoxQuestions(Asking& asking, SceneSettings& settings)
{
    // Twelve questions, 13 lines with the mode answer; the order matters here as it does for
    // tiles.
    settings.boxKind = askText(asking, "(R)R_Box, (F)Frame, (B)Box, (Q)QSphere:  ");
    settings.boxWidth = askReal(asking, "(X) Width of Box:                        ");
    settings.boxHeight = askReal(asking, "(Y) Height of Box:                       ");
    settings.boxDepth = askReal(asking, "(Z) Depth of Box:                        ");
    settings.edgeRadius = askReal(asking, "Round Edge Radius of Box:                ");
    settings.countAcross = askInteger(asking, "Number of Boxes across:                  ");
    settings.countDown = askInteger(asking, "Number of Boxes down:                    ");
    settings.countDeep = askInteger(asking, "Number of Box Arrays Deep:               ");
    settings.gap = askReal(asking, "Gap Between Boxes:                       ");
    settings.randomTextures = askText(asking, "Create Random Textures for Objects (Y):  ");
    settings.objectName = askText(asking, "Object Name:                             ");
    settings.fileName = askText(asking, "File Name:                               ");
}

// Shared by the question and the note of its refusal, so that both show the same prompt.
constexpr std::string_view modePrompt = "Choose: (A)Box Array  or  (B)Tiles ";

// A mode answer other than A or B: the screen says so (and a script's log
// too) and waits for any key before the dialogue starts again.
void refuseMode(Console& console)
{
    writeLine(console.channel, "Enter either an A or a B");
    writeLine(console.channel, "");
    writeLine(console.channel, "Hit Any Key to continue or CTRL+BREAK to exit.");
    noteRefusedAnswer(console, Prompt{modePrompt, true}, "Enter either an A or a B");
    // An empty result means no key yet, so the wait goes on. The key that ends it is dropped and
    // does not become part of the next mode answer.
    while (pollKey(console, waitForever).empty()) {
    }
}

}  // namespace

SceneSettings askSettings(Console& console, std::vector<std::string>& answerLines)
{
    Asking asking{console, answerLines};
    SceneSettings settings;
    for (;;) {
        // Drops the line of a refused mode answer: after "C" and then "B", only the line for "B"
        // opens the list. It also discards whatever the caller had in the list before the call.
        answerLines.clear();
        clearScreen(console);
        // A refused round changes nothing in the settings but this member, and the next round
        // overwrites it.
        settings.modeChoice = ask(asking, modePrompt, true, AnswerKind::textAnswer).text;
        clearScreen(console);
        if (tilesChosen(settings)) {
            askTileQuestions(asking, settings);
            return settings;
        }
        if (boxArraysChosen(settings)) {
            askBoxQuestions(asking, settings);
            return settings;
        }
        refuseMode(console);
    }
}

// For callers that do not keep the answers: the lines are collected as usual and thrown away on
// return.
SceneSettings askSettings(Console& console)
{
    std::vector<std::string> answerLines;
    return askSettings(console, answerLines);
}

}  // namespace vexil
