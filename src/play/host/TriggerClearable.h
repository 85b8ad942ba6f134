#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// A toy that the clear button makes whole again.
class TriggerClearable : public Engine::Component {
public:
    static inline Engine::Event<> ResetEffect;

    virtual void Reset() = 0;

protected:
    void OnEnable() override { ResetEffect.Add(this, &TriggerClearable::Reset); }
    void OnDisable() override { ResetEffect.Remove(this); }
};
