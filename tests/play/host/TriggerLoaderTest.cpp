/*
 * Switches the host between toys and checks what is built, kept and taken away. References to
 * objects of an earlier toy show whether it was rebuilt, and lists of running objects show whether
 * anything was left behind or doubled. Cameras, lights, colliders and reported errors are checked
 * along with the toys that need them.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "play/balls/PhysicObjectController.h"
#include "play/host/TriggerClearable.h"
#include "play/slime/BackgroundForTransparentTriggers.h"
#include "play/slime/MeshDeformer.h"
#include "support/ToyTest.h"

using namespace Engine;
using Velmora::Scripts::Decoration::SingleDecorationBase;

namespace {

using TriggerLoaderTest = ToyTest;

TEST_F(TriggerLoaderTest, TheShownTriggerIsOnlyRebuiltByForceOrAfterAnother) {
    const auto wrap = Settings("bubble_wrap"), slime = Settings("pink_slime");
    Show(wrap);
    // The reference turns false once its object is destroyed. It survives showing the same toy
    // again but not the forced change below.
    const Ref<TriggerClearable> effect = Running<TriggerClearable>().at(0);
    Show(wrap);
    EXPECT_TRUE(effect);
    Host().SetNewTrigger(wrap, true);
    Frames();
    EXPECT_FALSE(effect);
    EXPECT_EQ(Running<TriggerClearable>().size(), 1u);
    EXPECT_EQ(&Host().CurrentCamera(), Host().camera2D.Get());

    Show(slime);
    const Ref<MeshDeformer> deformer = Running<MeshDeformer>().at(0);
    // The bubble wrap listened to this event, so it must have let go when the slime replaced it.
    EXPECT_FALSE(TriggerClearable::ResetEffect.HasListeners());
    EXPECT_THAT(Running<Camera>(), testing::ElementsAre(&Host().CurrentCamera()));
    EXPECT_EQ(Host().lastActivatedTriggerId->Value, "pink_slime");
    Show("wood");
    EXPECT_TRUE(Running<MeshDeformer>().empty());
    Show(slime);
    // Points to the slime of the first showing. Coming back after another toy builds a new one.
    EXPECT_FALSE(deformer);

    // True has to come first: it takes the running slime away, and false brings one back.
    for (const bool previewing : {true, false}) {
        TriggerLoaderBase::OnTriggerPreviewChangeActivity.Raise(previewing);
        EXPECT_EQ(Running<MeshDeformer>().empty(), previewing);
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(TriggerLoaderTest, EachSlimeBringsItsOwnBallsDecorationsAndBackdropAndTakesThemAway) {
    const struct {
        const char* id;
        bool hasBalls, hasDecorations;
    } slimes[] = {{"silk_and_pearls", true, false},
                  {"strawberry", false, true},
                  {"pink_slime", false, false},
                  {"winter", false, true}};
    for (const auto& [id, hasBalls, hasDecorations] : slimes) {
        SCOPED_TRACE(id);
        Show(id);
        EXPECT_EQ(!Running<PhysicObjectController>().empty(), hasBalls);
        // The balls bring five box colliders, a perspective camera and soft shadows. A slime
        // without balls must have none of these, even right after one that had them.
        EXPECT_EQ(Running<BoxCollider>().size(), hasBalls ? 5u : 0u);
        EXPECT_EQ(Host().CurrentCamera().orthographic, !hasBalls);
        EXPECT_EQ(Light::Main()->shadows == LightShadows::Soft, hasBalls);
        if (hasBalls) continue;
        EXPECT_EQ(!Running<SingleDecorationBase>().empty(), hasDecorations);
        EXPECT_EQ(Running<BackgroundForTransparentTriggers>().size(), hasDecorations ? 1u : 0u);
    }
}

TEST_F(TriggerLoaderTest, AMissingEffectOrBallPresetIsReportedAndTheToyStillShows) {
    TriggerSettings toy = Settings("pink_slime");
    // Toy settings refer to their in-game part by pointer, so the changes are made on a copy and
    // do not reach other holders.
    auto slime = std::make_shared<TriggerInGameSettings3D>(*toy.InGameSettingsAs<TriggerInGameSettings3D>());
    slime->effectType = EffectsData::EffectsType::PromoPopup;
    slime->physicsObjectPresetIds = {"cannonballs", "pearls"};
    toy.inGameSettings = slime;
    Show(toy);
    // The order counts: the ball preset is reported before the effect. The unknown preset must not
    // stop the next one, so the pearls still appear.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("cannonballs"), "Not set link for effect prefab "));
    EXPECT_FALSE(Running<PhysicObjectController>().empty());
}

}  // namespace
