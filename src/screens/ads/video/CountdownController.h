#pragma once

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Shows how much of a clip is left. It has no clock of its own.
class CountdownController final : public Engine::Component {
public:
    float duration = 10;  ///< Seconds.
    // Either may be empty.
    Engine::Ref<Engine::Image> targetImage;
    Engine::Ref<Engine::Text> label;

    float Progress() const { return currentTimer / duration; }
    void SetPause(bool value) { isPause = value; }

    void Restart(float newDuration) {
        duration = newDuration;
        currentTimer = 0;
        isPause = false;
        UpdateProgress(0);
    }

    void UpdateProgress(float currentTime) {
        if (isPause || Progress() > 1) return;
        currentTimer = currentTime;
        if (label) label->SetText(std::to_string(int(std::ceil(duration - currentTime))));
        if (targetImage) targetImage->SetFillAmount(1 - Progress());
    }

private:
    float currentTimer = 0;
    bool isPause = false;
};
