#include "app/preferences/StatisticsManager.h"
#include "app/state/GameConstants.h"
#include "content/catalogue/TriggerNames.h"
#include "installers/SceneInstallers.h"
#include "installers/SelectTriggerControllerInstaller.h"
#include "scenes/selection/GateContext.h"
#include "scenes/toys/ToyContext.h"
#include "scenes/windows/WindowKit.h"
#include "screens/game/GUIScreenFlowMain.h"
#include "screens/home/HomeScreenTriggerHandler.h"
#include "screens/library/TriggersLibraryScreen.h"
#include "screens/selection/WhisperAlertPopup.h"
#include "screens/strip/TriggerScrollController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsTable.h"
#include "services/analytics/Sender.h"
#include "services/notifications/IRemoteNotificationController.h"
#include "support/AppTest.h"
#include "support/EventJournal.h"

using namespace testing;
using namespace Engine;

namespace {

struct Reminders final : SelectTriggerController::Notifications {
    void RegisterForNotifications() override { ++asked; }
    void ResetOnLaunchNotifications() override {}
    void SetUpComeBackNotifications() override {}
    int asked = 0;
};

/// Answers each photo pick as the test has set it to.
struct PhotoPick final : IPhotoRoute {
    void TryToOpenPhoto(Callback<bool> callback) override {
        ++opened;
        callback(isPicked);
    }
    bool IsPhotoAvailable() override { return isPicked; }
    bool isPicked = false;
    int opened = 0;
};

enum class Entrance { Home, Strip, Library, Direct };
enum class Answer { None, Ok, Cancel };

TriggerRecord Trigger(std::string id, TriggerType type = TriggerType::Trigger3D,
                      TriggerAvailabilityType availability = TriggerAvailabilityType::Free) {
    return std::make_shared<TriggerUISettingsBase>(std::move(id), "", TriggerCategory::Slime, availability, type,
                                                   StorageType::Embeded, "", false);
}

class SelectionGate : public AppTest {
protected:
    static constexpr int FADE_FRAMES = int(BaseGUIControl::FADE_SECONDS * 60) + 2;

    /// A play scene's windows, with the whisper alert unless told otherwise, and the gate over them.
    void Enter(bool hasWhisperAlert = true) {
        Start();
        LoadScene([this, hasWhisperAlert](SceneObject& root, Container& container) {
            auto& manager = Velmora::AddGuiManager<GUIScreenFlowMain>(Theme::GuiCanvas(root));
            if (hasWhisperAlert) manager.popupTemplates = {Velmora::WhisperAlertPopupTemplate};
            windows = &manager;
            Velmora::Scripts::DI::HomeScreenInstaller{manager, {}}.InstallBindings(container);
            Velmora::InstallToys(container);
            container.BindInstance<SelectTriggerController::Notifications>(reminders);
            const auto route = [this](const IPhotoRoute::Needs&) -> std::unique_ptr<IPhotoRoute> {
                return std::make_unique<Forward>(photo);
            };
            SelectTriggerControllerInstaller{
                {.whisperPopupCheckerSettings = {Velmora::Settings::TriggerNames::WHISPER}, .photoRoute = route}}
                .InstallBindings(container);
        });
        Frames(2);
        journal.emplace();
        SelectTriggerController::OnNewItemSelectedEvent.Add(
            this, [this](const std::string& id, const Callback<>&) { selected.push_back(id); });
        SelectTriggerController::OnLockedItemClickEvent.Add(
            this, [this](TriggerAvailabilityType, const TriggerRecord&) { ++offered; });
    }

    GUIScreenFlowMain& Windows() { return *windows; }
    static SelectTriggerController& Gate() { return Get<SelectTriggerController>(); }

