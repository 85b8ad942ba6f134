/*
 * Gathers the app's counters and flags in one static class of two halves. The first half is plain
 * variables that start afresh with each run and that other code reads and assigns directly. The
 * second half keeps nothing itself: its getters and setters pass a key from GamePrefs to
 * AppPlayerPrefs, so a flag that was never stored reads as false and a count as 0. Setters replace
 * the whole value, so a counter goes up by reading it, passing it through OneMore and setting the
 * result.
 */
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/preferences/AppPlayerPrefs.h"
#include "app/preferences/GamePrefs.h"

// A declaration is enough here, as a vector of shared pointers can be held without the full type;
// code that looks inside a trigger needs its definition.
class TriggerUISettingsBase;

/// The app's counters and flags. Main thread.
class StatisticsManager {
public:
    /// One more than a count from the preferences, where damage may have left any value: it stops at the largest.
    static int OneMore(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

    // For this run only. An empty text or list means none.

    static inline std::string ActiveTriggerId;
    /// The list that the tapped trigger came from, on its way to the play scene.
    static inline std::vector<std::shared_ptr<TriggerUISettingsBase>> AvailableTriggerIds;
    // Nothing in this class sets this flag or the next one; whoever does the sending must, or they
    // still read false.
    static inline bool IsSessionCountSend = false;
    static inline bool IsFinishInitModulesSend = false;
    // Starts at 0 in each run and is separate from the stored CountCreatedSlimesAll: changing one
    // leaves the other as it was.
    static inline int CountCreatedSlimesInSession = 0;
    static inline std::string LastLoadedTriggerIdFromBundle;
    /// Where the entry scene goes next. Not cleared by use.
    static inline std::string NextSceneToLoad;
    static inline int ActiveTabInMainScene = 0;
    static inline bool IsSoundForOnBoardingEnabled = true;

    // Stored, and saved at every write.

    static bool IsTapticEnabled() { return Prefs::GetBool(GamePrefs::IS_TAPTIC_ENABLED); }
    static void SetIsTapticEnabled(bool value) { Prefs::SetBool(GamePrefs::IS_TAPTIC_ENABLED, value); }

    static bool IsWhisperAlertPopupShowed() { return Prefs::GetBool(GamePrefs::IS_WHISPER_ALERT_POPUP_SHOWED); }
    static void SetIsWhisperAlertPopupShowed(bool value) {
        Prefs::SetBool(GamePrefs::IS_WHISPER_ALERT_POPUP_SHOWED, value);
    }

    // Stored as is_onboarding_showed. It is a different flag from IsOnBoardingCompleted, and
    // setting one does not set the other.
    static bool IsFingerOnBoardingCompleted() { return Prefs::GetBool(GamePrefs::IS_FINGER_ONBOARDING_COMPLETED); }
    static void SetIsFingerOnBoardingCompleted(bool value) {
        Prefs::SetBool(GamePrefs::IS_FINGER_ONBOARDING_COMPLETED, value);
    }

    static bool IsFingerSlimeCreationCompleted() {
        return Prefs::GetBool(GamePrefs::IS_FINGER_SLIME_CREATION_COMPLETED);
    }
    static void SetIsFingerSlimeCreationCompleted(bool value) {
        Prefs::SetBool(GamePrefs::IS_FINGER_SLIME_CREATION_COMPLETED, value);
    }

    static bool IsCreateSlimeImageHintShowed() {
        return Prefs::GetBool(GamePrefs::IS_CREATE_TRIGGER_IMAGE_HINT_SHOWED);
    }
    static void SetIsCreateSlimeImageHintShowed(bool value) {
        Prefs::SetBool(GamePrefs::IS_CREATE_TRIGGER_IMAGE_HINT_SHOWED, value);
    }

    static bool IsCreateTriggerButtonScalerActivated() {
        return Prefs::GetBool(GamePrefs::IS_CREATE_TRIGGER_BUTTON_SCALER_ACTIVATED);
    }
    static void SetIsCreateTriggerButtonScalerActivated(bool value) {
        Prefs::SetBool(GamePrefs::IS_CREATE_TRIGGER_BUTTON_SCALER_ACTIVATED, value);
    }

    static bool IsOnBoardingCompleted() { return Prefs::GetBool(GamePrefs::Is_SCREENS_ONBOARDING_COMPLETED); }
    static void SetIsOnBoardingCompleted(bool value) {
        Prefs::SetBool(GamePrefs::Is_SCREENS_ONBOARDING_COMPLETED, value);
    }

    // Independent of RateAppDialogShowedCount: raising that count does not set this flag.
    static bool IsRateAppDialogShowed() { return Prefs::GetBool(GamePrefs::IS_RATE_APP_DIALOG_SHOWED); }
    static void SetIsRateAppDialogShowed(bool value) { Prefs::SetBool(GamePrefs::IS_RATE_APP_DIALOG_SHOWED, value); }

    static int SessionsCount() { return Prefs::GetInt(GamePrefs::SESSIONS_COUNT); }
    // For one more session, pass OneMore(SessionsCount()): a stored 4 becomes 5, while a stored
    // 2147483647 stays, where a plain + 1 would overflow.
    static void SetSessionsCount(int value) { Prefs::SetInt(GamePrefs::SESSIONS_COUNT, value); }

    static int RateAppDialogShowedCount() { return Prefs::GetInt(GamePrefs::RATE_APP_DIALOG_SHOWED_COUNT); }
    static void SetRateAppDialogShowedCount(int value) {
        Prefs::SetInt(GamePrefs::RATE_APP_DIALOG_SHOWED_COUNT, value);
    }

    // The two respond counts are kept apart from the showed count, and nothing here checks that
    // they add up to it.
    static int RateAppDialogUserRespondSuccessCount() {
        return Prefs::GetInt(GamePrefs::RATE_APP_DIALOG_USER_RESPOND_SUCCESS_COUNT);
    }
    static void SetRateAppDialogUserRespondSuccessCount(int value) {
        Prefs::SetInt(GamePrefs::RATE_APP_DIALOG_USER_RESPOND_SUCCESS_COUNT, value);
    }

    static int RateAppDialogUserRespondUnsuccessCount() {
        return Prefs::GetInt(GamePrefs::RATE_APP_DIALOG_USER_RESPOND_UNSUCCESS_COUNT);
    }
    static void SetRateAppDialogUserRespondUnsuccessCount(int value) {
        Prefs::SetInt(GamePrefs::RATE_APP_DIALOG_USER_RESPOND_UNSUCCESS_COUNT, value);
    }

    // Kept under count_materials_switched. Nothing here ties it to the second session, so the
    // caller decides when counting starts.
    static int MaterialsCountSinceSecondSessionStart() { return Prefs::GetInt(GamePrefs::COUNT_MATERIALS_SWITCHED); }
    static void SetMaterialsCountSinceSecondSessionStart(int value) {
        Prefs::SetInt(GamePrefs::COUNT_MATERIALS_SWITCHED, value);
    }

    static int CrossPromoQuilletPhotoTriggerUsedCount() {
        return Prefs::GetInt(GamePrefs::CROSSPROMO_QUILLET_PHOTO_TRIGGER_USED_COUNT);
    }
    static void SetCrossPromoQuilletPhotoTriggerUsedCount(int value) {
        Prefs::SetInt(GamePrefs::CROSSPROMO_QUILLET_PHOTO_TRIGGER_USED_COUNT, value);
    }

    static int CountCreatedSlimesAll() { return Prefs::GetInt(GamePrefs::COUNT_CREATED_SLIMES_ALL); }
    static void SetCountCreatedSlimesAll(int value) { Prefs::SetInt(GamePrefs::COUNT_CREATED_SLIMES_ALL, value); }

    // Counted apart from the created slimes; setting either leaves the other alone.
    static int CountUsedSlimes() { return Prefs::GetInt(GamePrefs::COUNT_USED_SLIMES); }
    static void SetCountUsedSlimes(int value) { Prefs::SetInt(GamePrefs::COUNT_USED_SLIMES, value); }

private:
    using Prefs = Tessavo::ApplicationUtils::AppPlayerPrefs;
};
