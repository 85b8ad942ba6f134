/*
 * Turns text commands for touch, mouse, wheel, focus and network into synthetic input and device
 * state. The driver's map of fingers holds the last position of each finger that is down: one
 * command adds to it, one updates it and one removes from it. Only focus and pause run the app
 * themselves; after the others, the caller has to run frames for the input to take effect.
 */
#include <limits>

#include "drive/Driver.h"
#include "engine/input/SyntheticInput.h"
#include "platform/device/Device.h"
#include "platform/device/Reachability.h"

using namespace Engine;

namespace {

constexpr float FARTHEST_PIXEL = 100'000;

int64_t ReadFinger(const Driver& driver, Arguments& arguments, bool mustBeDown) {
    const int64_t id = arguments.Integer(0, std::numeric_limits<int64_t>::max());
    // Holds in two cases: a finger that must be down is, or one that must not be is not.
    if (driver.fingers.contains(id) == mustBeDown) return id;
    throw CommandError("finger " + std::to_string(id) + (mustBeDown ? " is not down" : " is already down"));
}

Vec2 ReadPosition(Arguments& arguments) {
    const float x = arguments.Number(-FARTHEST_PIXEL, FARTHEST_PIXEL);
    return {x, arguments.Number(-FARTHEST_PIXEL, FARTHEST_PIXEL)};
}

const Driver::Command fingerDown("down", [](Driver& driver, Arguments& arguments, Json&) {
    const int64_t id = ReadFinger(driver, arguments, false);
    // The right side of an assignment is evaluated first, so a malformed position throws before
    // the map gains an entry, and the finger stays up.
    SyntheticInput::FingerDown(id, driver.fingers[id] = ReadPosition(arguments));
});

const Driver::Command fingerMove("move", [](Driver& driver, Arguments& arguments, Json&) {
    const int64_t id = ReadFinger(driver, arguments, true);
    SyntheticInput::FingerMove(id, driver.fingers[id] = ReadPosition(arguments));
});

const Driver::Command fingerUp("up", [](Driver& driver, Arguments& arguments, Json&) {
    const int64_t id = ReadFinger(driver, arguments, true);
    // Takes no position: the finger lifts where it last was, and its id is free for another down.
    SyntheticInput::FingerUp(id, driver.fingers.extract(id).mapped());
});

/// The left button of a mouse.
const Driver::Command mouse("mouse", [](Driver&, Arguments& arguments, Json&) {
    const std::string change = arguments.Word();
    if (change != "down" && change != "up") throw CommandError("mouse takes down or up");
    const Vec2 position = ReadPosition(arguments);
    SyntheticInput::MouseMove(position);
    SyntheticInput::MouseButton(change == "down", position);
});

/// Notches of the wheel, which may be fractions, with the pointer at a place: `wheel X Y DX DY`.
const Driver::Command wheel("wheel", [](Driver&, Arguments& arguments, Json&) {
    const Vec2 position = ReadPosition(arguments);
    constexpr float MOST_NOTCHES = 1000;
    const float x = arguments.Number(-MOST_NOTCHES, MOST_NOTCHES);
    SyntheticInput::MouseMove(position);
    SyntheticInput::MouseWheel({x, arguments.Number(-MOST_NOTCHES, MOST_NOTCHES)});
});

const Driver::Command focus("focus", [](Driver& driver, Arguments& arguments, Json&) {
    SyntheticInput::SetFocus(arguments.OnOrOff());
    // Lets the app meet the change before the command ends.
    driver.Frames();
});

const Driver::Command pauseApp("pause", [](Driver& driver, Arguments& arguments, Json&) {
    SyntheticInput::SetMinimised(arguments.OnOrOff());
    driver.Frames();
});

const Driver::Command network("network", [](Driver& driver, Arguments& arguments, Json&) {
    using Platform::NetworkReachability;
    // The cast throws std::bad_cast when the device has another kind of reachability.
    dynamic_cast<Platform::SwitchedReachability&>(*driver.GetDevice().reachability).state =
        arguments.OnOrOff() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
});

}  // namespace
