/*
 * Holds a value and tells listeners when it changes.
 */
#pragma once

#include "engine/core/Event.h"

/// One value that components share by referring to the same asset.
template <class T>
class BaseValue {
public:
    Engine::Event<T> OnValueUpdate;

    explicit BaseValue(T startValue = {}) : value(std::move(startValue)) {}
    virtual ~BaseValue() = default;

    virtual T Value() const { return value; }

    virtual void SetValue(T newValue) {
        // Setting an equal value raises no event, which also ends a loop of listeners that set
        // each other's values.
        if (newValue == value) return;
        value = std::move(newValue);
        // The value is stored first, so a listener that calls `Value()` already sees the new one.
        FireOnValueUpdateEvent(value);
    }

    virtual void FireOnValueUpdateEvent(T newValue) { OnValueUpdate.Raise(std::move(newValue)); }

protected:
    T value;
};

using BoolValue = BaseValue<bool>;
