/*
 * Declares the wire names of the app's events and parameters as compile-time constants, typed so
 * that an event cannot be passed for a parameter, nor an int for a text. The constants hold only
 * text: AnalyticsTable makes the objects that are sent from them, and finds those again by the
 * same text. Each namespace ends with an ALL list, which AnalyticsTable::Check compares with the
 * rows in both directions. A new event therefore needs its constant, its entry in ALL and its row
 * in DefineAll together. A new parameter needs its constant, its entry in ALL and a mention in a
 * row.
 */
#pragma once

#include <string_view>
#include <variant>

#include "services/analytics/AnalyticEventParam.h"

/// The name of an event on the wire. Only those below exist, and `AnalyticsTable` has one row for each.
struct EventKey {
    // Lookups compare this text exactly, case included, so two keys with equal text are the same
    // event. The view owns nothing: the constants below point at string literals, which last for
    // the whole run, and a key made elsewhere must keep its text alive while the key is used.
    std::string_view name;
};

/// The name of a parameter on the wire, with the kind of its value.
template <class Param>
struct ParamKey {
    using Item = Param;
    // The text and the kind together pick out a parameter, since each kind has its own list in the
    // table: an IntKey and a TextKey of the same text would name two separate parameters. Code
    // that visits an AnyParamKey reads Item to choose the list.
    std::string_view name;
};

using IntKey = ParamKey<Tessavo::Analytics::AnalyticEventIntParam>;
using FloatKey = ParamKey<Tessavo::Analytics::AnalyticEventFloatParam>;
using TextKey = ParamKey<Tessavo::Analytics::AnalyticEventStringParam>;
using AnyParamKey = std::variant<IntKey, FloatKey, TextKey>;

/// What a window sends as it has been shown, and hidden.
struct WindowKeys {
    // Two independent keys, such as SettingsShow and SettingsHide, each with a row of its own.
    // Nothing in the type checks that they belong together.
    EventKey show;
    EventKey hide;
};

