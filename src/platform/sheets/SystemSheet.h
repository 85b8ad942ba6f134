#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Platform {

/// One of the system's own prompts: drawn over a scrim, above every scene and every earlier sheet, and taking all
/// touches until it is dismissed. It outlives scene changes. Main thread.
class SystemSheet final : public Engine::Component {
public:
    /// Adds the sheet's contents to `screen`, which is as large as the screen.
    using Builder = std::function<void(SystemSheet& sheet, Engine::SceneObject& screen)>;

    static SystemSheet& Present(std::string name, const Builder& build);
    static bool IsAnyShown();

    /// Fades it out and destroys it. Its controls stop responding at once.
    void Dismiss();

private:
    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Tween fade;
    float cameraDepth = 0;
};

}  // namespace Platform
