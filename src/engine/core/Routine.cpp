/*
 * Start lists a coroutine in the current run's state and steps it to its first wait; Resume then
 * steps those that are due in a phase. Stopping only sets a mark, and a dead owner has the same
 * effect. Resume's closing sweep takes such entries off the list.
 */
#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/RunState.h"
#include "engine/core/Time.h"

namespace Engine {

struct RunningRoutine {
    Owner owner;
    Routine routine;
    bool stopped = false;
    uint64_t suspendedFrame = 0;
    double wakeTime = 0;

    bool IsOver() const { return stopped || !owner.Alive() || routine.handle.done(); }

    bool IsDue(Wait::Phase phase) const {
        constexpr double ROUNDING = 1e-6;  // Sixty frames of a sixtieth make a second.
        if (IsOver() || routine.handle.promise().wait.phase != phase) return false;
        if (phase == Wait::Phase::EndOfFrame) return true;
        // The frame test holds back a routine already stepped in this frame, even when it waits
        // zero seconds.
        return Time::FrameCount() > suspendedFrame && Time::Now() + ROUNDING >= wakeTime;
    }

    void Step() {
        routine.handle.resume();
        // Read after resuming, since the coroutine sets its new wait while it runs.
        suspendedFrame = Time::FrameCount();
        wakeTime = Time::Now() + routine.handle.promise().wait.seconds;
    }
};

namespace {

struct RunningRoutines {
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

std::vector<std::shared_ptr<RunningRoutine>>& Running() {
    return RunState<RunningRoutines>::Current().routines;
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto target = routine.lock();
    return target && !target->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto target = routine.lock()) target->stopped = true;
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
    if (!owner.Alive()) return {};
    // A copy of the pointer, because the first step may start other routines and move the list's
    // entries.
    const auto started = Running().emplace_back(std::make_shared<RunningRoutine>(std::move(owner), std::move(routine)));
    started->Step();
    return RoutineHandle(started);
}

void Routines::StopAll(const Tracked* owner) {
    for (const auto& routine : Running()) routine->stopped |= routine->owner.Is(owner);
}

void Routines::Resume(Wait::Phase phase) {
    auto& running = Running();
    // The count is fixed first: routines started during the loop have had their first step.
    // Indices stay good when the list grows.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i]->IsDue(phase)) running[i]->Step();
    }
    std::erase_if(running, [](const auto& routine) { return routine->IsOver(); });
}

std::unique_ptr<RunPart> Routines::MakeRunState() {
    return RunState<RunningRoutines>::Make();
}

}  // namespace Engine
