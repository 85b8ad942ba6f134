#pragma once

/// The query keys that an install's deep link may carry; each is also the preference that keeps its value.
namespace Velmora::DeepLinkKeys {

/// "1" for the first onboarding scene, "2" for the second.
inline constexpr const char* ONBOARDING_SCENE = "OnBrd";
/// "0" stills the idle animations.
inline constexpr const char* IDLE_ANIMATIONS = "OnBrdAn";
/// "plain" drops the loading cover's caption; "heart" and "star" change its picture.
inline constexpr const char* LOADING_COVER = "Cover";

}  // namespace Velmora::DeepLinkKeys
