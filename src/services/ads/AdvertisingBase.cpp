/*
 * Writes a debug line under the adapter's name and then raises the matching provider event, so the
 * line comes before anything the handlers log.
 */
#include "services/ads/AdvertisingBase.h"

#include "app/debug/AppDebugModes.h"

namespace Tessavo::Ads {
namespace {

constexpr ApplicationUtils::DebugTopic LOG{ApplicationUtils::AppDebugModes::ADVERTISEMENTS};

}  // namespace

// The fallback for an adapter that does not override it: it logs an error and leaves the banner as
// it is.
void AdvertisingBase::HideBanner() {
    Engine::Log::Error("{}: HideBanner is not implemented", name);
}

void AdvertisingBase::OnAdRewardedEvent(const Reward& reward) {
    LOG.As(name)("OnAdRewardedEvent: reward: {0},count: {1}", reward.Type, reward.Amount);
    AdRewardedEvent.Raise(reward);
}

void AdvertisingBase::OnAdFailedEvent(AdsType type, const std::string& message) {
    LOG.As(name)("OnAdFailedEvent: {}", NameOf(type));
    AdFailedEvent.Raise(type, message);
}

void AdvertisingBase::Raise(const Engine::Event<AdsType>& event, std::string_view raiser, AdsType type) const {
    LOG.As(name)("{}: {}", raiser, NameOf(type));
    event.Raise(type);
}

}  // namespace Tessavo::Ads
