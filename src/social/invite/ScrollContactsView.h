#pragma once

#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <functional>

struct ContactsDTO {
    std::string name;
    std::string number;
    bool isSelected = false;
};

/// What the list's owner decides for its rows.
struct ContactChoices {
    std::function<bool(const ContactsDTO& contact)> isChosen;
    /// Chooses a contact, or lets it go; false when it may not be chosen.
    std::function<bool(const ContactsDTO& contact, bool chooses)> choose;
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

    /// `choose` chooses the contact or lets it go, and answers false when it may not be chosen.
    void Init(const ContactsDTO& contact, bool isChosen, std::function<bool(bool chooses)> choose);
    void ChangeState();
    /// Whether this number has ever been invited.
    static bool CheckSend(const std::string& number);

private:
    void Awake() override { toggle->onClick.Add(this, &InviteFriendsContact::ChangeState); }
    void Show(InviteFriendState state);

    std::function<bool(bool chooses)> choose;
    InviteFriendState inviteFriendState = InviteFriendState::Unchecked;
};

class ScrollFriendCell final : public Engine::Component {
public:
    Engine::Ref<InviteFriendsContact> contactView;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Curve scroll;  ///< Its opacity on the way through the view.

    void UpdateContent(const ContactsDTO& record, const ContactChoices& choices) {
        contactView->Init(record, choices.isChosen(record),
                          [choose = choices.choose, record](bool chooses) { return choose(record, chooses); });
    }
    void UpdatePosition(float position) { canvasGroup->SetAlpha(scroll.Evaluate(position)); }
};

class ScrollContactsView final : public Engine::ListView {
public:
    ContactChoices choices;  ///< Given by the list's owner.

    /// Lists those of the records at these positions. The records outlive the view, or the next call.
    void UpdateData(const std::vector<ContactsDTO>& records, std::vector<int> shown);
    void UpdateContent() { Refill(); }

private:
    void FillRow(Engine::SceneObject& row, int index) override {
        row.Get<ScrollFriendCell>()->UpdateContent((*records)[shown[index]], choices);
    }
    void PlaceRow(Engine::SceneObject& row, float position) override {
        row.Get<ScrollFriendCell>()->UpdatePosition(position);
    }

    const std::vector<ContactsDTO>* records = nullptr;
    std::vector<int> shown;
};
