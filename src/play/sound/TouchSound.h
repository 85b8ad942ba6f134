#pragma once

#include <string_view>

#include "engine/audio/Audio.h"
#include "play/touch/TouchInfo.h"

/// The parameters of a toy's sounds.
struct ParamsNames {
    static constexpr std::string_view ISDRAG = "isDrag";
    static constexpr std::string_view PRESSURE = "pressure";
    static constexpr std::string_view DIRECTION = "direction";
    static constexpr std::string_view LOW = "Low";
    static constexpr std::string_view MID = "Mid";
    static constexpr std::string_view HIGH = "High";
};

/// Makes a sound come from where the finger is, as firmly as it presses.
inline void FollowTouch(Engine::Audio::EventInstance instance, const TouchInfo& touch) {
    instance.SetParameter(ParamsNames::DIRECTION, touch.ScreenPercentagePosition().x);
    instance.SetParameter(ParamsNames::PRESSURE, float(touch.pressure));
}
