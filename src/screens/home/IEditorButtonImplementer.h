#pragma once

#include <string>

#include "engine/text/Localization.h"
#include "engine/ui/Button.h"

namespace Velmora::GUI {

/// A tab of the home scene: it has a title, and is lent the edit button that all tabs share.
class IEditorButtonImplementer {
public:
    virtual ~IEditorButtonImplementer() = default;

    std::string headerLocKey;

    std::string HeaderText() const { return Engine::Localization::Translate(headerLocKey); }
    Engine::Button* EditButton() const { return editButton.Get(); }
    void SetEditButton(Engine::Button* button) { editButton = button; }

private:
    Engine::Ref<Engine::Button> editButton;
};

}  // namespace Velmora::GUI
