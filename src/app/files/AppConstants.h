#pragma once

namespace Tessavo::ApplicationUtils {

class AppConstants {
public:
    /// Plain files, debug lines and the developer menu. Set once, before anything starts.
    static bool DevelopmentMode() { return developmentMode; }
    static void SetDevelopmentMode(bool isOn) { developmentMode = isOn; }

    /// This platform's folder in cloud storage.
    static constexpr const char* PlatformCode() { return "ANDROID"; }

    static constexpr const char* PRODUCT_NAME = "Velmora";
    static constexpr const char* PACKAGE_ID = "org.example.velmora";

private:
    static inline bool developmentMode = false;
};

}  // namespace Tessavo::ApplicationUtils

namespace Tessavo::FileExtensions {

inline constexpr const char* JSON = ".json";
inline constexpr const char* TXT = ".txt";
inline constexpr const char* CSV = ".csv";

}  // namespace Tessavo::FileExtensions
