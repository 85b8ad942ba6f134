/*
 * Runs the creation controller against the real catalogue, settings and host, and compares what
 * the toy shows. Begin starts a new slime, the tests change it through the controller, and Shown
 * runs the scene and gathers its look and feel into an Appearance. The central test saves a slime,
 * fetches it back through the catalogue and plays it on the same host, where it must look and feel
 * as its preview did. The others cover the limits of the feel values and what saving does to names
 * and statistics.
 */
#include "creation/SlimeCreationController.h"

#include <gmock/gmock.h>

#include "app/preferences/StatisticsManager.h"
#include "content/catalogue/DataCommutator.h"
#include "content/profile/PlayerProfileController.h"
#include "engine/render/MeshRenderer.h"
#include "play/slime/MeshDeformer.h"
#include "support/ToyTest.h"

using namespace Engine;
using namespace Velmora::Scripts::SlimeCreation;
using Velmora::Scripts::Decoration::SingleDecorationBase;
using Velmora::Scripts::PlayerProfile::PlayerProfileController;

namespace {

/// All that can be seen or felt of the slime on screen.
struct Appearance {
    std::vector<std::string> materials;
    std::vector<Color> colours;
    // Only the plain values; the rest of the deformer's settings is not compared.
    DeformerValues feel;
    size_t decorations;

    // Exact, without a tolerance: a saved float that came back rounded would count as a
    // difference.
    bool operator==(const Appearance&) const = default;
};

class SlimeCreationControllerTest : public ToyTest {
protected:
    SlimeCreationControllerTest() { Begin(); }

    void Begin() {
        creation.Initialize();
        // A copy, so that painting the slime does not touch the material that the settings share.
        // Where there are several, the last also differs from the first, which a lost name would
        // fall back to.
        creation.UpdateMaterial(std::make_shared<Material>(*settings.materials.back().Get()));
    }

    Appearance Shown() {
        // The scene takes up changes only as it runs, so it runs before anything is read.
        Frames();
        Appearance shown{.feel = Running<MeshDeformer>().at(0)->Settings(),
                         .decorations = Running<SingleDecorationBase>().size()};
        for (const MeshRenderer* renderer : Running<MeshRenderer>()) {
            if (renderer->Object().name == "Anchor") continue;
            shown.materials.push_back(renderer->material->name);
            // The sum brings base colour and emission into one value, so a change in either one
            // shows.
            shown.colours.push_back(renderer->material->GetColor() + renderer->material->GetColor("_EmissionColor"));
        }
        // Sorting keeps the order in which the renderers are found out of the comparison. Names
        // and colours are sorted apart, so the same index in both need not mean the same renderer.
        std::ranges::sort(shown.materials);
        std::ranges::sort(shown.colours, {}, [](Color colour) { return colour.a; });
        return shown;
    }

    // The newest slime is at the end of the list. Call it only after a save, since back() needs a
    // list that is not empty.
    static const DataCommutator::TriggerContainer& Saved() {
        return Services().Get<PlayerProfileController>().GetCreativeTriggersList().back();
    }

    DataCommutator& catalogue = Services().Get<DataCommutator>();
    SlimeCreationSettings& settings = Services().Get<SlimeCreationSettings>();
    // Declared last because it is built from the members above.
    SlimeCreationController creation{catalogue, Host(), Services().Get<SoundsLibrary>(), settings};
};

TEST_F(SlimeCreationControllerTest, FeelStepsAddUpWithinTheirRangesOnTheRunningSlime) {
    using enum SettingsName;
    const Ref<MeshDeformer> slime = Running<MeshDeformer>().back();
    const DeformerValues start = slime->Settings();
    // The steps are far larger than the ranges: damping and lerpDist stop at 1, springForce at 100
    // and forceOffset at 10. None changes nothing, whatever its amount.
    creation.UpdateTriggerParameters(
        {{Force, 900}, {Force, -50}, {Damping, -99}, {Spring, 500}, {LerpDistance, -5}, {ForceOffset, 20}, {None, 7}});
    Frames();
    DeformerValues expected = start;
    expected.force = 650;
    expected.damping = expected.lerpDist = 1;
    expected.springForce = 100;
    expected.forceOffset = 10;
    // Still the slime from before the update: it was changed as it ran, not replaced by a new one.
    ASSERT_TRUE(slime);
    EXPECT_EQ(DeformerValues(slime->Settings()), expected);
    // Clearing brings back the exact starting values, which could not be had by undoing steps that
    // were cut off at a limit.
    creation.ClearTriggerParameters();
    EXPECT_EQ(DeformerValues(slime->Settings()), start);
}

TEST_F(SlimeCreationControllerTest, ASavedSlimePlaysAsItsPreviewDid) {
    // Touches feel, colour, decoration and sound, so that the "cleared" recipe has something to
    // take back in each of them.
    const auto mix = [&] {
        creation.UpdateTriggerParameters({{SettingsName::Spring, 9}});
        creation.UpdateColorSettings(Rgb(0x3366FF), 0.2f);
        creation.AddDecoration({"stars", "beads"});
        creation.UpdateSound("slime_wet");
    };
    const std::pair<const char*, std::function<void()>> recipes[] = {
        {"mixed", mix}, {"untouched", [] {}}, {"cleared", [&] {
                                                   mix();
                                                   creation.ClearTriggerParameters();
                                                   creation.ClearColor();
                                                   creation.ClearDecoration();
                                                   creation.ClearAudio();
                                               }}};
    std::vector<Appearance> previews;
    for (const auto& [what, make] : recipes) {
        // Without a new start the decorations and colours of one recipe would run on into the
        // next.
        Begin();
        make();
        previews.push_back(Shown());
        ASSERT_TRUE(creation.SaveNewTrigger());
        const auto played = catalogue.GetUsersTriggerSettings(Saved().Id);
        Host().SetNewTrigger(*played, false);
        EXPECT_TRUE(Shown() == previews.back()) << what;
        // Sound is no part of Appearance, so it is checked here. The right side compares pointers,
        // which works because both come from the recipes array.
        EXPECT_EQ(played->soundBank == "slime_wet", what == recipes[0].first);
    }
    // Guards the comparison itself: if Appearance missed what mix changes, the checks above would
    // prove nothing.
    EXPECT_FALSE(previews[0] == previews[1]);
    EXPECT_TRUE(previews[1] == previews[2]);
    EXPECT_EQ(Saved().Color, CLEAR);
}

TEST_F(SlimeCreationControllerTest, SavingNamesCountsAndActivatesTheSlime) {
    // Two entries put in beforehand, so that the check for an empty list below shows that saving
    // clears it.
    StatisticsManager::AvailableTriggerIds.resize(2);
    EXPECT_EQ(creation.ClearTriggerName(), "Slime #1");
    // An empty name is not saved as it is; the numbered default takes its place.
    creation.UpdatePlayerName("");
    ASSERT_TRUE(creation.SaveNewTrigger());
    EXPECT_EQ(Saved().Name, "Slime #1");
    // The whole id has to match, so it ends with the second hyphen, as in "0a1b2c3d-4e5f-".
    EXPECT_THAT(Saved().Id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-"));
    EXPECT_EQ(Saved().BuilderVersion, 2);
    EXPECT_EQ(StatisticsManager::ActiveTriggerId, Saved().Id);
    EXPECT_TRUE(StatisticsManager::AvailableTriggerIds.empty());
    EXPECT_EQ(StatisticsManager::CountCreatedSlimesAll(), 1);
    EXPECT_EQ(creation.ClearTriggerName(), "Slime #2");
}

}  // namespace
