/*
 * Builds the row of stars and turns a tap on a star or the back button into analytics and one
 * OnRateExit result. The stars are made once in Start and are reset, not destroyed, on disabling.
 */
#include "screens/rating/StarsController.h"

void StarsController::OnEnable() {
    backButton->onClick.Add(this, &StarsController::BackButton_OnClick);
}

void StarsController::Start() {
    for (int number = 0; number < STARS_COUNT; ++number) {
        Star& star = Engine::Instantiate(starTemplate, *starsParent);
        star.Object().name += std::to_string(number + 1);
        star.starNumber = number;
        star.Deactivate();
        star.OnStarClicked.Add(this, &StarsController::Star_OnClick);
        stars.emplace_back(star);
    }
}

void StarsController::OnDisable() {
    for (const auto& star : stars) star->Deactivate();
    backButton->onClick.Remove(this);
}

void StarsController::Star_OnClick(int number) {
    SendStarAnalytics(number);
    // Lights the tapped star and those before it: number 2 lights 0, 1 and 2, and is reported as 3
    // stars.
    for (int lit = 0; lit <= number; ++lit) stars[lit]->Activate();
    OnRateExit.Raise(true);
}

void StarsController::BackButton_OnClick() {
    SendCancelAnalytics();
    OnRateExit.Raise(false);
}

void StarsController::SendAnalytics(Tessavo::Analytics::AnalyticEvent& answer, int starCount) {
    // The count is set before either event is sent.
    countStars->Value = starCount;
    answer.SendEvent();
    rateAppPopup->SendEvent();
}
