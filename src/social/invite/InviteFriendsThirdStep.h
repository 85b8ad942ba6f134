#pragma once

#include "engine/core/Worker.h"
#include "engine/di/Container.h"
#include "engine/ui/InputField.h"
#include "platform/device/Device.h"
#include "screens/windows/BaseGUIControl.h"
#include "social/contacts/AddressBookContact.h"
#include "social/contacts/MessagingController.h"
#include "social/invite/ContactSearch.h"
#include "social/invite/ScrollContactsView.h"

/// The contact picker, which sends one text message to all who are selected.
class InviteFriendsThirdStep final : public BaseGUIScreen {
public:
    static constexpr int MaxContactsCount = 30;

    /// Whether an invitation has been sent from this screen.
    static inline Engine::Event<bool> CloseButtonClickEvent;

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> applyButton;
    Engine::Ref<Engine::Text> getDaysText;  ///< The apply button's words.
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<ScrollContactsView> scrollContactsView;
    Engine::Ref<Engine::SceneObject> loaderImage;  ///< Turns by itself.
    Engine::Ref<Engine::SceneObject> emptyNote;    ///< Shown when there is nobody to invite.
    AnalyticEvent closeAnalyticEvent;
    AnalyticEvent applyAnalyticEvent;

    /// The link at the end of every invitation.
    static std::string APP_URL();

    /// Starts afresh and reads the contacts.
    void Init();
    void ReadContacts();
    const std::vector<ContactsDTO>& ContactsDtos() const { return contactsDtos; }
    void Search(const std::string& text);

    /// The first record of the full list with this name and number.
    ContactsDTO* FindContact(const std::string& contactName, const std::string& contactNumber);
    bool IsMaxSelectedContacts() const { return selectedContactsCount >= MaxContactsCount; }
    void ChangeSelectedContactCount(bool doAdd, const std::string& contactName, const std::string& contactNumber);

private:
    void Inject(Engine::Container& container) override { device = &container.Get<Platform::Device>(); }

    Platform::Device* device = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void CreateListContacts(const std::vector<AddressBookContact>& contacts);
    void AcceptButton_OnClick();
    void ExitButton_OnClick();
    void MessagingController_OnSendingMessageFinishedWithResult(MessageSendResult result);
    void MarkSelectedContactAsSent();
    void ClearApplyButtonStateAndStateForAllContent();

    /// A list and its search, made off the main thread: a long one would stall a frame.
    struct Prepared {
        std::vector<ContactsDTO> records;
        ContactSearch search;
    };
    static Prepared Prepare(const std::vector<AddressBookContact>& contacts);
    void Show(Prepared prepared, bool isAnyRead);

    std::vector<ContactsDTO> contactsDtos;
    ContactSearch search;  ///< Of `contactsDtos`, indexed whenever the list is replaced.
    Engine::Worker preparer;
    int selectedContactsCount = 0;
    bool inviteSent = false;
};
