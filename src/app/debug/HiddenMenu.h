#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Tessavo::ApplicationUtils {

/// A menu for wiping data, drawn in development mode only. Typing the code opens it, as does holding five fingers down.
class HiddenMenu final : public Engine::Component {
public:
    static constexpr std::string_view CHEAT_CODE = "squish";

    /// Raised before the files go: whoever keeps data in memory, to write it back later, empties it here.
    static inline Engine::Event<> OnResettingAllData;

    bool IsOpen() const { return cheat; }
    static void ResetAllData();

private:
    static constexpr size_t TOUCH_COUNT = 5;
    static constexpr float TOUCH_DELAY_IN_SEC = 3;
    static constexpr float BASE_WIDTH = 800;
    static constexpr float BASE_HIGTH = 600;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw();

    size_t matchedKeys = 0;
    bool cheat = false;
    float touchesTime = 0;  ///< Separate holds add up.
};

}  // namespace Tessavo::ApplicationUtils
