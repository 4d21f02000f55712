#include "driver/scene_warnings.h"

#include "output/number_text.h"
#include "output/text.h"
#include "scene/box_kind.h"
#include "scene/camera.h"

#include <cmath>
#include <optional>

namespace vexil {

namespace {

// A number as the files show it, without the blank of its sign position.
std::string shown(float value) { return trimLeading(numberText(value)); }

// The first count below 1, in the order the questions ask them, with what it counts.
std::optional<std::string> emptyCount(const SceneSettings& settings)
{
    const bool boxes = boxArraysChosen(settings);
    const std::string counted = boxes ? " boxes" : " tiles";
    if (settings.countAcross < 1) return std::to_string(settings.countAcross) + counted + " across";
    if (settings.countDown < 1) return std::to_string(settings.countDown) + counted + " down";
    if (boxes && settings.countDeep < 1) return std::to_string(settings.countDeep) + counted + " deep";
    return std::nullopt;
}

}  // namespace

std::vector<std::string> sceneWarnings(const RunRecords& run)
{
    const auto& [settings, files, layout] = run;
    std::vector<std::string> warnings;
    if (!tilesChosen(settings) && !boxArraysChosen(settings)) return warnings;

    const std::optional<std::string> empty = emptyCount(settings);
    // Without a box no object names a variant, and the scene is read to its end.
    if (boxArraysChosen(settings) && !empty && classifyBoxKind(settings.boxKind) == BoxShapeKind::unrecognised)
        warnings.push_back("vexil: warning: box kind \"" + visibleText(settings.boxKind) +
                           "\" is none of R, F, B and Q, so the declarations file declares no " +
                           visibleText(files.firstObjectName) + " or " + visibleText(files.secondObjectName) +
                           " and the ray tracer stops at the first box");
    if (empty)
        warnings.push_back("vexil: warning: " + *empty + " makes a scene that holds no " +
                           (boxArraysChosen(settings) ? "box" : "tile"));

    // The files show the distance with at most seven digits; only the single
    // nearest to 1E-05 itself shows as 1E-05, so the comparison of singles
    // is the comparison of what the ray tracer reads.
    const float distance = std::fabs(cameraDistance(run));
    if (distance < nearestCameraDistance)
        warnings.push_back("vexil: warning: the larger total size, " + shown(sceneExtent(run)) + ", puts the camera " +
                           shown(distance) + " from its look_at point, nearer than the " +
                           shown(nearestCameraDistance) + " the ray tracer takes: it refuses the scene");
    return warnings;
}

}  // namespace vexil
