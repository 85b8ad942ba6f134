/*
 * Checks how a saved slime's values are put on a slime copied from the sample, how deformer
 * settings travel through JSON, and how sound banks are looked up. The first test builds its own
 * small settings in memory and applies two looks in turn to one copy, then reads the sample and
 * the shared materials to see that neither was painted. The other two tests feed in unknown or
 * mistyped values and expect defaults.
 */
#include "content/settings/TriggerSettings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/settings/DeformerJson.h"
#include "content/settings/SlimeCreationSettings.h"
#include "content/sounds/SoundsLibrary.h"

using namespace Engine;

namespace {

SlimeCreationSettings SettingsWithOneMaterial() {
    auto slime = std::make_shared<TriggerInGameSeetingsUser>();
    slime->decorationPresetIds = {"sample"};
    SlimeCreationSettings settings;
    settings.backgroundMaterial = LazyAsset("backdrop", std::make_shared<Material>());
    settings.materials = {LazyAsset("glossy", std::make_shared<Material>())};
    settings.sampleTriggerSettings =
        LazyAsset("sample", std::make_shared<TriggerSettings>(TriggerSettings{.inGameSettings = slime}));
    return settings;
}

TEST(TriggerSettings, ASavedSlimeIsPaintedOntoCopiesAndLeavesTheSampleAlone) {
    SlimeCreationSettings settings = SettingsWithOneMaterial();
    // The copy is held for the whole test, because slime below is only a reference into it.
    const auto copy = settings.CopySample();
    auto& slime = *copy->InGameSettingsAs<TriggerInGameSettings3D>();
    const MeshDeformerSettings saved{{.force = 250}, true, {UP}};
    // No material is called "withdrawn", so GetMaterialOrFirst falls back to "glossy". Both calls
    // paint the same slime, so the second also shows that nothing of the first look is left.
    const auto wear = [&](Color color, float intensity) {
        slime.UpdateSettings3D(settings.GetMaterialOrFirst("withdrawn"), settings.GetBackgorundMaterial(), color,
                               intensity, saved, {"stars"}, {});
    };

    wear({1, 0.5f, 0, 1}, 1);
    EXPECT_NEAR(slime.slimeMaterial->GetColor("_EmissionColor").g, 0.5f, 1e-4f);
    // The colour goes into the emission; the base colour is white at alpha 0.33 whatever was
    // mixed.
    EXPECT_EQ(slime.slimeMaterial->GetColor(), Color(1, 1, 1, 0.33f));
    EXPECT_EQ(slime.backgroundMaterial->GetColor(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(slime.GetSlimeSettings()->meshDeformerSettings, saved.Copy());
    EXPECT_EQ(slime.decorationPresetIds, std::vector<std::string>{"stars"});

    wear(CLEAR, 0);
    EXPECT_EQ(slime.slimeMaterial->GetColor("_EmissionColor"), CLEAR);
    EXPECT_EQ(slime.backgroundMaterial->GetColor(), WHITE) << "a cleared colour is not black";

    const auto& sample = *settings.sampleTriggerSettings.Get()->InGameSettingsAs<TriggerInGameSettings3D>();
    EXPECT_EQ(sample.slimeSettings->meshDeformerSettings, MeshDeformerSettings());
    EXPECT_EQ(settings.materials[0].Get()->GetColor(), WHITE);
    EXPECT_EQ(settings.GetMaterialByName("withdrawn"), nullptr);
}

TEST(DeformerJson, RoundTripsAndKeepsDefaultsForWhatIsMissingOrMistyped) {
    const MeshDeformerSettings settings{{.forceOffset = 0.1f, .xSize = 30}, true, {{1, 2.5f, 3}}, {0, 0, 0}};
    const Json written = WriteDeformerSettings(settings);
    EXPECT_EQ(written.size(), 16u);
    // A float widened to double would be written as 0.10000000149011612, so the writer has to keep
    // the short form.
    EXPECT_EQ(written["forceOffset"].dump(), "0.1");
    EXPECT_EQ(ReadDeformerSettings(written), settings);

    for (const char* text : {"null", "[1]", R"({"force": "much", "triangles": null, "isShapeMemorySupported": 1})"}) {
        EXPECT_EQ(ReadDeformerSettings(Json::parse(text)), MeshDeformerSettings()) << text;
    }
    // 1e300 fits no int and a plain cast would be undefined, so the reader stops at the largest
    // int.
    EXPECT_EQ(ReadDeformerSettings(Json::parse(R"({"xSize": 1e300})")).xSize, std::numeric_limits<int>::max());
}

TEST(SoundsLibrary, WhatItDoesNotKnowFallsBackToTheDefaultBank) {
    const SoundItem wet{"wet", {{TriggerAudioType::Tap, "event:/wet/tap"}}};
    const SoundItem dry{"dry", {{TriggerAudioType::Up, "event:/dry/up"}}};
    const SoundsLibrary library{wet, {wet, dry}};
    EXPECT_EQ(library.GetAudioEventInfosByBankName("dry"), dry.audioInfos);
    // Names are matched with their case: "Dry" is not "dry" and gets the default bank's events.
    EXPECT_EQ(library.GetAudioEventInfosByBankName("Dry"), wet.audioInfos);
    // One known event path is enough, and the path alone decides: dry lists this event under Up,
    // yet it is found under Tap.
    EXPECT_EQ(library.GetBank({{TriggerAudioType::Tap, "event:/gone"}, {TriggerAudioType::Tap, "event:/dry/up"}}),
              "dry");
    EXPECT_EQ(library.GetBank({}), "wet");
}

}  // namespace
