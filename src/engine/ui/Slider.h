#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A value set by a horizontal press or drag. The handle travels the width of its own parent, and the fill covers
/// its parent up to the same share.
class Slider final : public Selectable, public IDragHandler {
public:
    Slider() { pressedScale = 1; }

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> handleRect;
    Ref<RectTransform> fillRect;  ///< Optional.

    Event<float> onValueChanged;
    Event<> onBeginDrag;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) const override { return event.MainAxis() == HORIZONTAL; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void Update() override;
    float Share() const;
    void ShowShare(float share);

    float value = 0;
    float shownShare = 0;  ///< Glides after the value.
    bool isFirstFrame = true;
};

}  // namespace Engine
