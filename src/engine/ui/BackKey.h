#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Lets the system's back key, Escape on a desktop, press the button on its object as a tap on the button would: only
/// while a tap on its middle would reach it, so never through a window above it or during a fade, and of several such
/// buttons, the one switched on last. Main thread.
class BackKey final : public Component {
public:
    /// Once a frame, with the pointer events.
    static void Dispatch();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
