#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on. A tap cannot switch that one off.
class ToggleGroup final : public Component {
    friend class Toggle;
    Ref<Toggle> active;
};

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    /// Shown only while it is on, and only while it is off; both optional.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;

    bool IsOn() const { return isOn; }
    /// On a change, the group's other toggle goes off first, and then `onValueChanged` is raised.
    void SetIsOn(bool value);
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void ShowMarks();
    void TakeOverGroup();

    Ref<ToggleGroup> group;
    bool isOn = false;
};

}  // namespace Engine
