/*
 * Follows bundles from the network folder to the code that asks for them: opening, answering,
 * closing after a delay, version checks, and sound banks passed on to the mixer. The fixture
 * writes one good and one broken bundle, starts the app and hands the manager a list of versions.
 * Requests are answered later through callbacks, so a test asks first, then lets frames or time
 * pass, and then looks at the collected answers. The sound bank tests also load a scene in which
 * FmodBundles is bound to the manager.
 */
#include "content/bundles/BundlesManager.h"

#include <fmt/core.h>

#include <thread>

#include "app/preferences/AppPlayerPrefs.h"
#include "content/bundles/FmodBundles.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/Audio.h"
#include "engine/core/Worker.h"
#include "support/AppTest.h"
#include "support/TestBundle.h"
#include "support/ToneBank.h"

using namespace Engine;
using namespace testing;
using Tessavo::BundlesSystem::BundlesConfig;
using Tessavo::BundlesSystem::BundlesManager;

namespace {

class Bundles : public AppTest {
protected:
    Bundles() {
        data.Write("network/toy.vidnet3d",
                   TestBundle(R"({"note": {"type": "TextAsset", "file": "n"}})", {{"n", "hello"}}));
        data.Write("network/broken.vidnet3d", "PK, but no more than that");
        Start();
        Settle();
        // Toy is listed with a capital although its file and most requests are in lower case, so
        // names must match in any case. The path with dots is listed too, so its refusal cannot be
        // put down to a missing entry.
        Manager().Initialize(BundlesConfig{{{"Toy", 5, false}, {"broken", 2, false}, {"../network/toy", 0, false}}});
    }

    static BundlesManager& Manager() { return Get<BundlesManager>(); }

    void Ask(const std::string& object, const std::string& bundle, bool needUnload = true) {
        const auto keep = [this](std::shared_ptr<TextAsset> asset) {
            // A null answer is kept as a word, so the list shows how many answers came as well as
            // what they were.
            answers.push_back(asset ? asset->bytes : "null");
        };
        Manager().LoadObjectFromPath<TextAsset>(object, bundle, {this, keep}, needUnload);
    }

    std::vector<std::string> answers;
};

TEST_F(Bundles, AnswerEveryLivingRequestThatComesWhileTheyOpen) {
    {
        // Destroyed at the end of this block, while its request is still waiting. Its callback
        // must then be skipped, or the test fails.
        const Tracked goneBeforeTheAnswer;
        Manager().LoadObjectFromPath<TextAsset>("note", "toy", {&goneBeforeTheAnswer, [](auto) { FAIL(); }});
    }
    // Both requests come before any frame has passed, so they find the bundle still being opened,
    // and each must have its own answer.
    Ask("note", "toy");
    Ask("note", "TOY");
    Settle();
    EXPECT_THAT(answers, ElementsAre("hello", "hello"));
}

TEST_F(Bundles, AnswerInTheFrameAfterTheyOpenWithTheObjectDecodedOnTheSameTrip) {
    // Waits for the worker threads without running frames, then runs exactly one. An object
    // decoded on a second trip, after its bundle had opened, would miss that frame.
    const auto frameAfterTheLoadingThreads = [this] {
        while (Worker::AnyBusy()) std::this_thread::yield();
        Frames(1);
    };
    for (const char* bundle : {"toy", "broken"}) Ask("note", bundle);
    frameAfterTheLoadingThreads();
    // The two bundles load side by side, so their answers may come in either order.
    EXPECT_THAT(answers, UnorderedElementsAre("hello", "null"));
    Ask("note", "toy");  // Open by now, so only its object is read.
    frameAfterTheLoadingThreads();
    EXPECT_THAT(answers, SizeIs(3));
    EXPECT_EQ(answers.back(), "hello");
}

TEST_F(Bundles, AnswerNullForWhatIsMissingBrokenOrOutOfBounds) {
    // Five requests here and one below make the six answers. The repeated broken bundle shows that
    // a second request for it is answered as well.
    for (const char* bundle : {"missing", "broken", "broken", "../network/toy", ""}) Ask("note", bundle);
    // The bundle is good and only the object is missing, so the answer is null while the bundle
    // itself stays loaded.
    Ask("other", "toy");
    Settle();
    EXPECT_THAT(answers, AllOf(SizeIs(6), Each("null")));
    EXPECT_FALSE(Manager().IsLoadedBundle("broken"));
    EXPECT_TRUE(Manager().IsLoadedBundle("toy"));
}

TEST_F(Bundles, CloseTwoSecondsAfterBeingLetGoUnlessWantedAgain) {
    Ask("note", "toy");
    Settle();
    Manager().UnLoadResourcesFromBundle("toy");
    // Just short of the two seconds. The new request must call off the closing, so the bundle is
    // still open 3 s later.
    Wait(1.9f);
    Ask("note", "toy");
    Wait(3);
    EXPECT_TRUE(Manager().IsLoadedBundle("toy"));

    Manager().UnLoadResourcesFromBundle("Toy");
    Wait(2.1f);
    EXPECT_FALSE(Manager().IsLoadedBundle("toy"));

    // Opened with needUnload false, the bundle must outlast all three ways of letting it go.
    Ask("note", "toy", false);
    Settle();
    Manager().UnLoadResourcesFromBundle("toy");
    Manager().UnloadBundle("toy");
    Manager().UnloadUnUsed("toy", "note");
    Wait(3);
    EXPECT_TRUE(Manager().IsLoadedBundle("toy")) << "it was opened to stay";
}

TEST_F(Bundles, CountAsPresentOnlyAtTheListedVersion) {
    // A bundle without a listed version has nothing to be compared with and counts as present.
    EXPECT_TRUE(Manager().IsBundleExistAndValid("unlisted"));
    EXPECT_FALSE(Manager().IsBundleExistAndValid("toy"));
    // The stored number is the version of the downloaded copy. Toy is listed at 5, so it counts as
    // present once 5 is stored here.
    Tessavo::ApplicationUtils::AppPlayerPrefs::SetInt("toy.vidnet3d", 5);
    EXPECT_TRUE(Manager().IsBundleExistAndValid("toy"));
    // The stored version is still 5, so this shows that the file has to be there as well.
    std::filesystem::remove(data / "network/toy.vidnet3d");
    EXPECT_FALSE(Manager().IsBundleExistAndValid("toy"));
}

TEST_F(Bundles, AreDueForDownloadAgainOnceTheirStoredCopyFailsToOpen) {
    Tessavo::ApplicationUtils::AppPlayerPrefs::SetInt("broken.vidnet3d", 2);
    // The check looks at the version and not at the contents, so the broken copy passes until
    // something tries to open it.
    EXPECT_TRUE(Manager().IsBundleExistAndValid("broken"));
    Ask("note", "broken");
    Settle();
    EXPECT_FALSE(Manager().IsBundleExistAndValid("broken"));
}

TEST_F(Bundles, BringASoundBankWhenItIsFirstAskedFor) {
    LoadScene([](SceneObject&, Container& container) { container.Bind<FmodBundles, BundlesManager>(); });
    // The question itself starts the loading, so the first answer is no and later ones turn to
    // yes.
    EXPECT_FALSE(Get<FmodBundles>().IsBankReadyForUse("slime_classic"));
    EXPECT_TRUE(Until([] { return Get<FmodBundles>().IsBankReadyForUse("slime_classic"); }));

    // Asked again in each round, as a caller that waits for its bank would do. The failure must be
    // remembered, or the error would be repeated each time.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(Get<FmodBundles>().IsBankReadyForUse("missing"));
        Settle();
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("missing"))) << "it is tried once";
}

