#include "app/state/GameConstants.h"
#include "content/bundles/FmodBundles.h"
#include "drive/Driver.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/render/SceneFade.h"
#include "engine/scene/Scenes.h"
#include "play/host/TriggerLoader.h"

using namespace Engine;

namespace {

std::shared_ptr<TriggerSettings> FindSettings(const std::string& id) {
    for (const std::string& shelf :
         {std::string("/Bundles/"), fmt::format("/../cloud/ANDROID/{}/", Application::Version())}) {
        if (auto bundle = Bundle::Open(Resources::Folder() + shelf + id + ".vidnet3d")) {
            return (*bundle)->Load<TriggerSettings>(id);
        }
    }
    return Resources::Load<TriggerSettings>(id);
}

const Driver::Command play("play", [](Driver& driver, Arguments& arguments, Json&) {
    const std::string id = arguments.Word();
    const auto settings = FindSettings(id);
    if (!settings) throw CommandError("there is no trigger " + id);
    if (Scenes::ActiveName() != GameConstants::INGAME_SCENE) Scenes::Load(GameConstants::INGAME_SCENE);
    driver.Until([] { return Scenes::ActiveName() == GameConstants::INGAME_SCENE; }, "the play scene");
    Container& services = Scenes::ActiveRoot().Context();
    services.Get<TriggerLoader>().SetNewTrigger(*settings, false);
    auto& banks = services.Get<FmodBundles>();
    const std::string& bank = settings->soundBank;
    driver.Frames();
    driver.Until(
        [&] { return (!banks.IsBankBundleExist(bank) || banks.IsBankReadyForUse(bank)) && !SceneFade::IsShowing(); },
        id);
});

}  // namespace
