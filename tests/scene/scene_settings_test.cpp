#include "scene/scene_settings.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

// Each answer is compared upper-cased and as a whole text: a blank or a
// second letter makes it another answer.
TEST(SceneSettingsReading, ModeAnswers)
{
    struct Case {
        const char* answer;
        bool tiles, boxArrays;
    };
    const Case cases[] = {
        {"B", true, false},  {"b", true, false},   {"A", false, true},   {"a", false, true},   {"", false, false},
        {"C", false, false}, {"AB", false, false}, {" b", false, false}, {"a ", false, false},
    };
    for (const auto& c : cases) {
        SceneSettings settings;
        settings.modeChoice = c.answer;
        EXPECT_EQ(tilesChosen(settings), c.tiles) << "answer \"" << c.answer << "\"";
        EXPECT_EQ(boxArraysChosen(settings), c.boxArrays) << "answer \"" << c.answer << "\"";
    }
}

TEST(SceneSettingsReading, RandomTexturesOnlyForTheLetterY)
{
    struct Case {
        const char* answer;
        bool on;
    };
    const Case cases[] = {{"Y", true}, {"y", true}, {"yes", false}, {"N", false}, {"", false}, {"Y ", false}};
    for (const auto& c : cases) {
        SceneSettings settings;
        settings.randomTextures = c.answer;
        EXPECT_EQ(randomTexturesOn(settings), c.on) << "answer \"" << c.answer << "\"";
    }
}

// The product of the three counts must not wrap where the grid's box counter
// does not: 32767 cubed is far beyond 16 and 32 bits.
TEST(SceneSettingsReading, TextureCountIsTheProductOfTheCounts)
{
    struct Case {
        std::int16_t across, down, deep;
        std::int64_t count;
    };
    const Case cases[] = {
        {3, 2, 4, 24},
        {0, 5, 5, 0},
        {-1, 2, 3, -6},
        {32767, 32767, 32767, 35'181'150'961'663},
    };
    for (const auto& c : cases) {
        SceneSettings settings;
        settings.countAcross = c.across;
        settings.countDown = c.down;
        settings.countDeep = c.deep;
        EXPECT_EQ(textureCount(settings), c.count) << c.across << " x " << c.down << " x " << c.deep;
    }
}

}  // namespace

}  // namespace vexil
