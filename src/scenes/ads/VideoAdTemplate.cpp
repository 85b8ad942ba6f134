/*
 * Builds the in-house rewarded video: a player, an end banner and a warning about quitting,
 * stacked on a canvas of their own. `VideoAdTemplate` puts them together and hands each to the
 * controller that shows it. The window and its two later layers start inactive, while the player
 * is left active inside the window and so appears with it.
 */
#include "scenes/ads/VideoAdTemplate.h"

#include "engine/video/VideoPlayer.h"
#include "scenes/ads/LazyTile.h"
#include "screens/ads/video/CountdownController.h"
#include "services/analytics/AnalyticsTable.h"

using namespace Engine;
using namespace Theme;
using namespace Tessavo::Ads;

namespace Velmora {
namespace {

constexpr float CAMERA_DEPTH = GUI_CAMERA_DEPTH * 2;
// The size of the texture that the video is drawn into, upright at 9 to 16; the tile that shows it
// stretches to fill the window.
constexpr glm::ivec2 PICTURE_SIZE{360, 640};
constexpr float RING_INSET = 8;
constexpr float RING_WIDTH = 8;
constexpr float END_CARD_BOTTOM = 120;

// Ends by switching the object off, so what is built below it afterwards sleeps until the window
// is shown. Call it before adding the content: `EndBanner` relies on this for its `LazyTile`.
template <class Window>
Window& AddWindow(SceneObject& object, WindowKeys events) {
    auto& window = object.Add<Window>();
    window.showWindowEvent = AnalyticsTable::Event(events.show);
    window.hideWindowEvent = AnalyticsTable::Event(events.hide);
    object.SetActive(false);
    return window;
}

Node<Button> CloseButton(SceneObject& parent, std::string name) {
    return IconButton(parent, std::move(name), Icon::Close).Top(HEADER_TOP_OVER_TOY).Right(MARGIN);
}

CountdownController& Countdown(SceneObject& parent) {
    auto disc = Panel(parent, "Countdown", GLASS).Size(TOUCH_SIZE).Top(HEADER_TOP_OVER_TOY).Left(MARGIN);
    auto& countdown = disc.Add<CountdownController>();
    // The inset counts on both sides, so the ring is 16 smaller than the disc.
    countdown.targetImage = Ring(disc, "Ring", TOUCH_SIZE - 2 * RING_INSET, RING_WIDTH);
    countdown.targetImage->SetFillMethod(Image::FillMethod::Radial);
    countdown.label = Label(disc, "SecondsLeft", LABEL).Tint(WHITE);
    return countdown;
}

Toggle& MuteToggle(SceneObject& parent) {
    auto disc = Panel(parent, "MuteToggle", GLASS).Size(TOUCH_SIZE).Blocking();
    // Starts one gutter to the right of the countdown, which takes up `TOUCH_SIZE` from the same
    // margin.
    disc.Top(HEADER_TOP_OVER_TOY).Left(MARGIN + TOUCH_SIZE + GUTTER);
    auto& toggle = disc.Add<Toggle>();
    // Switched on means muted, hence the crossed-out sound as the mark for on.
    toggle.onMark = Glyph(disc, "Muted", Icon::SoundOff);
    toggle.offMark = Glyph(disc, "Sounding", Icon::Sound);
    return toggle;
}

VideoPlayerController& PlayerWindow(SceneObject& parent) {
    auto window = Box(parent, "Player").Fill();
    auto& controller = window.Add<VideoPlayerController>();
    controller.player = window.Add<VideoPlayer>();
    // The texture must exist before the tile below, whose sprite is made from it.
    controller.player->targetTexture = std::make_shared<RenderTexture>(PICTURE_SIZE.x, PICTURE_SIZE.y);
    Tile(window, "Video", Sprite::Of(controller.player->targetTexture)).Fill().Round(0);

    controller.countdownController = Countdown(window);
    controller.audioToggle = MuteToggle(window);
    controller.closeButton = CloseButton(window, "CloseVideoButton");
    auto mark = Row(window, "AdMark").On(GLASS).Padding(TILE_GAP, GUTTER).Bottom(MARGIN).Left(MARGIN);
    Label(mark, "Label", NAME, "VideoAd/mark").Tint(WHITE);
    return controller;
}

// Going on with the video is the main button, and quitting the secondary one.
CloseVideoWarning& QuitWarning(SceneObject& parent) {
    auto window = Box(parent, "QuitWarning").Fill();
    auto& warning = AddWindow<CloseVideoWarning>(window, {Events::VideoAdWarningShow, Events::VideoAdWarningHide});
    Scrim(window);
    auto card = Dialog(window);
    DialogHead(card, Icon::Gift, "VideoAd/quit_title", "VideoAd/quit_message");
    warning.continueVideoButton = DialogButton(card, "ContinueVideoButton", "VideoAd/continue");
    warning.closeVideoButton = TextButton(card, "QuitVideoButton", "VideoAd/quit", SECONDARY_BUTTON);
    return warning;
}

BaseAdsGUIWindow& EndBanner(SceneObject& parent, RewardedVideo& video) {
    auto window = Box(parent, "EndBanner").Fill();
    auto& banner = AddWindow<BaseAdsGUIWindow>(window, {Events::VideoAdBannerShow, Events::VideoAdBannerHide});
    LazyTile(window, "Picture", "ad_end_banner").Fill().Round(0);
    banner.closeButton = CloseButton(window, "CloseBannerButton");

    auto card = Dialog(window).Bottom(END_CARD_BOTTOM);
    Paragraph(card, "Title", HEADLINE, "Partner/mirrowen");
    Paragraph(card, "Message", BODY, "Partner/mirrowen_caption");
    Gap(card, GUTTER);
    // The link button lies on the banner but is given to `video`, which is why this function takes
    // both.
    video.linkButtons = {DialogButton(card, "GetAppButton", "Partner/get")};
    return banner;
}

}  // namespace

CustomAdsController& VideoAdTemplate(SceneObject& parent) {
    SceneObject& root = parent.CreateChild("CustomAds");
    SceneObject& window = root.CreateChild("RewardedVideo");
    auto& video = AddWindow<RewardedVideo>(window, {Events::VideoAdShow, Events::VideoAdHide});

    auto canvas = GuiCanvas(window, "VideoAdCanvas", CAMERA_DEPTH);
    // Fills the canvas behind the ad, so that touches don't reach the scene below.
    Box(canvas, "TouchBlocker").Fill().Blocking();
    auto content = Shape(canvas, "VideoAd", INK).Fill();
    video.contentRoot = content;
    video.playerController = PlayerWindow(content);
    video.fullscreenBanner = EndBanner(content, video);
    // Needs the player controller set two lines earlier. Being built last, the warning also lies
    // over the player and the end banner.
    video.playerController->warning = QuitWarning(content);

    // The controller goes on the root, which stays active, because the window below it is already
    // switched off.
    auto& controller = root.Add<CustomAdsController>();
    controller.rewardedVideo = video;
    return controller;
}

}  // namespace Velmora
