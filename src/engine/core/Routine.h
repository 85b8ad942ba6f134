#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/RunState.h"

namespace Engine {

/// What a routine waits for.
struct Wait {
    enum class Phase { Update, EndOfFrame };
    Phase phase = Phase::Update;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {};
}
/// After this frame is drawn; after the next one when awaited from there.
inline Wait EndOfFrame() {
    return {Wait::Phase::EndOfFrame};
}
/// Scaled seconds, and at least a frame.
inline Wait Seconds(float seconds) {
    return {Wait::Phase::Update, seconds};
}

/// A coroutine that the frame loop resumes. Take its parameters by value: it outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend struct RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

struct RunningRoutine;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> routine;
};

namespace Routines {

/// Runs the routine up to its first wait, and from then on for as long as its owner lives.
RoutineHandle Start(Owner owner, Routine routine);
void StopAll(const Tracked* owner);

/// For the frame loop.
void Resume(Wait::Phase phase);
std::unique_ptr<RunPart> MakeRunState();

}  // namespace Routines
}  // namespace Engine
