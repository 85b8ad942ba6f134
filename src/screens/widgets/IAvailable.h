#pragma once

#include "engine/scene/SceneObject.h"

/// An optional element of the play screen, which shows and hides itself.
class IAvailable : public Engine::Component {
public:
    bool isAvailableByDefault = false;

    bool IsAvailable() const { return available; }

    virtual void ChangeAvailability(bool isAvailable) {
        if (std::exchange(available, isAvailable) != isAvailable) Object().SetActive(isAvailable);
    }

protected:
    void Awake() override {
        available = isAvailableByDefault;
        Object().SetActive(available);
    }

private:
    bool available = false;
};
