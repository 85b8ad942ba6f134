#pragma once

#include "app/debug/AppDebugModes.h"
#include "engine/scene/Component.h"

namespace Tessavo::ApplicationUtils {

/// Runs the routines of the app-wide services that are not components.
class CoroutineHelper final : public Engine::Component {
public:
    void Initialize() { LOG("Initialize : CoroutineHelper"); }

private:
    static constexpr DebugTopic LOG{AppDebugModes::COMMON};

    void OnEnable() override { LOG("OnEnable : CoroutineHelper"); }
};

}  // namespace Tessavo::ApplicationUtils
