#pragma once

#include "engine/core/Event.h"
#include "engine/render/Bitmap.h"
#include "play/glass/WetGlassFX.h"

/// Measures how much of a glass is wiped, from 0 to 1, by drawing its mask into the one pixel of a camera's target.
class ProgressErase final : public Engine::Component {
public:
    Engine::Ref<WetGlassFX> card;

    /// Each frame in which a finger wipes, until the first completion.
    Engine::Event<float> OnProgress;
    Engine::Event<float> OnCompleted;

    float GetProgress() const { return currentProgress; }
    /// It draws only while a finger wipes.
    bool AddPostRenderPrint(uint64_t&) const override { return isCompleted || !card->IsScratching(); }

private:
    void Awake() override;
    void OnPostRender() override;

    Engine::Bitmap pixel{1, 1};
    float currentProgress = 0;
    bool isCompleted = false;
};
