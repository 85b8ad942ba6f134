/*
 * Registers the commands that describe the interface and act on it. Looking goes through `Sight`,
 * touching through `Hand`, and keys and text through `SyntheticInput`. Names are taken with
 * `Rest`, so they may contain spaces, except the source of a drag, which has to be a single word.
 */
#include <map>
#include <nlohmann/json.hpp>

#include "drive/Hand.h"
#include "engine/di/Scenes.h"
#include "engine/input/SyntheticInput.h"

using namespace Engine;

namespace {

const Driver::Command tree("tree", [](Driver&, Arguments&, Json& answer) {
    answer["scene"] = Scenes::ActiveName();
    Json& objects = answer["objects"] = Json::array();
    for (const Sight::Element& element : Sight::Elements()) {
        if (!element.IsShown()) continue;
        // Left, bottom or top as the screen counts it, width and height, in whole pixels. It is
        // the entire rectangle, so part of it may lie outside a mask or the screen.
        const glm::ivec4 rect = glm::round(Vec4(element.whole.min, element.whole.size));
        objects.push_back({{"name", element.object->name},
                           {"rect", {rect.x, rect.y, rect.z, rect.w}},
                           {"text", Sight::TextOf(*element.object)},
                           {"tappable", Sight::IsTappable(element)}});
        // Zero means there is no text or it has no height, and then both members are left out.
        if (const float size = Sight::TextSizeOf(element); size > 0) {
            objects.back()["lines"] = Sight::LinesOf(element);
            objects.back()["size"] = size;
        }
    }
});

const Driver::Command untilShown("until shown", [](Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.Rest();
    driver.Until([&] { return Sight::IsShown(name); }, name + " to show");
});

const Driver::Command untilGone("until gone", [](Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.Rest();
    // An object that does not exist is not shown either, so a misspelt name succeeds at once.
    driver.Until([&] { return !Sight::IsShown(name); }, name + " to go");
});

const Driver::Command tap("tap", [](Driver& driver, Arguments& arguments, Json&) {
    Hand hand(driver);
    hand.Tap(hand.Reach(arguments.Rest()));
});

const Driver::Command drag("drag", [](Driver& driver, Arguments& arguments, Json&) {
    const std::string source = arguments.Word();
    const std::string target = arguments.Rest();
    Hand hand(driver);
    // Comes before the search for the target, because reaching the source runs frames and may
    // scroll what the target lies in.
    const Vec2 from = hand.Reach(source);
    for (const Sight::Element& element : Sight::Named(target)) {
        // The target need only be visible, not touchable. The finger goes to the middle of the
        // part that shows and rests there before it lifts.
        if (element.IsShown()) return hand.Drag(from, element.seen.Center());
    }
    throw CommandError(target + " is not shown");
});

const Driver::Command key("key", [](Driver& driver, Arguments& arguments, Json&) {
    static const std::map<std::string, Key, std::less<>> KEYS = {
        {"Escape", Key::Escape}, {"Return", Key::Return}, {"Backspace", Key::Backspace}, {"Tab", Key::Tab}};
    const std::string name = arguments.Rest();
    const auto found = KEYS.find(name);
    if (found == KEYS.end()) throw CommandError("there is no key named " + name);
    SyntheticInput::PressKey(found->second);
    // Runs the frame in which the app gets the key, so the next command sees its effect.
    driver.Frames();
});

const Driver::Command type("type", [](Driver& driver, Arguments& arguments, Json&) {
    SyntheticInput::Type(arguments.Rest());
    driver.Frames();
});

}  // namespace
