/*
 * Starts the app in a fresh data folder on a scene made for toys, then drives it frame by frame at
 * a fixed step. Settings come from a bundle or else from the resources, and Show waits for their
 * sound bank before it hands them to the host. Error lines logged along the way gather in
 * `errors`.
 */
#include "support/ToyTest.h"

#include <thread>

#include "content/bundles/BundlesManager.h"
#include "content/bundles/FmodBundles.h"
#include "content/bundles/IconsLoader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/di/Scenes.h"
#include "engine/input/SyntheticInput.h"
#include "platform/device/Device.h"
#include "play/touch/TouchManager.h"
#include "scenes/toys/HostTemplates.h"
#include "scenes/toys/ToyContext.h"
#include "services/haptics/TapticEngine.h"
#include "theme/Kit.h"

using namespace Engine;

namespace {

void BuildToyScene(SceneObject& root, Container& container) {
    container.BindNewComponent<TouchManager>("TouchManager").Eager();
    container.Bind<Brenquil::VibrationPlugin::DI::TapticEngine, Platform::Device>();
    container.Bind<Velmora::Scripts::Triggers::IconsLoader, Tessavo::BundlesSystem::BundlesManager>();
    Velmora::InstallToys(container);
    Velmora::PlaySurface(Theme::GuiCanvas(root));
}

}  // namespace

ToyTest::ToyTest(Runtime::Display display) {
    // Start is given the scene by name, so the scene is registered first.
    Scenes::Register("Toys", BuildToyScene);
    auto started =
        Velmora::App::Start({.dataDir = dataFolder.Path(), .scene = "Toys", .seed = 1, .isolated = true}, display);
    if (!started) throw std::runtime_error(started.Error());
    app = std::move(*started);
    // Subscribed once Start has succeeded, so `errors` holds nothing logged during the start
    // itself, but does cover the first frame below.
    Log::Received.Add(this, [this](LogType type, const std::string& line) {
        if (type >= LogType::Error) errors.push_back(line);
    });
    Frames();
}

std::shared_ptr<Bundle> ToyTest::OpenBundle(const std::string& name) {
    const std::string cloud = fmt::format("/../cloud/ANDROID/{}/", Application::Version());
    // The shipped shelf is tried first and wins when both hold the name.
    for (const std::string& shelf : {std::string("/Bundles/"), cloud}) {
        if (auto bundle = Bundle::Open(Resources::Folder() + shelf + name + ".vidnet3d")) return *bundle;
    }
    return nullptr;
}

TriggerSettings ToyTest::Settings(const std::string& id) {
    const auto bundle = OpenBundle(id);
    // The resources are tried only when no bundle has this name; a bundle that opens but lacks the
    // trigger leads to the throw below.
    const auto settings = bundle ? bundle->Load<TriggerSettings>(id) : Resources::Load<TriggerSettings>(id);
    if (!settings) throw std::runtime_error("There is no trigger " + id);
    return *settings;
}

void ToyTest::Show(const TriggerSettings& settings) {
    auto& banks = Services().Get<FmodBundles>();
    // A bank that doesn't exist is not waited for, since it would never become ready. Frames keep
    // the app running during the wait.
    while (!banks.IsInit() ||
           (banks.IsBankBundleExist(settings.soundBank) && !banks.IsBankReadyForUse(settings.soundBank))) {
        Frames();
        std::this_thread::yield();
    }
    // The wait above takes a varying number of frames, which may draw random numbers, so seeding
    // comes after it to give the trigger the same sequence each time.
    Random::Seed(1);
    Host().SetNewTrigger(settings, false);
    Frames();
}

void ToyTest::Frames(int count) {
    // The step doesn't depend on the clock: 60 frames are one second to the app, however long they
    // take to run.
    for (int i = 0; i < count; ++i) app->GetRuntime().Frame(1.0f / 60);
}

void ToyTest::Slide(int finger, Vec2 from, Vec2 to, int frames) {
    // Counting from 1 skips `from`, where the finger already is. With 4 frames it stops at 1/4,
    // 1/2, 3/4 and exactly at `to`.
    for (int i = 1; i <= frames; ++i) {
        SyntheticInput::FingerMove(finger, glm::mix(from, to, float(i) / float(frames)));
        Frames();
    }
}

Container& ToyTest::Services() {
    return Scenes::ActiveRoot().Context();
}
