/*
 * Takes each toy in the catalogue through what a user needs of it: a title, an icon, a sound bank,
 * a scene that opens and a swipe that can be heard. The catalogue, texts and icons are loaded
 * once, then a single loop shows the toys one after another in the same running app. Sounds and
 * errors would therefore carry over from toy to toy, so they are cleared between them.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/bundles/FmodBundles.h"
#include "content/bundles/IconsLoader.h"
#include "content/catalogue/TriggerNames.h"
#include "content/catalogue/TriggersDataConfig.h"
#include "content/config/ConfigReader.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/Audio.h"
#include "engine/input/SyntheticInput.h"
#include "engine/text/Localization.h"
#include "services/localization/LocalizationSync.h"
#include "support/SoundRecording.h"
#include "support/ToyTest.h"

using namespace Engine;

namespace {

class EveryToyTest : public ToyTest {
protected:
    /// The mixer is given a remote bank directly, as a download would end by doing.
    static void FetchBank(const std::string& name) {
        if (Services().Get<FmodBundles>().IsBankBundleExist(name)) return;
        const auto bundle = OpenBundle(name);
        // A failed assertion leaves this helper but not the test, which goes on with the toy and
        // reports it further.
        ASSERT_TRUE(bundle) << name;
        EXPECT_TRUE(Audio::LoadBank(bundle->Load<TextAsset>(name)->bytes));
    }

    float LoudnessOfASwipe() {
        // The previous toy may still be ringing, which would pass for the sound of this one. The
        // wait is bounded so that a sound without an end fails the test instead of hanging it.
        for (int frame = 0; frame < 600 && Audio::VoiceCount() > 0; ++frame) Frames();
        EXPECT_EQ(Audio::VoiceCount(), 0) << "the last toy still sounds";
        SoundRecording sound;
        SyntheticInput::FingerDown(0, {150, 400});
        Slide(0, {150, 400}, {400, 560}, 60);
        SyntheticInput::FingerUp(0, {400, 560});
        Frames();
        return sound.Rms();
    }
};

TEST_F(EveryToyTest, IsListedTitledIconedLoadableAndAudible) {
    const auto catalogue =
        Services().Get<Tessavo::ApplicationUtils::ConfigReader>().GetConfigFromDefault<TriggersDataConfig>(
            TriggersDataConfig::FILE_NAME);
    ASSERT_TRUE(catalogue);
    // The result is dropped; the service is asked for here so that it exists before the titles are
    // translated.
    Services().Get<Brenquil::Localization::LocalizationSync>();
    auto& icons = Services().Get<Velmora::Scripts::Triggers::IconsLoader>();
    while (!icons.IsReady() && errors.empty()) Frames();

    std::set<std::string> ids, titles;
    for (const TriggerSettingsDTO& record : catalogue->triggerSettings) {
        SCOPED_TRACE(record.Id);
        ids.insert(record.Id);
        const std::string title(Localization::Translate("TriggersTitle/" + record.Id));
        // An empty title fails before it is inserted. The insertion itself fails when another toy
        // already has the title, so titles must be unique.
        EXPECT_TRUE(!title.empty() && titles.insert(title).second) << title;
        EXPECT_TRUE(icons.GetSpriteByName(record.Id));

        FetchBank(record.BankName);
        Show(record.Id);
        EXPECT_GT(LoudnessOfASwipe(), 0.005f);
        // Taking the errors out leaves the list empty, so a message is charged to the toy that
        // caused it.
        EXPECT_THAT(std::exchange(errors, {}), testing::IsEmpty());
    }
    // The loop above starts from the catalogue, so a named toy that the catalogue lacks is found
    // only here.
    for (const auto& constant : Velmora::Settings::TriggerNames::FIELDS)
        EXPECT_TRUE(ids.contains(std::string(constant.value))) << constant.name;
    for (const char* mark : {"border", "ads", "facebook", "bundle"}) EXPECT_TRUE(icons.GetSpriteByName(mark)) << mark;
}

}  // namespace
