#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Worker.h"
#include "platform/ads/AdPresenter.h"

namespace Platform {

struct Device;

struct AdRequest {
    enum class Gender { Unknown, Male, Female };

    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    Gender gender = Gender::Unknown;
    std::optional<std::chrono::year_month_day> birthday;
    std::optional<bool> isChildDirected;
    std::map<std::string, std::string> extras;
};

/// Called on the client's own thread. Any may be empty.
struct AdListener {
    std::function<void()> loaded;
    std::function<void(std::string message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> started;
    std::function<void(std::string type, double amount)> rewarded;
    std::function<void()> closed;
    std::function<void()> leavingApplication;
};

/// One banner, interstitial or rewarded video. A full-screen one must be loaded anew after each showing.
class IAdUnit {
public:
    virtual ~IAdUnit() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// An ad network whose ads are objects, loaded one at a time. Call it on the main thread.
class IAdUnitClient {
public:
    enum class Format { Banner, Interstitial, RewardedVideo };

    virtual ~IAdUnitClient() = default;

    virtual void Initialize(const std::string& appId) = 0;
    /// `position` is for banners only.
    virtual std::unique_ptr<IAdUnit> Create(Format format, const std::string& unitId, AdListener listener,
                                            AdPosition position = AdPosition::Bottom) = 0;
};

/// Has an ad for every unit that has an id, while there is a network.
class LocalAdUnitClient final : public IAdUnitClient {
public:
    LocalAdUnitClient(IAdPresenter& presenter, Device& device) : presenter(presenter), device(device) {}

    void Initialize(const std::string& appId) override { hasApp = !appId.empty(); }
    std::unique_ptr<IAdUnit> Create(Format format, const std::string& unitId, AdListener listener,
                                    AdPosition position) override;

private:
    class Unit;

    IAdPresenter& presenter;
    Device& device;
    bool hasApp = false;
    Engine::Worker worker;
};

}  // namespace Platform
