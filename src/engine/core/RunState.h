#pragma once

#include <memory>
#include <utility>

namespace Engine {

/// One part's share of what a run of the engine keeps. The runtime holds one for each part, made as it starts and
/// destroyed, the last made first, as it ends, so that nothing of one run is left for the next. Main thread.
class RunPart {
public:
    virtual ~RunPart() = default;
};

/// A part's state while it is held. `State` is a type of that part's own.
template <class State>
class RunState final : public RunPart {
public:
    RunState() : previous(std::exchange(open, &state)) {}
    ~RunState() override { open = previous; }
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    static std::unique_ptr<RunPart> Make() { return std::make_unique<RunState>(); }

    /// The state of the run under way. A part used with no runtime, as a test of that part alone uses it, has one of
    /// its own that lasts until the process ends.
    static State& Current() {
        if (open) return *open;
        static State loose;
        return loose;
    }

private:
    State state;
    State* previous;
    static inline State* open = nullptr;
};

}  // namespace Engine
