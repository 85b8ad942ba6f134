#pragma once

#include <string>

#include "engine/core/Result.h"

/// Short messages that need no window of their own.
class NativePopupController {
public:
    /// Takes translated texts. Nothing is reported when the alert is closed.
    static void ShowNativePopup(const std::string& title, const std::string& message);
    static void ShowNoConnection();
    /// That a change of the user's was not kept: the term of what was lost, and why in plain words.
    static void ShowNotSaved(const std::string& titleTerm, const Engine::Result<>& failure);
    /// The translated reason, from the system's error number.
    static std::string WhyNotSaved(int code);
};
