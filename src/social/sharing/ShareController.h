#pragma once

#include "social/sharing/ShareScreen.h"

namespace Platform {
struct Device;
}

class DataCommutator;
class DeviceEnvironment;
class GUIManagerBase;
class SlimeScreenShotMaker;
class TriggerLoader;

namespace Tessavo::Network {
class NetworkController;
}

/// Takes a picture of the toy, asks for confirmation and hands it to the share sheet.
class ShareController : public Engine::Tracked {
public:
    ShareController(SlimeScreenShotMaker& slimeScreenShotMaker, GUIManagerBase& guiManager,
                    TriggerLoader& triggerLoader, DeviceEnvironment& deviceEnvironment, DataCommutator& dataCommutator,
                    Tessavo::Network::NetworkController& networkController, Platform::Device& device);

    void Initialize();
    void Dispose();

    /// `callback` runs once, when the share screen is closed or the share sheet has finished.
    void StartSharing(ShareInGameTarget target, Engine::Callback<> callback = {});

private:
    void TriggersInGameScreen_OnShareButtonClicked();
    void Decide(bool shares);
    std::string CurrentTriggerName() const;

    SlimeScreenShotMaker& slimeScreenShotMaker;
    GUIManagerBase& guiManager;
    TriggerLoader& triggerLoader;
    DeviceEnvironment& deviceEnvironment;
    DataCommutator& dataCommutator;
    Tessavo::Network::NetworkController& networkController;
    Platform::Device& device;
    std::shared_ptr<const Engine::Bitmap> screenShot;
    Engine::Callback<> shareEndAction;
};
