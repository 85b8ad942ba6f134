/*
 * Measures wall-clock minutes, fractions included, since the last Initialize; before that call the
 * start is the clock's epoch, so the result is huge.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Tessavo::Time {

class TimeManager final : public Engine::Component {
public:
    void Initialize() { localStartTime = Engine::Time::WallClock(); }

    float GetLocalTimeInMinutesFromStart() const {
        return std::chrono::duration<float, std::ratio<60>>(Engine::Time::WallClock() - localStartTime).count();
    }

private:
    std::chrono::system_clock::time_point localStartTime;
};

}  // namespace Tessavo::Time
