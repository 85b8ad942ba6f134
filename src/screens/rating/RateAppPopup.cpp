/*
 * Records how the rating dialog was used and passes the answer on. StarsController raises
 * OnRateExit, the matching statistic goes up, and listeners of the static event are told last, so
 * they already find the new count.
 */
#include "screens/rating/RateAppPopup.h"

#include "app/preferences/StatisticsManager.h"
#include "screens/rating/StarsController.h"

using Statistics = StatisticsManager;

void RateAppPopup::OnEnable() {
    starsController->OnRateExit.Add(this, &RateAppPopup::OnRateAppExit);
}

void RateAppPopup::OnDisable() {
    starsController->OnRateExit.Remove(this);
}

void RateAppPopup::ShowScreenDone() {
    // The showing is counted here, when the popup has finished appearing, and not when it is
    // requested.
    BaseGUIPopup::ShowScreenDone();
    Statistics::SetIsRateAppDialogShowed(true);
    Statistics::SetRateAppDialogShowedCount(Statistics::OneMore(Statistics::RateAppDialogShowedCount()));
}

void RateAppPopup::OnRateAppExit(bool result) {
    if (result) {
        Statistics::SetRateAppDialogUserRespondSuccessCount(
            Statistics::OneMore(Statistics::RateAppDialogUserRespondSuccessCount()));
    } else {
        Statistics::SetRateAppDialogUserRespondUnsuccessCount(
            Statistics::OneMore(Statistics::RateAppDialogUserRespondUnsuccessCount()));
    }
    OnRateAppPopupFinished.Raise(result);
}
