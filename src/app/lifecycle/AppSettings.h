/*
 * Holds the app's options with their defaults and turns the sleep choice into the engine's own
 * constant.
 */
#pragma once

#include "engine/core/Application.h"

struct AppSettings {
    enum class ScreenSleepTimeoutType { None = 0, NeverSleep = 1, SystemSettings = 2 };

    int targetFPS = 60;
    bool isMultitouchEnabled = true;
    ScreenSleepTimeoutType screenSleepTimeout = ScreenSleepTimeoutType::NeverSleep;

    /* None gives the system's timeout, just as SystemSettings does. */
    int ScreenSleepTimeout() const {
        return screenSleepTimeout == ScreenSleepTimeoutType::NeverSleep ? Engine::Application::NEVER_SLEEP
                                                                        : Engine::Application::SYSTEM_SLEEP_SETTING;
    }
};
