/*
 * Binds small voices in the app's container and in the scene's, then asks the scene for a Choir
 * whose song spells out which voices reached it and in what order. The second test asks for things
 * that cannot be made and matches the message the process dies with.
 */
#include "support/EngineTest.h"

using namespace Engine;

namespace {

struct IVoice {
    virtual ~IVoice() = default;
    virtual std::string Say() const = 0;
};

template <char LETTER>
struct Voice final : Tracked, IVoice {
    // Each LETTER has its own counter. Nothing here resets it, so the exact counts below hold
    // while no other test in the process makes these voices.
    static inline int made = 0;
    Voice() { ++made; }
    std::string Say() const override { return {LETTER}; }
};

struct Choir {
    Choir(Voice<'a'>& lead, Voice<'z'>* guest, std::vector<IVoice*> all) : song(lead.Say() + (guest ? "z" : "-")) {
        for (const IVoice* voice : all) song += voice->Say();
    }
    std::string song;
};

struct Hen;
struct Egg {
    explicit Egg(Hen&) {}
};
struct Hen {
    explicit Hen(Egg&) {}
};

using ContainerTest = EngineTest;

}  // namespace

TEST_F(ContainerTest, SuppliesSingleInstancesOptionalsAndListsFromTheSceneAndThenTheApp) {
    Scenes::AppRoot().Context().Bind<Voice<'a'>>().As<IVoice>();
    LoadScene([](SceneObject&, Container& container) {
        container.Bind<Choir, Voice<'a'>, Voice<'z'>*, std::vector<IVoice*>>();
        container.Bind<Voice<'b'>>().As<IVoice>().Eager();
        container.Bind<Voice<'c'>>().As<IVoice>().WithId("third");
    });
    EXPECT_EQ(Voice<'b'>::made, 1);
    EXPECT_EQ(Voice<'c'>::made, 0);

    Container& scene = Root().Context();
    // "a" is the lead; "-" is the guest, which is bound nowhere and so comes as null; "bca" is the
    // list, the scene's own voices in the order they were bound and then the app's.
    EXPECT_EQ(scene.Get<Choir>().song, "a-bca");
    EXPECT_EQ(Voice<'a'>::made, 1);
    EXPECT_EQ(scene.Get<IVoice>("third").Say(), "c");
    // Voice<'c'> is bound under an id, so a search without the id does not find it.
    EXPECT_EQ(scene.Find<Voice<'c'>>(), nullptr);
    EXPECT_EQ(Scenes::AppRoot().Context().Find<Choir>(), nullptr);
}

TEST_F(ContainerTest, NamesAMissingBindingAndARingOfNeeds) {
    Container& scene = Root().Context();
    EXPECT_DEATH(scene.Get<Choir>(), "Nothing is bound as .*Choir");
    // Binding builds nothing, so the ring shows at Get: Hen needs Egg, which needs Hen again.
    scene.Bind<Hen, Egg>();
    scene.Bind<Egg, Hen>();
    EXPECT_DEATH(scene.Get<Hen>(), "ring of needs .*Hen");
}
