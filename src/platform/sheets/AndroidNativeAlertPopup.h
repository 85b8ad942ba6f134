#pragma once

#include <string>

/// The system's alert.
class AndroidNativeAlertPopup {
public:
    /// Returns at once. Only its "OK" button closes the alert, and nothing is reported back.
    static void ShowNativePopup(const std::string& message, const std::string& title);
};
