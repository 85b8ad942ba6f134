/*
 * Drives the download mark of one toy slot, built in a scene with its label and image, against a
 * local test host. A slot waits for up to two files, a toy and its sound bank, and the tests
 * follow its state, its percentage and its completion callback through failure, retry and being
 * hidden. BundlesManager is given its config after the scene has settled and before any test calls
 * Init.
 */
#include "content/download/TriggerLoadChecker.h"

#include <fmt/core.h>

#include "content/bundles/BundlesManager.h"
#include "content/bundles/IconsLoader.h"
#include "fixtures/TestHost.h"
#include "support/AppTest.h"
#include "support/TestBundle.h"
#include "theme/Kit.h"

using namespace Engine;
using Tessavo::BundlesSystem::BundlesConfig;
using Tessavo::BundlesSystem::BundlesManager;
using enum LoadingIconStates;

namespace {

class SlotDownload : public AppTest {
protected:
    SlotDownload() {
        for (const char* name : {"toy.vidnet3d", "bank.vidnet3d"}) host.Serve(name, TestBundle("{}"));
        Start(fmt::format(R"({{"storage": {{"url": "{}"}}}})", host.Url()));
        LoadScene([this](SceneObject& root, Container& container) {
            container.Bind<Velmora::Scripts::Triggers::IconsLoader, BundlesManager>();
            auto tile = Theme::Box(Theme::GuiCanvas(root), "Slot");
            slot = tile.Add<TriggerLoadChecker>();
            slot->progressText = Theme::Label(tile, "Percent", Theme::NAME);
            slot->loadableLabelImage = Theme::Tile(tile, "Mark");
            slot->OnBundleLoadedSuccessfully = {this, [this] { ++completions; }};
        });
        Settle();
        Get<BundlesManager>().Initialize(BundlesConfig{{{"toy", 3, false}, {"bank", 4, false}}});
    }

    TestHost host{TestHost::CloudFolder()};
    Ref<TriggerLoadChecker> slot;
    int completions = 0;
};

TEST_F(SlotDownload, IsCompleteOnlyWithBothTheToyAndItsSoundsAndFallsBackOnAFailure) {
    slot->Init("toy", "bank", false);
    EXPECT_EQ(slot->LoadingIconState(), Preview);

    host.Break("bank.vidnet3d", TestHost::Fault::ServerError);
    slot->DownloadBundle();
    // No frame has run since the call, so the text must be set by DownloadBundle itself.
    EXPECT_EQ(slot->progressText->GetText(), "0%");
    Settle();
    EXPECT_EQ(slot->LoadingIconState(), Preview);
    EXPECT_FALSE(slot->progressText->Object().ActiveSelf());

    host.Break("bank.vidnet3d", TestHost::Fault::None);
    slot->DownloadBundle();
    Settle();
    EXPECT_EQ(slot->LoadingIconState(), Complete);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(slot->loadableLabelImage->Object().ActiveSelf());
    // Counted over both attempts: the toy that arrived in the first is kept, and only the bank is
    // fetched again.
    EXPECT_EQ(std::ranges::count(host.Requests(), "toy.vidnet3d"), 1);
}

TEST_F(SlotDownload, CatchesUpWithWhatArrivedWhileItWasHidden) {
    // An empty bank name means that the toy alone makes the slot complete.
    slot->Init("toy", "", false);
    slot->DownloadBundle();
    slot->Object().SetActive(false);
    Settle();
    // Nothing runs between this and the check, so activation itself has to bring the state up to
    // date.
    slot->Object().SetActive(true);
    EXPECT_EQ(slot->LoadingIconState(), Complete);
}

TEST_F(SlotDownload, ShowsTheSlowerPartRoundedUp) {
    // The lower share counts: 0.42 and 0.1 give 10%. Rounding up turns 0.1% into 1%. As 0.1f lies
    // slightly above 0.1, a ceiling taken in double precision would give 11%.
    const std::tuple<float, float, const char*> cases[] = {{0.42f, 0.1f, "10%"}, {0.001f, 1, "1%"}, {1, 1, "100%"}};
    for (const auto& [bundle, bank, text] : cases) {
        slot->UpdateProgressViewWithBank(bundle, bank);
        EXPECT_EQ(slot->progressText->GetText(), text);
    }
}

}  // namespace
