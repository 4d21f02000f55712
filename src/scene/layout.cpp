/*
 * Derives the totals and half sizes of tiles and boxes alike from the settings, whichever mode is
 * chosen. Each formula is worked out in Extended and rounded to single once. The negated values
 * come from the rounded singles, so they follow them.
 */
#include "scene/layout.h"

#include "base/extended.h"

namespace vexil {

namespace {

// (size - edgeRadius x 2) / 2
float innerHalf(float size, float edgeRadius) { return toSingle((Extended(size) - Extended(edgeRadius) * 2) / 2); }

// n x size + (n x gap - gap): for one element the size alone, for none -gap.
float total(int count, float size, float gap)
{
    Extended n = count;
    // Three elements of size 2 with gap 0.5 give 6 + (1.5 - 0.5) = 7.
    return toSingle(n * Extended(size) + (n * Extended(gap) - Extended(gap)));
}

float half(float size) { return toSingle(Extended(size) / 2); }
float negated(float value) { return toSingle(Extended(value) * -1); }

}  // namespace

LayoutDimensions computeLayout(SceneSettings& settings)
{
    // Changes the caller's settings, so code reading the gap afterwards agrees with the totals; it
    // must precede them.
    if (settings.gap == 0.0f) settings.gap = smallestGap;
    const SceneSettings& s = settings;

    LayoutDimensions d;
    // A radius above half the size gives a negative result: size 1 and radius 0.75 give -0.25.
    d.tileInnerHalfX = innerHalf(s.tileWidth, s.edgeRadius);
    d.tileInnerHalfY = innerHalf(s.tileHeight, s.edgeRadius);
    d.tileTotalX = total(s.countAcross, s.tileWidth, s.gap);
    d.tileTotalY = total(s.countDown, s.tileHeight, s.gap);
    d.tileHalfX = half(s.tileWidth);
    d.tileHalfY = half(s.tileHeight);
    d.boxInnerHalfX = innerHalf(s.boxWidth, s.edgeRadius);
    d.boxInnerHalfY = innerHalf(s.boxHeight, s.edgeRadius);
    d.boxInnerHalfZ = innerHalf(s.boxDepth, s.edgeRadius);
    d.boxTotalX = total(s.countAcross, s.boxWidth, s.gap);
    d.boxTotalY = total(s.countDown, s.boxHeight, s.gap);
    d.boxTotalZ = total(s.countDeep, s.boxDepth, s.gap);
    d.boxHalfX = half(s.boxWidth);
    d.boxHalfY = half(s.boxHeight);
    d.boxHalfZ = half(s.boxDepth);
    d.negTileInnerHalfX = negated(d.tileInnerHalfX);
    d.negTileInnerHalfY = negated(d.tileInnerHalfY);
    d.negBoxInnerHalfX = negated(d.boxInnerHalfX);
    d.negBoxInnerHalfY = negated(d.boxInnerHalfY);
    d.negBoxInnerHalfZ = negated(d.boxInnerHalfZ);
    return d;
}

float tileThickness(float edgeRadius) { return toSingle(Extended(edgeRadius) * 2); }

}  // namespace vexil
