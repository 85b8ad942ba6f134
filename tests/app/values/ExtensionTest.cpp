/*
 * Calls a few value helpers with fixed inputs and compares what comes back, with no application
 * started and no state shared between the tests.
 */
#include "app/values/Extension.h"

#include <gtest/gtest.h>

#include "app/values/BaseValue.h"
#include "app/values/RectExtension.h"

using namespace Engine;
using namespace Tessavo::ApplicationUtils;

namespace {

TEST(Extensions, MoveASectionBeforeItsInsertionPoint) {
    const std::string source = "abcde";
    const std::tuple<int, int, int, const char*> cases[] = {
        {0, 2, 4, "cdabe"}, {5, 0, 1, "bcdea"}, {3, 2, 4, "abcde"}, {9, 1, 3, "ade"}, {0, 3, 9, "deabc"}};
    // A section runs from start up to, but not including, end: 2 to 4 of abcde is cd. An insertion
    // point inside the section changes nothing, one past the text (9) drops the section, and an
    // end past the text (9) is cut to its length.
    for (const auto& [insertionPoint, start, end, expected] : cases) {
        std::string moved;
        for (const char letter : Extension::MoveSection(source, insertionPoint, start, end)) moved += letter;
        EXPECT_EQ(moved, expected);
    }
}

TEST(Extensions, FindTextInAnyCaseBeyondAscii) {
    EXPECT_TRUE(Extension::ContainsAnyCaseInvariant("Le CAF\xC3\x89 bleu", "caf\xC3\xA9"));
    EXPECT_FALSE(Extension::ContainsAnyCaseInvariant("cafe", "caf\xC3\xA9"));
    EXPECT_TRUE(Extension::ContainsAnyCase("pink SLIME", "slime"));
}

TEST(Extensions, PlaceARectangleByACornerWhateverItsPivot) {
    SceneObject root("Root");
    auto& rect = RectTransform::Of(root.CreateChild<RectTransform>("Box"));
    // With the pivot off centre on both axes, a setter that took the given point for the pivot's
    // own place would miss the corner.
    rect.SetPivot({0.25f, 1});
    Extension::SetSize(rect, {40, 20});
    Extension::SetLeftBottomPosition(rect, {100, 200});
    EXPECT_EQ(rect.WorldRect().min, Vec2(100, 200));
    Extension::SetRightTopPosition(rect, {100, 200});
    EXPECT_EQ(rect.WorldRect().Max(), Vec2(100, 200));
}

TEST(SharedValues, AnnounceOnlyRealChanges) {
    const Tracked listener;
    std::vector<bool> heard;
    BoolValue value(true);
    value.OnValueUpdate.Add(&listener, [&](bool now) { heard.push_back(now); });
    // The value starts as true, so the first true and the second false must pass in silence.
    for (const bool next : {true, false, false, true}) value.SetValue(next);
    EXPECT_EQ(heard, (std::vector{false, true}));
}

}  // namespace
