/*
 * Names the keys under which StatisticsManager keeps its stored values. The texts, not the
 * constants' names, are what gets stored: change one and the value saved under the old text is no
 * longer found, so its getter falls back to false or 0.
 */
#pragma once

/// The preference keys of the app's own counters and flags.
struct GamePrefs {
    static constexpr const char* IS_TAPTIC_ENABLED = "is_taptic_enabled";
    static constexpr const char* IS_WHISPER_ALERT_POPUP_SHOWED = "is_whisper_alert_popup_showed";
    // The text differs from the name; the flag for the onboarding screens has its own key,
    // is_onboarding_screens_completed.
    static constexpr const char* IS_FINGER_ONBOARDING_COMPLETED = "is_onboarding_showed";
    static constexpr const char* IS_FINGER_SLIME_CREATION_COMPLETED = "is_slime_creation_showed";
    static constexpr const char* IS_CREATE_TRIGGER_IMAGE_HINT_SHOWED = "is_create_slime_image_hint_showed";
    static constexpr const char* IS_CREATE_TRIGGER_BUTTON_SCALER_ACTIVATED =
        "is_create_trigger_button_scaler_activated";
    static constexpr const char* Is_SCREENS_ONBOARDING_COMPLETED = "is_onboarding_screens_completed";
    static constexpr const char* IS_RATE_APP_DIALOG_SHOWED = "is_rate_app_dialog_showed";
    static constexpr const char* SESSIONS_COUNT = "sessions_count";
    static constexpr const char* RATE_APP_DIALOG_SHOWED_COUNT = "rate_app_dialog_showed_count";
    static constexpr const char* RATE_APP_DIALOG_USER_RESPOND_SUCCESS_COUNT =
        "rate_app_dialog_user_respond_success_count";
    static constexpr const char* RATE_APP_DIALOG_USER_RESPOND_UNSUCCESS_COUNT =
        "rate_app_dialog_user_respond_unsuccess_count";
    // Read and written through StatisticsManager's MaterialsCountSinceSecondSessionStart pair,
    // whose name does not match this key.
    static constexpr const char* COUNT_MATERIALS_SWITCHED = "count_materials_switched";
    static constexpr const char* CROSSPROMO_QUILLET_PHOTO_TRIGGER_USED_COUNT =
        "crosspromo_quillet_photo_trigger_used_count";
    static constexpr const char* COUNT_CREATED_SLIMES_ALL = "count_created_slimes_all";
    static constexpr const char* COUNT_USED_SLIMES = "count_used_slimes";
};
