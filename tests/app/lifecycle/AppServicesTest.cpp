/*
 * Runs the app through simulated input, network changes and restarts, and checks the services that
 * live as long as it does: lifecycle events, the network watch, the developer menu and the error
 * log. Event tests gather what they hear in one list, so that order and repeats are checked
 * together. Listeners are added before Start(), because some events come during the start itself.
 */
#include "app/clock/TimeManager.h"
#include "app/debug/HiddenMenu.h"
#include "app/debug/LoggError.h"
#include "app/lifecycle/AppManager.h"
#include "app/network/NetworkController.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/input/SyntheticInput.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "screens/popups/NativePopupController.h"
#include "support/AppTest.h"

using namespace Engine;
using namespace testing;
using namespace Tessavo::ApplicationUtils;
using Platform::NetworkReachability;
using Tessavo::Network::NetworkController;

namespace {

class AppServices : public AppTest {
protected:
    // All fingers go down before a frame passes, so a hold of six is never seen as one of five on
    // the way. The frames at the end let the app notice the release before the next hold.
    void HoldFingers(int count, float seconds) {
        for (int finger = 0; finger < count; ++finger) SyntheticInput::FingerDown(finger, {100, 100});
        Wait(seconds);
        for (int finger = 0; finger < count; ++finger) SyntheticInput::FingerUp(finger, {100, 100});
        Frames(2);
    }

    // The frames after each key keep two letters from arriving in the same frame. The cast relies
    // on a key's value being its character's code.
    void Press(std::string_view letters) {
        for (const char letter : letters) {
            SyntheticInput::PressKey(Engine::Key(letter));
            Frames(2);
        }
    }

    void StartWithErrorLog() {
        Start();
        LoadScene([](SceneObject& root, Container&) { root.CreateChild("ErrorLog").Add<LoggError>(); });
        Frames();
    }

