/*
 * Lists which parameters each event carries. Each Define appends one event to the registry, and
 * its braces take parameter objects that exist already or make them at their first mention.
 * Registry runs the list once, on first use, and keeps the result for the run. Check then compares
 * it with the declared keys, so a key left out or a row repeated is reported. The order of the
 * rows is the order in which AllEvents returns the events.
 */
#include "services/analytics/AnalyticsTable.h"

// One row per line, each also listed in docs/analytics.md. A parameter that no event carries stands on a line alone.
// clang-format off
void AnalyticsTable::DefineAll() {
    // Start-up and consent
    Define(Events::FinishInitModules, {Params::SecondsCount});
    // The braces convert each key to an AnyParamKey, which keeps its kind, so Define can take int,
    // float and text keys in one list.
    Define(Events::ChooseOnboardingScene, {Params::IdBehaviour});
    // A row without braces gives an event with no parameters. It still has to be here, or Check
    // counts 0 rows for the key.
    Define(Events::PrivacyNoticeShow);
    Define(Events::PrivacyNoticeHide);
    Define(Events::DeepLinkVariant, {Params::Variant});

    // Onboarding
    Define(Events::OnboardingPageShow, {Params::WindowName});
    Define(Events::OnboardingPageHide, {Params::WindowName});
    Define(Events::OnboardingButtonClick, {Params::WindowName, Params::ButtonName});
    Define(Events::OnboardingNext, {Params::WindowName});

    // Choosing a toy
    Define(Events::StartSession, {Params::CountSession, Params::CountUnviewedFree, Params::CountUnviewedAds});
    Define(Events::ClickMaterial, {Params::MaterialName, Params::AvailabilityTypeParam, Params::AccessTypeParam, Params::IsLibraryParam});
    // CountUnviewedFree and CountUnviewedAds were made by the StartSession row and IsLibraryParam
    // by the ClickMaterial row, so this event gets those same objects; only MaterialNameParam is
    // new here.
    Define(Events::ActivateMaterialEvent, {Params::MaterialNameParam, Params::IsLibraryParam, Params::CountUnviewedFree, Params::CountUnviewedAds});
    Define(Events::PhotoTriggerSelect);

    // Windows, home and settings
    Define(Events::SettingsShow);
    Define(Events::SettingsHide);
    Define(Events::SettingsBack);
    Define(Events::VibrationSetting, {Params::VibrationEnabled});
    Define(Events::AnalyticsSetting, {Params::AnalyticsEnabled});
    Define(Events::HomeAnimationVariant, {Params::BehaviourId});
    Define(Events::GalleryAccessShow);
    Define(Events::GalleryAccessHide);
    Define(Events::VibrationSwitch, {Params::VibrationState});

    // Play
    Define(Events::PlayScreenShow, {Params::StripTriggerId});
    Define(Events::PlayScreenHide, {Params::StripTriggerId});
    // Makes LastActivatedTriggerId, which FullScreenHide and AutoPlayBegin then reuse. Moving rows
    // changes which one makes the parameter, not which events share it.
    Define(Events::FullScreenShow, {Params::LastActivatedTriggerId});
    Define(Events::FullScreenHide, {Params::LastActivatedTriggerId});
    Define(Events::LibraryShow);
    Define(Events::LibraryHide);
    Define(Events::LibraryButtonClick, {Params::CategoryName});
    Define(Events::LibraryCategoryClick, {Params::CategoryName});
    Define(Events::FingerHintShow);
    Define(Events::FingerHintHide);
    Define(Events::WhisperAlertShow);
    Define(Events::WhisperAlertHide);
    Define(Events::RateAppShow);
    Define(Events::RateAppHide);
    // One CountStars object serves this row and the two below.
    Define(Events::RateAppStar, {Params::CountStars});
    Define(Events::RateAppCancel, {Params::CountStars});
    Define(Events::RateAppAnswer, {Params::CountStars});
    Define(Events::AutoPlayBegin, {Params::LastActivatedTriggerId});
    Define(Events::AutoPlayEnd, {Params::AutoPlaySeconds});

    // Creation
    Define(Events::CreationStepStart, {Params::StepName});
    // The order in the braces is the order in which the event receives its parameters. StepName
    // comes from the CreationStepStart row, and the other three are made here.
    Define(Events::ClickSlimeCreationNext, {Params::StepName, Params::SettingsIconClickCount, Params::ChosenSettingsIcon, Params::IsInteractWithSlime});
    Define(Events::CreationTabClick, {Params::CreationTabName});
    Define(Events::CreationMaterialShow);
    Define(Events::CreationMaterialHide);
    Define(Events::CreationFeelShow);
    Define(Events::CreationFeelHide);
    Define(Events::CreationColourShow);
    Define(Events::CreationColourHide);
    Define(Events::CreationDecorShow);
    Define(Events::CreationDecorHide);
    Define(Events::CreationSoundShow);
    Define(Events::CreationSoundHide);
    Define(Events::CreationNameShow);
    Define(Events::CreationNameHide);
    Define(Events::CreationSoundListShow);
    Define(Events::CreationSoundListHide);
    Define(Events::CreationSoundClick, {Params::SoundName});
    Define(Events::CreationVibrationSwitch, {Params::IsVibrationOn});
    Define(Events::CreationExitShow, {Params::CreationWindowName});
    Define(Events::CreationExitHide, {Params::CreationWindowName});
    Define(Events::CreationEnd, {Params::CountCreatedSlimesInSession, Params::CountCreatedSlimesAll});

    // Sharing, invitations and the photo slime
    Define(Events::ShareScreenShow);
    Define(Events::ShareScreenHide);
    Define(Events::ShareAppShare);
    Define(Events::ShareAppClose);
    Define(Events::InviteShow);
    Define(Events::InviteHide);
    Define(Events::InviteAccept);
    Define(Events::InviteClose);
    Define(Events::InviteAccessShow);
    Define(Events::InviteAccessHide);
    Define(Events::InviteAccessAsk);
    Define(Events::InviteAccessClose);
    Define(Events::InviteContactsShow);
    Define(Events::InviteContactsHide);
    Define(Events::InviteSend);
    Define(Events::InviteContactsClose);
    Define(Events::ContactsAccessShow);
    Define(Events::ContactsAccessHide);

    // Notifications
    Define(Events::NotificationPermissionResult, {Params::IsUserAgreed});
    Define(Events::LaunchFromNotification, {Params::IsFromLocal, Params::IsFromRemote});

    // Ads and cross-promotion
    Define(Events::RewardedVideo, {Params::AdResult, Params::AdTarget, Params::IsCustomVideo});
    // From here to the last promotion row the events carry nothing, so their names alone tell them
    // apart.
    Define(Events::AdOfferShow);
    Define(Events::VideoAdShow);
    Define(Events::VideoAdHide);
    Define(Events::VideoAdWarningShow);
    Define(Events::VideoAdWarningHide);
    Define(Events::VideoAdBannerShow);
    Define(Events::VideoAdBannerHide);
    Define(Events::PromoPopupShow);
    Define(Events::PromoPopupHide);
    Define(Events::PromoPopupGo);
    Define(Events::PromoPopupSkip);
    Define(Events::PromoBannerShow);
    Define(Events::PromoBannerHide);
    Define(Events::PromoLinkShow);
    Define(Events::PromoLinkHide);

    // Developer tools
    Define(Events::TestEvent, {Params::TestValue});
}
// clang-format on
