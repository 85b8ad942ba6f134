#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/home/IEditorButtonImplementer.h"

/// Switches the home scene's tabs, and starts on the one that was left last in this run.
class BottomTabController final : public Engine::Component {
public:
    /// All three in tab order. Each sub-screen carries an `IEditorButtonImplementer`.
    std::vector<Engine::Ref<Engine::SceneObject>> SubScreensList;
    std::vector<Engine::Ref<Engine::Toggle>> ToggleList;
    std::vector<Engine::Ref<Engine::Text>> toggleTextMeshList;

    Engine::Ref<Engine::Button> editButton;
    Engine::Ref<Engine::Text> header;
    Engine::Color disableColor = Engine::WHITE;
    Engine::Color enableColor = Engine::WHITE;

private:
    void Awake() override;
    void Start() override;
    void Toggle_OnClick(bool isOn, size_t toggleNum);
};
