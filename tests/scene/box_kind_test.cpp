#include "scene/box_kind.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

TEST(BoxKind, ClassifiesTheUpperCasedAnswerAsAWholeText)
{
    struct Case {
        const char* answer;
        BoxShapeKind kind;
    };
    const Case cases[] = {
        {"R", BoxShapeKind::roundedBox},
        {"r", BoxShapeKind::roundedBox},
        {"", BoxShapeKind::roundedBox},
        {"F", BoxShapeKind::frame},
        {"f", BoxShapeKind::frame},
        {"B", BoxShapeKind::plainBox},
        {"b", BoxShapeKind::plainBox},
        {"Q", BoxShapeKind::sphere},
        {"q", BoxShapeKind::sphere},
        // another letter, two letters, a letter with a blank: none of the four
        {"X", BoxShapeKind::unrecognised},
        {"RF", BoxShapeKind::unrecognised},
        {" R", BoxShapeKind::unrecognised},
        {"Q ", BoxShapeKind::unrecognised},
        // each letter followed by more: the whole answer counts, not its first letter
        {"Rx", BoxShapeKind::unrecognised},
        {"FF", BoxShapeKind::unrecognised},
        {"b1", BoxShapeKind::unrecognised},
        {"QB", BoxShapeKind::unrecognised},
        // the letters next to each, in both cases
        {"P", BoxShapeKind::unrecognised},
        {"S", BoxShapeKind::unrecognised},
        {"E", BoxShapeKind::unrecognised},
        {"g", BoxShapeKind::unrecognised},
        {"A", BoxShapeKind::unrecognised},
        {"c", BoxShapeKind::unrecognised},
        {"p", BoxShapeKind::unrecognised},
        {"s", BoxShapeKind::unrecognised},
    };
    for (const auto& c : cases) EXPECT_EQ(classifyBoxKind(c.answer), c.kind) << "answer \"" << c.answer << "\"";
}

}  // namespace

}  // namespace vexil
