/*
 * Checks that vibration is switched off as a whole when the device lacks a pattern, and that the
 * button switches it and reports the new state. A recording motor is placed in the device.
 * EnterScene builds the engine and the button and then plays one pattern, so a test has to set up
 * the motor before calling it.
 */
#include "app/preferences/StatisticsManager.h"
#include "platform/device/Device.h"
#include "services/analytics/AnalyticsTable.h"
#include "services/haptics/TapticEngine.h"
#include "services/haptics/VibroButtonController.h"
#include "support/EngineTest.h"
#include "theme/Kit.h"

using namespace Engine;
using Brenquil::VibrationPlugin::VibrationType;
using Brenquil::VibrationPlugin::DI::TapticEngine;

namespace {

struct Motor final : Platform::IVibration {
    // While `lacking` is None, every real pattern is available.
    bool IsAvailable(Type type) const override { return type != lacking; }
    void Play(Type type) override { played.push_back(type); }

    Type lacking = Type::None;
    std::vector<Type> played;
};

class Haptics : public EngineTest {
protected:
    // Shares the motor with the device, so the test can read what was played and change `lacking`
    // later.
    Haptics() { device.vibration = motor; }

    void EnterScene() {
        LoadScene([this](SceneObject& root, Container& container) {
            container.Bind<TapticEngine, Platform::Device>();
            auto button = Theme::IconButton(Theme::GuiCanvas(root), "Vibration", Theme::Icon::Vibration);
            control = button.Add<VibroButtonController>();
            control->switchVibroButton = button;
            control->switchVibroButtonImage = Theme::GlyphOf(button);
            control->onVibroSprite = Theme::IconSprite(Theme::Icon::Check);
            control->vibrationSwitchButtonClickEvent = AnalyticsTable::Event(Events::VibrationSwitch);
            control->vibrationStateEventParam = AnalyticsTable::StringParam(Params::VibrationState);
        });
        // Goes through the scene's engine rather than straight to the motor, so `played` shows
        // whether the engine let the pattern through.
        Root().Context().Get<TapticEngine>().PlayVibration(VibrationType::Pop);
    }

    std::shared_ptr<Motor> motor = std::make_shared<Motor>();
    Ref<VibroButtonController> control;
};

TEST_F(Haptics, AreOffAltogetherOnADeviceThatLacksAnyPattern) {
    // Selection is missing but Pop is what gets played: one gap silences the other patterns too,
    // and hides the button.
    motor->lacking = VibrationType::Selection;
    EnterScene();
    EXPECT_THAT(motor->played, testing::IsEmpty());
    EXPECT_FALSE(control->Object().ActiveSelf());
}

TEST_F(Haptics, PlayAndCanBeSwitchedOnADeviceThatHasThemAll) {
    EnterScene();
    EXPECT_THAT(motor->played, testing::ElementsAre(VibrationType::Pop));
    // Raises the click directly, with no tap. The stored setting, the event's parameter and the
    // button's picture must then agree.
    control->switchVibroButton->onClick.Raise();
    EXPECT_TRUE(StatisticsManager::IsTapticEnabled());
    EXPECT_EQ(control->vibrationStateEventParam->Value, "on");
    EXPECT_EQ(control->switchVibroButtonImage->GetSprite(), control->onVibroSprite);
}

}  // namespace
