#include "scene/camera.h"

#include "base/extended.h"

namespace vexil {

float sceneExtent(const RunRecords& run)
{
    bool boxes = boxArraysChosen(run.settings);
    float x = boxes ? run.layout.boxTotalX : run.layout.tileTotalX;
    float y = boxes ? run.layout.boxTotalY : run.layout.tileTotalY;
    // Three separate tests, as the choice is defined: with equal totals the
    // last one takes X, which keeps the sign of a zero X.
    float extent = 0;
    if (x > y) extent = x;
    if (x < y) extent = y;
    if (x == y) extent = x;
    return extent;
}

float cameraDistance(const RunRecords& run) { return toSingle(Extended(sceneExtent(run)) * -3); }

}  // namespace vexil
