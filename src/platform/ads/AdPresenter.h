#pragma once

#include "engine/core/Callback.h"

namespace Platform {

enum class AdPosition { Top, Bottom };

/// How a full-screen ad ended.
enum class AdOutcome { Finished, Skipped, LeftApp, Failed };

/// Puts the local ad clients' ads on the screen. Main thread.
class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;

    /// Answers once. An ad that comes while another is up has failed.
    virtual void ShowFullScreen(bool isRewarded, Engine::Callback<AdOutcome> ended) = 0;
    virtual void ShowBanner(AdPosition position, Engine::Callback<> tapped) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Platform
