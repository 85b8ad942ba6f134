#pragma once

#include <string>

/// Short messages that need no window of their own.
class NativePopupController {
public:
    /// Takes translated texts. Nothing is reported when the alert is closed.
    static void ShowNativePopup(const std::string& title, const std::string& message);
    static void ShowNoConnection();
};
