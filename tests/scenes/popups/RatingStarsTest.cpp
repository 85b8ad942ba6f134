#include "scenes/popups/PopupTemplates.h"
#include "scenes/windows/WindowKit.h"
#include "screens/rating/StarsController.h"
#include "support/AppTest.h"
#include "support/EventJournal.h"

using namespace testing;
using namespace Engine;

namespace {

class RatingStars : public AppTest {
protected:
    RatingStars() {
        Start();
        LoadScene([this](SceneObject& root, Container&) {
            manager = Velmora::AddGuiManager(Theme::GuiCanvas(root));
            manager->popupTemplates = {Velmora::RateAppPopupTemplate};
        });
        Frames(2);
        journal.emplace();  // In place of the app's services, which start with it.
    }

    /// The popup afresh, with every star unlit.
    std::vector<Star*> Open() {
        manager->DeactivatePopup(PopupTypes::RateApp, true);
        Frames();
        manager->ShowPopup(PopupTypes::RateApp, true);
        Frames(2);
        auto stars = manager->ActivePopup()->Object().GetAllInChildren<Star>();
        std::ranges::sort(stars, {}, &Star::starNumber);
        journal->Drain();
        return stars;
    }

    static int Lit(const std::vector<Star*>& stars) {
        return int(std::ranges::count_if(
            stars, [](const Star* star) { return star->image->GetSprite() == star->choosedSprite; }));
    }

    Engine::Ref<GUIManagerBase> manager;
    std::optional<EventJournal> journal;
};

TEST_F(RatingStars, LightUpToTheTappedStarAndReportItsNumberOrNoneWhenDeclined) {
    const std::vector<std::string> STAR = {"rate_app_star", "rate_app_answer"};
    const std::vector<std::string> DECLINED = {"rate_app_cancel", "rate_app_answer"};
    // Tapped, counting from 1, or 0 for the way out.
    for (const int tapped : {1, 3, 5, 0}) {
        SCOPED_TRACE(tapped);
        const std::vector<Star*> stars = Open();
        ASSERT_EQ(stars.size(), size_t(StarsController::STARS_COUNT));
        ASSERT_EQ(Lit(stars), 0);

        if (tapped > 0) {
            stars[tapped - 1]->starButton->onClick.Raise();
        } else {
            manager->ActivePopup()->Object().GetInChildren<StarsController>()->backButton->onClick.Raise();
        }
        EXPECT_EQ(Lit(stars), tapped);
        EXPECT_EQ(AnalyticsTable::IntParam(Params::CountStars)->Value, tapped);
        EXPECT_EQ(journal->Drain(), tapped > 0 ? STAR : DECLINED);
    }
}

}  // namespace
