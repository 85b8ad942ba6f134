/*
 * Plays the app at random for a number of frames. `Play` draws one antic after another by weight,
 * and each runs its own frames through `Driver` or `Hand`. All choices come from one generator, so
 * the order in which it is drawn from is part of what makes a run repeatable.
 */
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "drive/Hand.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/input/SyntheticInput.h"

using namespace Engine;

namespace {

constexpr int MAX_FRAMES = 10'000'000;

/// Does whatever a person or a device could, in no sensible order and without waiting for anything to finish.
class Monkey {
public:
    // Seeded with one draw from `Random`; every later choice uses `chance` and leaves that
    // sequence alone.
    explicit Monkey(Driver& driver) : driver(driver), hand(driver), chance(Random::Bits()) {}

    void Play(uint64_t frames) {
        struct Antic {
            double weight;
            void (Monkey::*perform)();
        };
        // The weights add up to 100 and so read as percentages: 40 taps on a control in every 100
        // antics, on average.
        static constexpr Antic ANTICS[] = {{40, &Monkey::TapAControl},  {10, &Monkey::TapAnywhere},
                                           {14, &Monkey::Drag},         {8, &Monkey::UseManyFingers},
                                           {4, &Monkey::Type},          {2, &Monkey::LookAway},
                                           {2, &Monkey::SwitchNetwork}, {20, &Monkey::Idle}};
        std::vector<double> weights;
        for (const Antic& antic : ANTICS) weights.push_back(antic.weight);
        std::discrete_distribution<size_t> pick(weights.begin(), weights.end());

        // Antics are never cut short, so the last one may run past this frame.
        const uint64_t end = Time::FrameCount() + frames;
        while (Time::FrameCount() < end) (this->*ANTICS[pick(chance)].perform)();
        // Leaves the network on for the commands that come after.
        if (!online) SwitchNetwork();
    }

private:
    /// Below those of `Hand`, and so clear of every command's finger.
    static constexpr int64_t FIRST_FINGER = -100;
    static constexpr int MAX_FINGERS = 6;
    static constexpr int LONGEST_WAIT_FRAMES = 30;

    // From 0 to `count` - 1. `count` must not be 0, which would divide by zero.
    int Below(size_t count) { return int(chance() % count); }
    // Braces evaluate from left to right, so x is always drawn before y.
    Vec2 Anywhere() { return Vec2{Below(Screen::Width()), Below(Screen::Height())}; }

    void TapAControl() {
        std::vector<Sight::Element> controls = Sight::Elements();
        std::erase_if(controls, std::not_fn(Sight::IsTappable));
        if (controls.empty()) return TapAnywhere();
        // `min` returns the first of equals, so without the shuffle, controls tapped equally often
        // would always be taken in the same order.
        std::ranges::shuffle(controls, chance);
        // Curiosity takes it to the screens that lie several taps deep.
        const auto familiarity = [&](const Sight::Element& control) { return taps[control.object->name]; };
        // One time in three any control will do; otherwise the least tapped. With Play at 3 taps
        // and Shop and Close at 0, it is whichever of the last two the shuffle put first. Objects
        // that share a name share a count.
        const Sight::Element control = Below(3) == 0 ? controls.front() : std::ranges::min(controls, {}, familiarity);
        ++taps[control.object->name];
        // The point is there, because a tappable control has a place where a press lands on it,
        // and no frame has run since that was tested.
        hand.Tap(*Sight::TouchPoint(control));
    }

    void TapAnywhere() { hand.Tap(Anywhere()); }

    void Drag() {
        // Drawn in a statement of its own, since the order in which arguments are evaluated is not
        // fixed.
        const Vec2 from = Anywhere();
        hand.Drag(from, Anywhere(), true);
    }

    void UseManyFingers() {
        // From 2 to 6 fingers, all put down before the first frame runs. `places` keeps where each
        // one is, so that it lifts where it last moved.
        std::vector<Vec2> places(2 + Below(MAX_FINGERS - 1));
        for (size_t i = 0; i < places.size(); ++i) SyntheticInput::FingerDown(FIRST_FINGER + i, places[i] = Anywhere());
        for (int frames = 1 + Below(LONGEST_WAIT_FRAMES); frames > 0; --frames) {
            driver.Frames();
            const int i = Below(places.size());
            // One finger per frame goes a tenth of the way to a random place.
            SyntheticInput::FingerMove(FIRST_FINGER + i, places[i] = glm::mix(places[i], Anywhere(), 0.1f));
        }
        for (size_t i = 0; i < places.size(); ++i) SyntheticInput::FingerUp(FIRST_FINGER + i, places[i]);
        driver.Frames();
    }

    void Type() {
        // Covers letters of several bytes, writing from right to left, a placeholder, markup and a
        // path.
        static constexpr const char* TEXTS[] = {"a", "Slime ", "é😀", "שלום", "{0}", "<link=\"x\">", "../"};
        static constexpr Key KEYS[] = {Key::Backspace, Key::Delete, Key::Left, Key::Home, Key::Return, Key::Other};
        SyntheticInput::Type(TEXTS[Below(std::size(TEXTS))]);
        SyntheticInput::PressKey(KEYS[Below(std::size(KEYS))]);
        driver.Frames();
    }

    void LookAway() {
        // Half the time the app only loses focus. When it is minimised too, the two are undone in
        // reverse order.
        const bool minimises = Below(2) == 0;
        SyntheticInput::SetFocus(false);
        if (minimises) SyntheticInput::SetMinimised(true);
        Idle();
        if (minimises) SyntheticInput::SetMinimised(false);
        SyntheticInput::SetFocus(true);
        driver.Frames();
    }

    // Flips `online` first and then sends the matching command, so the first call switches the
    // network off.
    void SwitchNetwork() { driver.Execute((online = !online) ? "network on" : "network off"); }

    void Idle() { driver.Frames(1 + Below(LONGEST_WAIT_FRAMES)); }

    Driver& driver;
    Hand hand;
    std::mt19937 chance;
    std::map<std::string, int> taps;  ///< By the control's name.
    bool online = true;
};

const Driver::Command monkey("monkey", [](Driver& driver, Arguments& arguments, Json&) {
    Monkey(driver).Play(arguments.Integer(0, MAX_FRAMES));
});

}  // namespace
