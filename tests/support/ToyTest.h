#pragma once

#include <gtest/gtest.h>

#include "engine/assets/Bundle.h"
#include "engine/di/Container.h"
#include "fixtures/TempFolder.h"
#include "play/host/TriggerLoader.h"
#include "scenes/App.h"

/// The whole app, with its baked content, on a scene that holds only the toys and a play surface.
class ToyTest : public testing::Test, public Engine::Tracked {
protected:
    explicit ToyTest(Engine::Runtime::Display display = Engine::Runtime::Display::None);

    /// Shipped or remote; null when it is neither.
    static std::shared_ptr<Engine::Bundle> OpenBundle(const std::string& name);
    /// A trigger's own settings, from wherever it is stored.
    static TriggerSettings Settings(const std::string& id);
    /// Returns once its sounds are ready.
    void Show(const TriggerSettings& settings);
    void Show(const std::string& id) { Show(Settings(id)); }

    void Frames(int count = 1);
    void Wait(float seconds) { Frames(int(seconds * 60)); }
    /// Moves a finger that is down along a straight line.
    void Slide(int finger, Engine::Vec2 from, Engine::Vec2 to, int frames);

    static Engine::Container& Services();
    static TriggerLoader& Host() { return Services().Get<TriggerLoader>(); }
    /// Those of the host that are running.
    template <class T>
    static std::vector<T*> Running() {
        auto found = Host().Object().GetAllInChildren<T>();
        std::erase_if(found, [](T* component) { return !component->IsActiveAndEnabled(); });
        return found;
    }

    std::vector<std::string> errors;

private:
    TempFolder dataFolder;
    std::unique_ptr<Velmora::App> app;
};
