#pragma once

#include <string>

#include "engine/core/Lifetime.h"

namespace Tessavo::ApplicationUtils {
class ConfigReader;
}

namespace Brenquil::Localization {

/// Keeps the translations at the newest table on the device.
class LocalizationSync : public Engine::Tracked {
public:
    static constexpr const char* CONFIG_NAME = "localization.txt";

    explicit LocalizationSync(Tessavo::ApplicationUtils::ConfigReader& configReader);

    void Dispose();

    void LoadAndUpdateCSVData();
    /// Replaces the terms, and has everything on screen read them again.
    static void UpdateLocalization(const std::string& csvData);

private:
    void ContentLoader_OnContentLoadSuccess(const std::string& configName);

    Tessavo::ApplicationUtils::ConfigReader& configReader;
};

}  // namespace Brenquil::Localization
