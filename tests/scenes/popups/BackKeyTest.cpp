#include "engine/input/SyntheticInput.h"
#include "scenes/popups/PopupTemplates.h"
#include "scenes/windows/WindowKit.h"
#include "screens/popups/GalleryAccessPopup.h"
#include "support/AppTest.h"
#include "support/EventJournal.h"

using namespace testing;
using namespace Engine;

namespace {

class BackKey : public AppTest {
protected:
    BackKey() {
        Start();
        LoadScene([this](SceneObject& root, Container&) {
            manager = Velmora::AddGuiManager(Theme::GuiCanvas(root));
            manager->popupTemplates = {Velmora::RateAppPopupTemplate, Velmora::GalleryAccessPopupTemplate};
        });
        Frames(2);
        journal.emplace();  // In place of the app's services, which start with it.
    }

    void PressBack() {
        SyntheticInput::PressKey(Key::Escape);
        Frames();
    }

    static constexpr int FADE_FRAMES = 40;  // Longer than a window's fade.

    Engine::Ref<GUIManagerBase> manager;
    std::optional<EventJournal> journal;
};

TEST_F(BackKey, DeclinesTheRatingOnceItShowsAndOnlyOnce) {
    manager->ShowPopup(PopupTypes::RateApp, false);
    BaseGUIPopup& popup = *manager->ActivePopup();
    Frames();
    journal->Drain();
    PressBack();
    EXPECT_THAT(journal->Drain(), IsEmpty()) << "while it fades in, it takes no touches, nor the key";

    Frames(FADE_FRAMES);
    journal->Drain();
    PressBack();
    EXPECT_THAT(journal->Drain(), ElementsAre("rate_app_cancel", "rate_app_answer"));
    EXPECT_FALSE(manager->ActivePopup());
    PressBack();
    Frames(FADE_FRAMES);
    EXPECT_THAT(journal->Drain(), Not(Contains("rate_app_cancel"))) << "the key is not heard twice";
    EXPECT_FALSE(popup.Object().ActiveSelf());

    PressBack();
    EXPECT_THAT(journal->Drain(), IsEmpty()) << "with no popup, there is no back button to press";
}

TEST_F(BackKey, AnswersTheTopPopupNoAsItsCloseButtonWould) {
    manager->ShowPopup(PopupTypes::RateApp, true);
    manager->ShowPopup(PopupTypes::GalleryAccess, true);
    std::vector<bool> answers;
    dynamic_cast<GalleryAccessPopup&>(*manager->ActivePopup()).RegisterCallback({Owner::Forever(), [&](bool open) {
                                                                                     answers.push_back(open);
                                                                                 }});
    Frames(2);
    journal->Drain();

    PressBack();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(journal->Drain(), Not(Contains("rate_app_cancel"))) << "the popup below waits for the next press";
    Frames(FADE_FRAMES);
    PressBack();
    EXPECT_THAT(journal->Drain(), Contains("rate_app_cancel"));
    EXPECT_THAT(answers, ElementsAre(false));
}

}  // namespace
