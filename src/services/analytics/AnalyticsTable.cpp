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

    // Choosing a toy
    Define("start_session", {Int("count_session"), Int("count_unviewed_free"), Int("count_unviewed_ads")});
    Define("click_material", {Text("material_name"), Text("availability_type_param"), Text("access_type_param"), Int("is_library_param")});
    Define("activate_material_event", {Text("material_name_param"), Int("is_library_param"), Int("count_unviewed_free"), Int("count_unviewed_ads")});
    Define("photo_trigger_select");

    // Windows, home and settings
    Define("vibration_switch", {Text("vibration_state")});

    // Play

    // Creation

    // Sharing, invitations and the photo slime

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