/// Every event of the app. docs/analytics.md tells when each is sent.
namespace Events {

// Start-up and consent
inline constexpr EventKey FinishInitModules{"finish_init_modules"};
// Carries IdBehaviour, sent as id_behaviour; HomeAnimationVariant has the separate BehaviourId,
// sent as behaviour_id. Exchanging the two would change the name under which the value arrives.
inline constexpr EventKey ChooseOnboardingScene{"choose_onboarding_scene"};
inline constexpr EventKey PrivacyNoticeShow{"privacy_notice_show"};
inline constexpr EventKey PrivacyNoticeHide{"privacy_notice_hide"};
inline constexpr EventKey DeepLinkVariant{"deep_link_variant"};

// Onboarding
inline constexpr EventKey OnboardingPageShow{"onboarding_page_show"};
inline constexpr EventKey OnboardingPageHide{"onboarding_page_hide"};
inline constexpr EventKey OnboardingButtonClick{"onboarding_button_click"};
inline constexpr EventKey OnboardingNext{"onboarding_next"};

// Choosing a toy
inline constexpr EventKey StartSession{"start_session"};
inline constexpr EventKey ClickMaterial{"click_material"};
// Names its material with MaterialNameParam, while ClickMaterial uses MaterialName, so writing one
// leaves the other as it was. IsLibraryParam is shared by the two events.
inline constexpr EventKey ActivateMaterialEvent{"activate_material_event"};
inline constexpr EventKey PhotoTriggerSelect{"photo_trigger_select"};

// Windows, home and settings
inline constexpr EventKey SettingsShow{"settings_show"};
inline constexpr EventKey SettingsHide{"settings_hide"};
inline constexpr EventKey SettingsBack{"settings_back"};
// Three events report vibration, each through a parameter of a different kind: this one through
// the float VibrationEnabled, VibrationSwitch through the text VibrationState, and
// CreationVibrationSwitch through the int IsVibrationOn.
inline constexpr EventKey VibrationSetting{"vibration_setting"};
inline constexpr EventKey AnalyticsSetting{"analytics_setting"};
inline constexpr EventKey HomeAnimationVariant{"home_animation_variant"};
inline constexpr EventKey GalleryAccessShow{"gallery_access_show"};
inline constexpr EventKey GalleryAccessHide{"gallery_access_hide"};
inline constexpr EventKey VibrationSwitch{"vibration_switch"};

// Play
inline constexpr EventKey PlayScreenShow{"play_screen_show"};
inline constexpr EventKey PlayScreenHide{"play_screen_hide"};
inline constexpr EventKey FullScreenShow{"full_screen_show"};
inline constexpr EventKey FullScreenHide{"full_screen_hide"};
inline constexpr EventKey LibraryShow{"library_show"};
inline constexpr EventKey LibraryHide{"library_hide"};
inline constexpr EventKey LibraryButtonClick{"library_button_click"};
inline constexpr EventKey LibraryCategoryClick{"library_category_click"};
inline constexpr EventKey FingerHintShow{"finger_hint_show"};
inline constexpr EventKey FingerHintHide{"finger_hint_hide"};
inline constexpr EventKey WhisperAlertShow{"whisper_alert_show"};
inline constexpr EventKey WhisperAlertHide{"whisper_alert_hide"};
inline constexpr EventKey RateAppShow{"rate_app_show"};
inline constexpr EventKey RateAppHide{"rate_app_hide"};
// The star, cancel and answer events share CountStars. After a star event with 4, the cancel event
// still finds 4 unless something writes the parameter in between.
inline constexpr EventKey RateAppStar{"rate_app_star"};
inline constexpr EventKey RateAppCancel{"rate_app_cancel"};
inline constexpr EventKey RateAppAnswer{"rate_app_answer"};
inline constexpr EventKey AutoPlayBegin{"auto_play_begin"};
// Carries AutoPlaySeconds but no trigger id; LastActivatedTriggerId goes with AutoPlayBegin.
inline constexpr EventKey AutoPlayEnd{"auto_play_end"};

// Creation
inline constexpr EventKey CreationStepStart{"creation_step_start"};
// Carries two texts, StepName and ChosenSettingsIcon, and two ints, SettingsIconClickCount and
// IsInteractWithSlime. All four need a current value before a send, since each keeps what it last
// held, and StepName is also written for CreationStepStart.
inline constexpr EventKey ClickSlimeCreationNext{"click_slime_creation_next"};
inline constexpr EventKey CreationTabClick{"creation_tab_click"};
inline constexpr EventKey CreationMaterialShow{"creation_material_show"};
inline constexpr EventKey CreationMaterialHide{"creation_material_hide"};
inline constexpr EventKey CreationFeelShow{"creation_feel_show"};
inline constexpr EventKey CreationFeelHide{"creation_feel_hide"};
inline constexpr EventKey CreationColourShow{"creation_colour_show"};
inline constexpr EventKey CreationColourHide{"creation_colour_hide"};
inline constexpr EventKey CreationDecorShow{"creation_decor_show"};
inline constexpr EventKey CreationDecorHide{"creation_decor_hide"};
inline constexpr EventKey CreationSoundShow{"creation_sound_show"};
inline constexpr EventKey CreationSoundHide{"creation_sound_hide"};
inline constexpr EventKey CreationNameShow{"creation_name_show"};
inline constexpr EventKey CreationNameHide{"creation_name_hide"};
inline constexpr EventKey CreationSoundListShow{"creation_sound_list_show"};
inline constexpr EventKey CreationSoundListHide{"creation_sound_list_hide"};
inline constexpr EventKey CreationSoundClick{"creation_sound_click"};
inline constexpr EventKey CreationVibrationSwitch{"creation_vibration_switch"};
// The exit pair takes its window from CreationWindowName, while the onboarding events use
// WindowName, so the two flows do not overwrite each other's window.
inline constexpr EventKey CreationExitShow{"creation_exit_show"};
inline constexpr EventKey CreationExitHide{"creation_exit_hide"};
inline constexpr EventKey CreationEnd{"creation_end"};

// Sharing, invitations and the photo slime
inline constexpr EventKey ShareScreenShow{"share_screen_show"};
inline constexpr EventKey ShareScreenHide{"share_screen_hide"};
inline constexpr EventKey ShareAppShare{"share_app_share"};
inline constexpr EventKey ShareAppClose{"share_app_close"};
inline constexpr EventKey InviteShow{"invite_show"};
inline constexpr EventKey InviteHide{"invite_hide"};
inline constexpr EventKey InviteAccept{"invite_accept"};
inline constexpr EventKey InviteClose{"invite_close"};
inline constexpr EventKey InviteAccessShow{"invite_access_show"};
inline constexpr EventKey InviteAccessHide{"invite_access_hide"};
inline constexpr EventKey InviteAccessAsk{"invite_access_ask"};
inline constexpr EventKey InviteAccessClose{"invite_access_close"};
inline constexpr EventKey InviteContactsShow{"invite_contacts_show"};
inline constexpr EventKey InviteContactsHide{"invite_contacts_hide"};
inline constexpr EventKey InviteSend{"invite_send"};
inline constexpr EventKey InviteContactsClose{"invite_contacts_close"};
inline constexpr EventKey ContactsAccessShow{"contacts_access_show"};
inline constexpr EventKey ContactsAccessHide{"contacts_access_hide"};

// Notifications
inline constexpr EventKey NotificationPermissionResult{"notification_permission_result"};
// Carries two texts, IsFromLocal and IsFromRemote, rather than a single origin, so both need a
// value before a send.
inline constexpr EventKey LaunchFromNotification{"launch_from_notification"};

// Ads and cross-promotion
inline constexpr EventKey RewardedVideo{"rewarded_video"};
// Has no hide partner, so it cannot fill a WindowKeys on its own.
inline constexpr EventKey AdOfferShow{"ad_offer_show"};
inline constexpr EventKey VideoAdShow{"video_ad_show"};
inline constexpr EventKey VideoAdHide{"video_ad_hide"};
inline constexpr EventKey VideoAdWarningShow{"video_ad_warning_show"};
inline constexpr EventKey VideoAdWarningHide{"video_ad_warning_hide"};
inline constexpr EventKey VideoAdBannerShow{"video_ad_banner_show"};
inline constexpr EventKey VideoAdBannerHide{"video_ad_banner_hide"};
inline constexpr EventKey PromoPopupShow{"promo_popup_show"};
inline constexpr EventKey PromoPopupHide{"promo_popup_hide"};
inline constexpr EventKey PromoPopupGo{"promo_popup_go"};
inline constexpr EventKey PromoPopupSkip{"promo_popup_skip"};
inline constexpr EventKey PromoBannerShow{"promo_banner_show"};
inline constexpr EventKey PromoBannerHide{"promo_banner_hide"};
inline constexpr EventKey PromoLinkShow{"promo_link_show"};
inline constexpr EventKey PromoLinkHide{"promo_link_hide"};

// Developer tools
inline constexpr EventKey TestEvent{"test_event"};

/// Each of the above, once.
inline constexpr EventKey ALL[] = {
    FinishInitModules,
    ChooseOnboardingScene,
    PrivacyNoticeShow,
    PrivacyNoticeHide,
    DeepLinkVariant,
    OnboardingPageShow,
    OnboardingPageHide,
    OnboardingButtonClick,
    OnboardingNext,
    StartSession,
    ClickMaterial,
    ActivateMaterialEvent,
    PhotoTriggerSelect,
    SettingsShow,
    SettingsHide,
    SettingsBack,
    VibrationSetting,
    AnalyticsSetting,
    HomeAnimationVariant,
    GalleryAccessShow,
    GalleryAccessHide,
    VibrationSwitch,
    PlayScreenShow,
    PlayScreenHide,
    FullScreenShow,
    FullScreenHide,
    LibraryShow,
    LibraryHide,
    LibraryButtonClick,
    LibraryCategoryClick,
    FingerHintShow,
    FingerHintHide,
    WhisperAlertShow,
    WhisperAlertHide,
    RateAppShow,
    RateAppHide,
    RateAppStar,
    RateAppCancel,
    RateAppAnswer,
    AutoPlayBegin,
    AutoPlayEnd,
    CreationStepStart,
    ClickSlimeCreationNext,
    CreationTabClick,
    CreationMaterialShow,
    CreationMaterialHide,
    CreationFeelShow,
    CreationFeelHide,
    CreationColourShow,
    CreationColourHide,
    CreationDecorShow,
    CreationDecorHide,
    CreationSoundShow,
    CreationSoundHide,
    CreationNameShow,
    CreationNameHide,
    CreationSoundListShow,
    CreationSoundListHide,
    CreationSoundClick,
    CreationVibrationSwitch,
    CreationExitShow,
    CreationExitHide,
    CreationEnd,
    ShareScreenShow,
    ShareScreenHide,
    ShareAppShare,
    ShareAppClose,
    InviteShow,
    InviteHide,
    InviteAccept,
    InviteClose,
    InviteAccessShow,
    InviteAccessHide,
    InviteAccessAsk,
    InviteAccessClose,
    InviteContactsShow,
    InviteContactsHide,
    InviteSend,
    InviteContactsClose,
    ContactsAccessShow,
    ContactsAccessHide,
    NotificationPermissionResult,
    LaunchFromNotification,
    RewardedVideo,
    AdOfferShow,
    VideoAdShow,
    VideoAdHide,
    VideoAdWarningShow,
    VideoAdWarningHide,
    VideoAdBannerShow,
    VideoAdBannerHide,
    PromoPopupShow,
    PromoPopupHide,
    PromoPopupGo,
    PromoPopupSkip,
    PromoBannerShow,
    PromoBannerHide,
    PromoLinkShow,
    PromoLinkHide,
    TestEvent,
};

}  // namespace Events

