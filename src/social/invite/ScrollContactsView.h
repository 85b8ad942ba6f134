#pragma once

#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

class InviteFriendsThirdStep;

struct ContactsDTO {
    std::string name;
    std::string number;
    InviteFriendsThirdStep* controller = nullptr;  ///< Owns the list, and so outlives the record.
    bool isSelected = false;
};

enum class InviteFriendState { Unchecked = 1, Checked = 2, Sent = 3 };

/// One row of the contact list.
class InviteFriendsContact final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> contactName;
    Engine::Ref<Engine::Text> contactNumber;
    Engine::Ref<Engine::SceneObject> sentText;
    Engine::Ref<Engine::SceneObject> unSentGroup;
    Engine::Ref<Engine::Button> toggle;  ///< Within `unSentGroup`.
    Engine::Ref<Engine::Image> selectImage;

    void Init(const std::string& name, const std::string& number, InviteFriendsThirdStep& owner);
    void ChangeState();
    /// Whether this number has ever been invited.
    static bool CheckSend(const std::string& number);

private:
    void Awake() override { toggle->onClick.Add(this, &InviteFriendsContact::ChangeState); }
    void Show(InviteFriendState state);

    InviteFriendsThirdStep* controller = nullptr;
    InviteFriendState inviteFriendState = InviteFriendState::Unchecked;
};

class ScrollFriendCell final : public Engine::Component {
public:
    Engine::Ref<InviteFriendsContact> contactView;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Curve scroll;  ///< Its opacity on the way through the view.

    void UpdateContent(const ContactsDTO& record) { contactView->Init(record.name, record.number, *record.controller); }
    void UpdatePosition(float position) { canvasGroup->SetAlpha(scroll.Evaluate(position)); }
};

class ScrollContactsView final : public Engine::ListView {
public:
    /// Lists those of the records at these positions. The records outlive the view, or the next call.
    void UpdateData(const std::vector<ContactsDTO>& records, std::vector<int> shown);
    void UpdateContent() { Refill(); }

private:
    void FillRow(Engine::SceneObject& row, int index) override {
        row.Get<ScrollFriendCell>()->UpdateContent((*records)[shown[index]]);
    }
    void PlaceRow(Engine::SceneObject& row, float position) override {
        row.Get<ScrollFriendCell>()->UpdatePosition(position);
    }

    const std::vector<ContactsDTO>* records = nullptr;
    std::vector<int> shown;
};
