// The stage as a channel drives it: the bytes of a file come in buffers that
// end anywhere, also inside a line or between its CR and LF, and the stage
// writes the same current-language text whatever the cuts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/language_stage.h"
#include "output/channel_table.h"
#include "support/test_files.h"
#include "textures/worked_textures.h"

namespace vexil {
namespace {

std::string passedWhole(int channelNumber, const std::string& text)
{
    LanguageStage stage;
    stage.channelNumber = channelNumber;
    std::string out;
    passText(stage, text, out);
    finishText(stage, out);
    return out;
}

std::string passedInPieces(int channelNumber, const std::string& text, std::size_t piece)
{
    LanguageStage stage;
    stage.channelNumber = channelNumber;
    std::string out;
    for (std::size_t at = 0; at < text.size(); at += piece) passText(stage, std::string_view(text).substr(at, piece), out);
    finishText(stage, out);
    return out;
}

TEST(LanguageStage, TheSameTextWhereverTheBuffersEnd)
{
    // A texture (held until its scale) and an edge shape.
    std::vector<std::string> lines = woodTextureAt080002_80;
    lines.push_back("#declare S1 = quadric { Sphere scale < .1  .1  .1 > }");
    const std::string text = crLfText(lines);
    const std::string whole = passedWhole(2, text);
    ASSERT_NE(whole, text);
    for (std::size_t piece = 1; piece <= 40; ++piece) EXPECT_EQ(passedInPieces(2, text, piece), whole) << piece;
}

// A file cut short by a failure ends inside a line: what the stage holds
// goes out at the close, so nothing written is lost.
TEST(LanguageStage, WhatIsHeldAtTheCloseGoesOut)
{
    EXPECT_EQ(passedWhole(3, "camera {\r\n  location <0 0 -2"), "#version 3.7;\r\nglobal_settings { assumed_gamma 2.2 }\r\ncamera {\r\n  location <0 0 -2");
    const std::string texture = crLfText({"#declare T = texture { ", "    ambient .2 "});
    EXPECT_EQ(passedWhole(2, texture),
              crLfText({"#declare T = texture { ", "    finish {", "      ambient .2", "    }"}));
}

// Through a channel table in memory, as the run drives it: each file channel
// gets its own stage as it opens and hands it its bytes at the close.
TEST(LanguageStage, ChannelsOfATablePassTheirBytesThroughTheirStages)
{
    ChannelTable table = memoryChannelTable();
    std::vector<int> asked;
    table.stageFor = [&asked](int number) {
        asked.push_back(number);
        return currentLanguageStage(number, GridOutline{});
    };
    openChannel(table, 3, "x.pov");
    writeString(channel(table, 3), "composite {");
    endLine(channel(table, 3));
    writeString(channel(table, 3), "}");
    closeChannel(table, 3);
    EXPECT_EQ(asked, std::vector<int>{3});
    EXPECT_EQ(table.memoryFiles["x.pov"],
              crLfText({"#version 3.7;", "global_settings { assumed_gamma 2.2 }", "object {"}) + "}");
}

}  // namespace
}  // namespace vexil
