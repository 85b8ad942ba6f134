#pragma once

#include "engine/ui/Image.h"

/// The overlay for a locked trigger. Every trigger can be selected, so it never shows.
class LockImage final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> lockImage;

    void UpdateLockImage() { lockImage->SetAlpha(0); }
};
