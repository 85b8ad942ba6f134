#pragma once

#include <utility>

#include "engine/core/Event.h"

enum class AppState { None = 0, PrivacyPolicy = 10, OnBoarding = 20, SlimeCreation = 30, SlimeSimulation = 40 };

/// Where each scene declares what the app is doing.
class AppStateHandler {
public:
    /// The previous state, then the current one.
    static inline Engine::Event<AppState, AppState> OnAppStateChangedEvent;

    static AppState CurrentAppState() { return current; }
    static AppState PreviousAppState() { return previous; }

    static void SetNewState(AppState newState) {
        if (newState == current) return;
        previous = std::exchange(current, newState);
        OnAppStateChangedEvent.Raise(previous, current);
    }

private:
    static inline AppState current = AppState::None;
    static inline AppState previous = AppState::None;
};
