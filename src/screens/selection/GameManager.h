#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"

class DataCommutator;
class TriggerLoader;
struct TriggerSettings;

/// Puts the trigger that the gate selects on screen, and closes the bundle of the one before.
class GameManager : public Engine::Tracked {
public:
    GameManager(TriggerLoader& currentTriggerLoader, DataCommutator& dataCommutator)
        : currentTriggerLoader(currentTriggerLoader), dataCommutator(dataCommutator) {}

    void Initialize();
    void Dispose();

private:
    void SelectTriggerController_OnNewItemSelectedEvent(const std::string& idItem,
                                                        Engine::Callback<> loadedTriggerCallback);
    /// With no settings, the present toy stays, or else the built-in slime is shown.
    void Show(std::shared_ptr<TriggerSettings> settings);
    void RememberBundle(const std::string& id);
    void CloseRememberedBundle();

    TriggerLoader& currentTriggerLoader;
    DataCommutator& dataCommutator;
};
