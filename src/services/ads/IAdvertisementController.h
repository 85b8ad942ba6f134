/*
 * Declares what screens need to request rewarded, interstitial and banner ads, and the results a
 * request can end with.
 */
#pragma once

#include <string_view>

#include "engine/core/Callback.h"

namespace Tessavo::Ads {

enum class AdvertisementResult { None = 0, NotAvailable = 1, Success = 2, Canceled = 3, AlreadyShowing = 4 };

constexpr std::string_view NameOf(AdvertisementResult result) {
    constexpr std::string_view NAMES[] = {"None", "NotAvailable", "Success", "Canceled", "AlreadyShowing"};
    // The value is the index, so the names must keep the enum's order without gaps: `Canceled` is
    // 3 and picks the fourth name.
    return NAMES[int(result)];
}

/// How screens ask for an ad. A request's callback gets one result.
class IAdvertisementController {
public:
    using ResultCallback = Engine::Callback<AdvertisementResult>;

    Engine::Callback<> OnBannerClickedDelegate;

    virtual ~IAdvertisementController() = default;

    virtual void ShowRewardedVideo(ResultCallback callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial(ResultCallback callback) = 0;
};

}  // namespace Tessavo::Ads
