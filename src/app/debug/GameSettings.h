#pragma once

struct GameSettings {
    bool isDebugValuesEnabled = false;

    /// Whether the slime shows its debug panel.
    bool IsDebugValuesEnabled() const { return isDebugValuesEnabled; }
};