    /// What the tap's callback learnt: empty when it was never called.
    std::optional<bool> Tap(const TriggerRecord& trigger, Entrance entrance, Answer answer = Answer::None) {
        std::optional<bool> result;
        const Callback<bool> learn{this, [&result](bool isSelected) { result = isSelected; }};
        Windows().materialTouchState = MaterialTouchState::None;
        switch (entrance) {
            case Entrance::Home:
                Velmora::GUI::HomeScreenTriggerHandler::NewTriggerSelected.Raise(trigger, learn);
                break;
            case Entrance::Strip: TriggerScrollController::OnNewItemClick.Raise(trigger, learn); break;
            case Entrance::Library: TriggersLibraryScreen::OnNewTriggerSelected.Raise(trigger, learn); break;
            case Entrance::Direct: Gate().TrySelectAvailableTrigger(trigger, learn); break;
        }
        Frames(FADE_FRAMES);
        auto* alert = dynamic_cast<WhisperAlertPopup*>(Windows().ActivePopup());
        EXPECT_EQ(alert != nullptr, answer != Answer::None) << trigger->id << ": the whisper alert";
        if (alert) {
            EXPECT_EQ(result, std::nullopt) << "the gate waits for the alert";
            (answer == Answer::Ok ? alert->okButton : alert->cancelButton)->onClick.Raise();
            Frames(FADE_FRAMES);
        }
        return result;
    }

    static std::string Text(TextKey key) { return AnalyticsTable::StringParam(key)->Value; }

