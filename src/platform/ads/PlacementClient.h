#pragma once

#include <string>

#include "platform/ads/AdPresenter.h"

namespace Platform {

struct Device;

/// An ad network that fills named placements by itself and is asked whether they are ready. Main thread throughout.
class IPlacementClient {
public:
    enum class ShowResult { Failed, Skipped, Finished };

    virtual ~IPlacementClient() = default;

    virtual void Initialize(const std::string& gameId, bool isTestMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement, bool isRewarded, Engine::Callback<ShowResult> ended) = 0;

    virtual void LoadBanner(const std::string& placement, Engine::Callback<> loaded,
                            Engine::Callback<std::string> failed) = 0;
    virtual bool IsBannerLoaded() const = 0;
    virtual void ShowBanner(const std::string& placement, Engine::Callback<> shown, Engine::Callback<> hidden) = 0;
};

/// Every placement that has a name is ready while there is a network and no ad is up.
class LocalPlacementClient final : public Engine::Tracked, public IPlacementClient {
public:
    LocalPlacementClient(IAdPresenter& presenter, Device& device) : presenter(presenter), device(device) {}

    void Initialize(const std::string& gameId, bool) override { hasGame = !gameId.empty(); }
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, bool isRewarded, Engine::Callback<ShowResult> ended) override;

    void LoadBanner(const std::string& placement, Engine::Callback<> loaded,
                    Engine::Callback<std::string> failed) override;
    bool IsBannerLoaded() const override { return isBannerLoaded; }
    void ShowBanner(const std::string& placement, Engine::Callback<> shown, Engine::Callback<> hidden) override;

private:
    IAdPresenter& presenter;
    Device& device;
    bool hasGame = false;
    bool isShowing = false;
    bool isBannerLoaded = false;
};

}  // namespace Platform
