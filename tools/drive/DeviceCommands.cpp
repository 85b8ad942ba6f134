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
    if (driver.fingers.contains(id) == mustBeDown) return id;
    throw CommandError("finger " + std::to_string(id) + (mustBeDown ? " is not down" : " is already down"));
}

Vec2 ReadPosition(Arguments& arguments) {
    const float x = arguments.Number(-FARTHEST_PIXEL, FARTHEST_PIXEL);
    return {x, arguments.Number(-FARTHEST_PIXEL, FARTHEST_PIXEL)};
}

const Driver::Command fingerDown("down", [](Driver& driver, Arguments& arguments, Json&) {
    const int64_t id = ReadFinger(driver, arguments, false);
    SyntheticInput::FingerDown(id, driver.fingers[id] = ReadPosition(arguments));
});

const Driver::Command fingerMove("move", [](Driver& driver, Arguments& arguments, Json&) {
    const int64_t id = ReadFinger(driver, arguments, true);
    SyntheticInput::FingerMove(id, driver.fingers[id] = ReadPosition(arguments));
});

const Driver::Command fingerUp("up", [](Driver& driver, Arguments& arguments, Json&) {
    const int64_t id = ReadFinger(driver, arguments, true);
    SyntheticInput::FingerUp(id, driver.fingers.extract(id).mapped());
});

const Driver::Command focus("focus", [](Driver& driver, Arguments& arguments, Json&) {
    SyntheticInput::SetFocus(arguments.OnOrOff());
    driver.Frames();
});

const Driver::Command pauseApp("pause", [](Driver& driver, Arguments& arguments, Json&) {
    SyntheticInput::SetMinimised(arguments.OnOrOff());
    driver.Frames();
});

const Driver::Command network("network", [](Driver& driver, Arguments& arguments, Json&) {
    using Platform::NetworkReachability;
    dynamic_cast<Platform::SwitchedReachability&>(*driver.GetDevice().reachability).state =
        arguments.OnOrOff() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
});

}  // namespace