    Engine::Ref<GUIScreenFlowMain> windows;
    std::shared_ptr<Reminders> reminders = std::make_shared<Reminders>();
    std::shared_ptr<PhotoPick> photo = std::make_shared<PhotoPick>();
    std::optional<EventJournal> journal;
    std::vector<std::string> selected;
    int offered = 0;

private:
    /// The gate owns its route, and the test keeps a hold on it.
    struct Forward final : IPhotoRoute {
        explicit Forward(std::shared_ptr<PhotoPick> pick) : pick(std::move(pick)) {}
        void TryToOpenPhoto(Callback<bool> callback) override { pick->TryToOpenPhoto(std::move(callback)); }
        bool IsPhotoAvailable() override { return pick->IsPhotoAvailable(); }
        std::shared_ptr<PhotoPick> pick;
    };
};

TEST_F(SelectionGate, CountsReportsAndSelectsEachTapByItsRules) {
    using enum TriggerType;
    using Availability = TriggerAvailabilityType;
    const char* const WHISPER = Velmora::Settings::TriggerNames::WHISPER;
    const auto PHOTO = Trigger(GameConstants::PHOTO_SLIME, Photo3DTrigger);
    const std::vector<std::string> CLICK = {"click_material", "activate_material_event"};
    enum Photo { Any, Refused, Picked };

    struct Row {
        const char* what;
        TriggerRecord trigger;
        Entrance entrance;
        Photo photo;
        Answer whisper;
        std::optional<bool> isSelected;
        std::vector<std::string> events;
        const char* reportedName;  ///< Both material names, as far as they are sent.
        const char* availability;  ///< As the click reports it.
        int notificationRequests;  ///< All so far.
    };
    const Row rows[] = {
        {"the first tap of a run starts the session",
         Trigger("jelly"),
         Entrance::Home,
         Any,
         Answer::None,
         true,
         {"click_material", "start_session", "activate_material_event"},
         "jelly",
         "Free",
         0},
        {"the second tap ever asks for reminders, and a locked toy is selected",
         Trigger("cube", Trigger3D, Availability::RewardedVideo), Entrance::Strip, Any, Answer::None, true, CLICK,
         "cube", "RewardedVideo", 1},
        {"the third tap does not ask again", Trigger("wrap", Trigger2D, Availability::ShareApp), Entrance::Library, Any,
         Answer::None, true, CLICK, "wrap", "ShareApp", 1},
        {"a user-made slime is reported as one", Trigger("slime_17", User3DTrigger), Entrance::Home, Any, Answer::None,
         true, CLICK, "custom_slime", "Free", 1},
        {"availability 2 counts as free", Trigger("glass", Trigger2D, Availability{2}), Entrance::Home, Any,
         Answer::None, true, CLICK, "glass", "Free", 1},
        {"an unknown availability is none, and still selected", Trigger("foam", Trigger3D, Availability{7}),
         Entrance::Home, Any, Answer::None, true, CLICK, "foam", "None", 1},
        {"a refused photo selects nothing",
         PHOTO,
         Entrance::Home,
         Refused,
         Answer::None,
         false,
         {"click_material"},
         GameConstants::PHOTO_SLIME,
         "Free",
         1},
        {"a picked photo selects the photo slime", PHOTO, Entrance::Strip, Picked, Answer::None, true, CLICK,
         GameConstants::PHOTO_SLIME, "Free", 1},
        {"the whisper alert, cancelled, selects nothing",
         Trigger(WHISPER),
         Entrance::Home,
         Any,
         Answer::Cancel,
         false,
         {"click_material", "whisper_alert_show", "whisper_alert_hide"},
         WHISPER,
         "Free",
         1},
        {"the whisper alert comes back after a cancel",
         Trigger(WHISPER),
         Entrance::Library,
         Any,
         Answer::Ok,
         true,
         {"click_material", "whisper_alert_show", "activate_material_event", "whisper_alert_hide"},
         WHISPER,
         "Free",
         1},
        {"once accepted, the whisper toy is selected at once", Trigger(WHISPER), Entrance::Strip, Any, Answer::None,
         true, CLICK, WHISPER, "Free", 1},
        {"the strip's own pick is no tap and is not clicked",
         Trigger("beads"),
         Entrance::Direct,
         Any,
         Answer::None,
         true,
         {"activate_material_event"},
         "beads",
         "Free",
         1},
    };

    Enter();
    int taps = 0;
    int photoPicks = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        photo->isPicked = row.photo == Picked;
        selected.clear();
        const std::string lastClicked = Text(Params::MaterialName);
        const std::string lastAvailability = Text(Params::AvailabilityTypeParam);

        EXPECT_EQ(Tap(row.trigger, row.entrance, row.whisper), row.isSelected);

        taps += row.entrance != Entrance::Direct;
        photoPicks += row.photo != Any;
        EXPECT_EQ(StatisticsManager::CountUsedSlimes(), taps);
        EXPECT_EQ(reminders->asked, row.notificationRequests);
        EXPECT_EQ(photo->opened, photoPicks);
        EXPECT_EQ(journal->Drain(), row.events);
        EXPECT_EQ(Text(Params::MaterialName), row.entrance == Entrance::Direct ? lastClicked : row.reportedName);
        EXPECT_EQ(Text(Params::AvailabilityTypeParam),
                  row.entrance == Entrance::Direct ? lastAvailability : row.availability);
        if (row.isSelected == true) {
            EXPECT_THAT(selected, ElementsAre(row.trigger->id));
            EXPECT_EQ(Text(Params::MaterialNameParam), row.reportedName);
            EXPECT_EQ(Windows().materialTouchState, MaterialTouchState::Selected);
        } else {
            EXPECT_THAT(selected, IsEmpty());
            EXPECT_EQ(Windows().materialTouchState, MaterialTouchState::None);
        }
    }
    EXPECT_EQ(offered, 0) << "every toy is selected, none offered";
    EXPECT_TRUE(StatisticsManager::IsWhisperAlertPopupShowed());
}

TEST_F(SelectionGate, CountsNoFurtherThanTheLargestCountThatDamageToThePreferencesCanLeave) {
    Enter();
    StatisticsManager::SetCountUsedSlimes(std::numeric_limits<int>::max());
    EXPECT_EQ(Tap(Trigger("beads"), Entrance::Home), true);
    EXPECT_EQ(StatisticsManager::CountUsedSlimes(), std::numeric_limits<int>::max());
    EXPECT_EQ(reminders->asked, 0);
}

TEST_F(SelectionGate, AnswersNoToTheWhisperToyWhereTheAlertCannotShow) {
    Enter(false);
    EXPECT_EQ(Tap(Trigger(Velmora::Settings::TriggerNames::WHISPER), Entrance::Home), false);
    EXPECT_THAT(selected, IsEmpty());
    EXPECT_FALSE(StatisticsManager::IsWhisperAlertPopupShowed());
}

}  // namespace
