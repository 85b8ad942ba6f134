#include "services/analytics/AnalyticsTable.h"

// One row per line, each also listed in docs/analytics.md. A parameter that no event carries stands on a line alone.
// clang-format off
void AnalyticsTable::DefineAll() {
    // Start-up and consent
    Define("finish_init_modules", {Int("seconds_count")});
    Define("choose_onboarding_scene", {Text("id_behaviour")});
    Define("privacy_notice_show");
    Define("privacy_notice_hide");
    Define("deep_link_variant", {Text("variant")});

    // Onboarding
    Define("onboarding_page_show", {Text("window_name")});
    Define("onboarding_page_hide", {Text("window_name")});
    Define("onboarding_button_click", {Text("window_name"), Text("button_name")});
    Define("onboarding_next", {Text("window_name")});

    // Choosing a toy
    Define("start_session", {Int("count_session"), Int("count_unviewed_free"), Int("count_unviewed_ads")});
    Define("click_material", {Text("material_name"), Text("availability_type_param"), Text("access_type_param"), Int("is_library_param")});
    Define("activate_material_event", {Text("material_name_param"), Int("is_library_param"), Int("count_unviewed_free"), Int("count_unviewed_ads")});
    Define("photo_trigger_select");

    // Windows, home and settings
    Define("settings_show");
    Define("settings_hide");
    Define("settings_back");
    Define("vibration_setting", {Float("vibration_enabled")});
    Define("analytics_setting", {Float("analytics_enabled")});
    Define("home_animation_variant", {Text("behaviour_id")});
    Define("gallery_access_show");
    Define("gallery_access_hide");
    Define("vibration_switch", {Text("vibration_state")});

    // Play
    Define("play_screen_show", {Text("strip_trigger_id")});
    Define("play_screen_hide", {Text("strip_trigger_id")});
    Define("full_screen_show", {Text("last_activated_trigger_id")});
    Define("full_screen_hide", {Text("last_activated_trigger_id")});
    Define("library_show");
    Define("library_hide");
    Define("library_button_click", {Text("category_name")});
    Define("library_category_click", {Text("category_name")});
    Define("finger_hint_show");
    Define("finger_hint_hide");
    Define("whisper_alert_show");
    Define("whisper_alert_hide");
    Define("rate_app_show");
    Define("rate_app_hide");
    Define("rate_app_star", {Int("count_stars")});
    Define("rate_app_cancel", {Int("count_stars")});
    Define("rate_app_answer", {Int("count_stars")});
    Define("auto_play_begin", {Text("last_activated_trigger_id")});
    Define("auto_play_end", {Int("auto_play_seconds")});

    // Creation
    Define("creation_step_start", {Text("step_name")});
    Define("click_slime_creation_next", {Text("step_name"), Int("settings_icon_click_count"), Text("chosen_settings_icon"), Int("is_interact_with_slime")});
    Define("creation_tab_click", {Text("creation_tab_name")});
    Define("creation_material_show");
    Define("creation_material_hide");
    Define("creation_feel_show");
    Define("creation_feel_hide");
    Define("creation_colour_show");
    Define("creation_colour_hide");
    Define("creation_decor_show");
    Define("creation_decor_hide");
    Define("creation_sound_show");
    Define("creation_sound_hide");
    Define("creation_name_show");
    Define("creation_name_hide");
    Define("creation_sound_list_show");
    Define("creation_sound_list_hide");
    Define("creation_sound_click", {Text("sound_name")});
    Define("creation_vibration_switch", {Int("is_vibration_on")});
    Define("creation_exit_show", {Text("creation_window_name")});
    Define("creation_exit_hide", {Text("creation_window_name")});
    Define("creation_end", {Int("count_created_slimes_in_session"), Int("count_created_slimes_all")});

    // Sharing, invitations and the photo slime
    Define("share_screen_show");
    Define("share_screen_hide");
    Define("share_app_share");
    Define("share_app_close");
    Define("invite_show");
    Define("invite_hide");
    Define("invite_accept");
    Define("invite_close");
    Define("invite_access_show");
    Define("invite_access_hide");
    Define("invite_access_ask");
    Define("invite_access_close");
    Define("invite_contacts_show");
    Define("invite_contacts_hide");
    Define("invite_send");
    Define("invite_contacts_close");
    Define("contacts_access_show");
    Define("contacts_access_hide");

    // Notifications
    Define("notification_permission_result", {Text("is_user_agreed")});
    Define("launch_from_notification", {Text("is_from_local"), Text("is_from_remote")});

    // Ads and cross-promotion
    Define("rewarded_video", {Text("ad_result"), Text("ad_target"), Text("is_custom_video")});
    Define("ad_offer_show");
    Define("video_ad_show");
    Define("video_ad_hide");
    Define("video_ad_warning_show");
    Define("video_ad_warning_hide");
    Define("video_ad_banner_show");
    Define("video_ad_banner_hide");
    Define("promo_popup_show");
    Define("promo_popup_hide");
    Define("promo_popup_go");
    Define("promo_popup_skip");
    Define("promo_banner_show");
    Define("promo_banner_hide");
    Define("promo_link_show");
    Define("promo_link_hide");

    // Developer tools
    Define("test_event", {Int("test_value")});
}
// clang-format on
