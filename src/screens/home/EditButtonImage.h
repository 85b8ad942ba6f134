#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/slots/TriggerUISlotFavourite.h"

/// The look of the shared edit button: it offers to edit, or to be done.
class EditButtonImage final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> editImage;
    std::shared_ptr<Engine::Sprite> editSprite;
    std::shared_ptr<Engine::Sprite> doneSprite;
    Engine::Ref<Engine::Text> label;
    std::string editTerm;
    std::string doneTerm;

    void Init() { SetImageState(EditState::Idle); }

    void SetImageState(EditState state) {
        editImage->SetSprite(state == EditState::Edit ? doneSprite : editSprite);
        editImage->SetNativeSize();
        label->SetTerm(state == EditState::Edit ? doneTerm : editTerm);
    }
};