/// Every parameter that events carry. One may be shared by several events, and holds the value of the last write.
namespace Params {

// The ints come first, then the floats and the texts. The order has no effect: Check goes by name
// and kind, and the table makes a parameter when a row first mentions it.
inline constexpr IntKey SecondsCount{"seconds_count"};
inline constexpr IntKey CountSession{"count_session"};
// Shared by StartSession and ActivateMaterialEvent, as is CountUnviewedAds. Both have to be
// written again before each of these events, or the numbers of the earlier one go out with the
// later one.
inline constexpr IntKey CountUnviewedFree{"count_unviewed_free"};
inline constexpr IntKey CountUnviewedAds{"count_unviewed_ads"};
// An int, though named like a yes or no. IsInteractWithSlime and IsVibrationOn are ints too, while
// IsUserAgreed, IsFromLocal, IsFromRemote and IsCustomVideo are texts. The kind has to match where
// the value is written, since AnalyticsTable::StringParam does not accept an IntKey.
inline constexpr IntKey IsLibraryParam{"is_library_param"};
inline constexpr IntKey CountStars{"count_stars"};
inline constexpr IntKey AutoPlaySeconds{"auto_play_seconds"};
inline constexpr IntKey SettingsIconClickCount{"settings_icon_click_count"};
inline constexpr IntKey IsInteractWithSlime{"is_interact_with_slime"};
inline constexpr IntKey IsVibrationOn{"is_vibration_on"};
inline constexpr IntKey CountCreatedSlimesInSession{"count_created_slimes_in_session"};
inline constexpr IntKey CountCreatedSlimesAll{"count_created_slimes_all"};
inline constexpr IntKey TestValue{"test_value"};

// This and AnalyticsEnabled are the float keys. They are looked up only in the float list, so a
// change of kind here must be followed wherever the parameter is asked for.
inline constexpr FloatKey VibrationEnabled{"vibration_enabled"};
inline constexpr FloatKey AnalyticsEnabled{"analytics_enabled"};

inline constexpr TextKey IdBehaviour{"id_behaviour"};
inline constexpr TextKey Variant{"variant"};
// Shared by the page show, page hide, button click and next events of the onboarding. A page hide
// sent after a page show goes out with the same window unless the value is written in between.
inline constexpr TextKey WindowName{"window_name"};
inline constexpr TextKey ButtonName{"button_name"};
inline constexpr TextKey MaterialName{"material_name"};
inline constexpr TextKey AvailabilityTypeParam{"availability_type_param"};
inline constexpr TextKey AccessTypeParam{"access_type_param"};
inline constexpr TextKey MaterialNameParam{"material_name_param"};
inline constexpr TextKey BehaviourId{"behaviour_id"};
inline constexpr TextKey VibrationState{"vibration_state"};
inline constexpr TextKey StripTriggerId{"strip_trigger_id"};
// Shared by FullScreenShow, FullScreenHide and AutoPlayBegin, so a value written for one is what
// the next finds. The play screen events use StripTriggerId and are not touched by it.
inline constexpr TextKey LastActivatedTriggerId{"last_activated_trigger_id"};
inline constexpr TextKey CategoryName{"category_name"};
inline constexpr TextKey StepName{"step_name"};
inline constexpr TextKey ChosenSettingsIcon{"chosen_settings_icon"};
inline constexpr TextKey CreationTabName{"creation_tab_name"};
inline constexpr TextKey SoundName{"sound_name"};
inline constexpr TextKey CreationWindowName{"creation_window_name"};
inline constexpr TextKey IsUserAgreed{"is_user_agreed"};
inline constexpr TextKey IsFromLocal{"is_from_local"};
inline constexpr TextKey IsFromRemote{"is_from_remote"};
inline constexpr TextKey AdResult{"ad_result"};
inline constexpr TextKey AdTarget{"ad_target"};
inline constexpr TextKey IsCustomVideo{"is_custom_video"};

/// Each of the above, once.
inline constexpr AnyParamKey ALL[] = {
    SecondsCount,
    CountSession,
    CountUnviewedFree,
    CountUnviewedAds,
    IsLibraryParam,
    CountStars,
    AutoPlaySeconds,
    SettingsIconClickCount,
    IsInteractWithSlime,
    IsVibrationOn,
    CountCreatedSlimesInSession,
    CountCreatedSlimesAll,
    TestValue,
    VibrationEnabled,
    AnalyticsEnabled,
    IdBehaviour,
    Variant,
    WindowName,
    ButtonName,
    MaterialName,
    AvailabilityTypeParam,
    AccessTypeParam,
    MaterialNameParam,
    BehaviourId,
    VibrationState,
    StripTriggerId,
    LastActivatedTriggerId,
    CategoryName,
    StepName,
    ChosenSettingsIcon,
    CreationTabName,
    SoundName,
    CreationWindowName,
    IsUserAgreed,
    IsFromLocal,
    IsFromRemote,
    AdResult,
    AdTarget,
    IsCustomVideo,
};

}  // namespace Params