    std::vector<std::string> heard;
};

TEST_F(AppServices, RelayFocusPauseAndQuitInOrder) {
    AppManager::OnApplicationChangeFocusEvent.Add(this, [this](bool on) { heard.push_back(on ? "focus" : "blur"); });
    AppManager::OnApplicationPauseEvent.Add(this, [this](bool on) { heard.push_back(on ? "pause" : "resume"); });
    AppManager::OnApplicationQuitEvent.Add(this, [this] { heard.push_back("quit"); });
    Start();
    for (const bool isMinimised : {true, false}) {
        // Minimising is heard as a pause alone: the blur comes only after the resume, when the app
        // quits.
        SyntheticInput::SetMinimised(isMinimised);
        Frames();
    }
    Quit();
    EXPECT_THAT(heard, ElementsAre("focus", "pause", "resume", "blur", "quit"));
}

TEST_F(AppServices, NoticeEachChangeOfNetworkWithinThreeSecondsAndKeepTheTime) {
    NetworkController::OnNetworkConnectionLost.Add(this, [this] { heard.push_back("lost"); });
    NetworkController::OnNetworkChangeState.Add(this, [this](bool on) { heard.push_back(on ? "on" : "off"); });
    Start();
    auto& network = dynamic_cast<Platform::SwitchedReachability&>(*Device().reachability);
    // Each state lasts 3.2 seconds, just over the three allowed for noticing it. The repeated
    // NotReachable must add nothing to the list, and the three waits make the 9.6 seconds that the
    // clock is checked against below.
    for (const auto state : {NetworkReachability::ReachableViaCarrierDataNetwork, NetworkReachability::NotReachable,
                             NetworkReachability::NotReachable}) {
        network.state = state;
        Wait(3.2f);
    }
    EXPECT_THAT(heard, ElementsAre("on", "lost", "off"));
    EXPECT_FALSE(Get<NetworkController>().IsInternetReachable());
    EXPECT_NEAR(Get<Tessavo::Time::TimeManager>().GetLocalTimeInMinutesFromStart(), 9.6f / 60, 0.001f);
}

TEST_F(AppServices, OpenTheDeveloperMenuOnItsCodeTypedFromAFreshStart) {
    Start();
    // The false start "squ" before "squish" must not open the menu, nor leave progress behind that
    // would spoil the full code typed next.
    Press("squsquish");
    EXPECT_FALSE(Get<HiddenMenu>().IsOpen());
    Press(HiddenMenu::CHEAT_CODE);
    EXPECT_TRUE(Get<HiddenMenu>().IsOpen());
}

TEST_F(AppServices, OpenTheDeveloperMenuOnFiveFingersWhoseHoldsAddUp) {
    Start();
    // Four and six fingers count for nothing, however long they stay. Five fingers have 2 seconds
    // after the third hold, which is too little, and 3.1 after the last, which is enough.
    HoldFingers(4, 4);
    HoldFingers(6, 4);
    HoldFingers(5, 2);
    EXPECT_FALSE(Get<HiddenMenu>().IsOpen());
    HoldFingers(5, 1.1f);
    EXPECT_TRUE(Get<HiddenMenu>().IsOpen());
}

TEST_F(AppServices, ResetTheDataFoldersFilesButNotItsFolders) {
    Start();
    Settle();
    // This file lies one folder deeper than assetsConfig.json: the reset removes the files
    // directly in network, but does not go down into inner.
    data.Write("network/inner/kept", "kept");
    HiddenMenu::ResetAllData();
    EXPECT_FALSE(std::filesystem::exists(data / "network/assetsConfig.json"));
    EXPECT_EQ(data.Read("network/inner/kept"), "kept");
    EXPECT_FALSE(AppPlayerPrefs::HasKey("sessions_count"));
}

TEST_F(AppServices, LogTheErrorsOfThisRunAndKeepThoseOfTheLast) {
    // The damage is found during the start, before the scene adds LoggError, so its place in the
    // log shows that earlier errors are caught up on.
    data.Write("prefs.json", "{");
    StartWithErrorLog();
    // The scene that held LoggError is gone from here on, and errors must still reach the file.
    LoadScene([](SceneObject&, Container&) {});
    Log::Warning("not an error");
    // The line break in the message becomes a space, which keeps each error on one line of the
    // log.
    Log::Error("two\nlines");
    const std::string firstRun = data.Read("Log/logError.txt");
    EXPECT_THAT(firstRun, MatchesRegex("\\*{3}Error\\*{3} Log at: [^\n]*prefs.json is damaged[^\n]*\n"
                                       "[^\n]* \\|\\| description: two lines \\|\\| stack trace: [^\n]*\n"));

    StartWithErrorLog();
    Quit();
    EXPECT_EQ(data.Read("Log/logErrorBackup.txt"), firstRun + '\n');
    EXPECT_EQ(data.Read("Log/logError.txt"), "");
}

TEST_F(AppServices, KeepTheNewestErrorsOfARunThatLogsWithoutEnd) {
    StartWithErrorLog();
    LoadScene([](SceneObject&, Container&) {});
    // Even at 30 bytes an error this makes 600,000 bytes, well past the limit of 262,144, so old
    // lines must go. The lower bound of 65,536 checks that trimming does not throw nearly
    // everything away.
    for (int i = 0; i < 20000; ++i) Log::Error("the same failure, once more: {}", i);
    const std::string log = data.Read("Log/logError.txt");
    EXPECT_LE(log.size(), 256u << 10);
    EXPECT_GE(log.size(), 64u << 10);
    EXPECT_THAT(log, HasSubstr("once more: 19999 ||"));
    EXPECT_THAT(log, Not(HasSubstr("once more: 0 ||")));
    EXPECT_TRUE(log.starts_with("***Error***")) << "whole lines only";
}

TEST_F(AppServices, TellAWriteThatFailedApartFromAFileThatCouldNotBeRead) {
    Start();
    EXPECT_THAT(NativePopupController::WhyNotSaved(EIO), HasSubstr("error while Velmora was writing"));
    EXPECT_THAT(NativePopupController::WhyNotSaved(Platform::Files::LEFT_UNREAD),
                HasSubstr("could not read its saved data when it started"));
}

}  // namespace