TEST_F(Bundles, BringASoundBankAgainAfterTheMixerHasLetGoOfIt) {
    LoadScene([](SceneObject&, Container& container) { container.Bind<FmodBundles, BundlesManager>(); });
    ASSERT_TRUE(Until([] { return Get<FmodBundles>().IsBankReadyForUse("slime_classic"); }));
    // Five newer banks are enough to make the mixer let go of the first one. FmodBundles has to
    // notice this and not trust that it once loaded the bank.
    for (int bank = 0; bank < 5; ++bank) {
        ASSERT_TRUE(Audio::LoadBank(ToneBank(fmt::format("newer{}", bank), {{"tap"}})));
        Settle();
    }
    EXPECT_FALSE(Get<FmodBundles>().HasBankLoaded("slime_classic"));
    EXPECT_TRUE(Until([] { return Get<FmodBundles>().IsBankReadyForUse("slime_classic"); }));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Bundles, SetAsideADownloadedSoundBankThatCannotBeLoadedUntilItIsFetchedAgain) {
    // The bundle opens and its text can be read, but the bytes are no sound bank, so the failure
    // comes only when the mixer is given them.
    data.Write("network/hum.vidnet3d",
               TestBundle(R"({"hum": {"type": "TextAsset", "file": "h"}})", {{"h", "no bank"}}));
    Manager().Initialize(BundlesConfig{{{"hum", 3, false}}});
    // The stored version matches the list, so the bundle counts as downloaded until its bank
    // fails.
    Tessavo::ApplicationUtils::AppPlayerPrefs::SetInt("hum.vidnet3d", 3);
    std::vector<std::string> setAside;
    BundlesManager::OnBundleSetAside.Add(this, [&](const std::string& name) { setAside.push_back(name); });
    LoadScene([](SceneObject&, Container& container) { container.Bind<FmodBundles, BundlesManager>(); });

    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(Get<FmodBundles>().IsBankReadyForUse("hum"));
        Settle();
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Sound bank hum")));
    EXPECT_THAT(setAside, ElementsAre("hum"));
    EXPECT_FALSE(Manager().IsBundleExistAndValid("hum")) << "its slot shows it as not downloaded";

    Tessavo::ApplicationUtils::AppPlayerPrefs::SetInt("hum.vidnet3d", 3);  // As a fresh download leaves it.
    EXPECT_FALSE(Get<FmodBundles>().IsBankReadyForUse("hum"));
    Settle();
    // The contents are as bad as before, so a second error is the proof that storing the version
    // again lifted the ban.
    EXPECT_EQ(errors.size(), 2u) << "tried again";
}

}  // namespace
