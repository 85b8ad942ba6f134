#pragma once

#include "drive/Driver.h"
#include "drive/Sight.h"

namespace Engine {
class ScrollRect;
}

/// One finger that works the user interface as a person would. Places are in screen pixels.
class Hand {
public:
    explicit Hand(Driver& driver) : driver(driver) {}

    void Tap(Engine::Vec2 point);
    /// With `flings` off it rests before it lifts, so that a list stays where it was put.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, bool flings = false);

    /// Where to touch an object. It waits a moment for fades and glides, and drags lists until the object shows.
    /// One that is missing, covered or dead is a `CommandError`.
    Engine::Vec2 Reach(const std::string& name);

private:
    std::optional<Engine::Vec2> SteadyPoint(const std::string& name);
    bool ScrollToward(const std::string& name);
    bool LeafThroughLists(const std::string& name);
    /// False when the list is out of reach or does not move.
    bool Scroll(Engine::ScrollRect& list, float pixels);

    Driver& driver;
};
