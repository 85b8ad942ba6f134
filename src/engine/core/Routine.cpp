#include "engine/core/Routine.h"

#include <vector>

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
        return Time::FrameCount() > suspendedFrame && Time::Now() + ROUNDING >= wakeTime;
    }

    void Step() {
        routine.handle.resume();
        suspendedFrame = Time::FrameCount();
        wakeTime = Time::Now() + routine.handle.promise().wait.seconds;
    }
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> running;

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
    const auto started = running.emplace_back(std::make_shared<RunningRoutine>(std::move(owner), std::move(routine)));
    started->Step();
    return RoutineHandle(started);
}

void Routines::StopAll(const Tracked* owner) {
    for (const auto& routine : running) routine->stopped |= routine->owner.Is(owner);
}

void Routines::Resume(Wait::Phase phase) {
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i]->IsDue(phase)) running[i]->Step();
    }
    std::erase_if(running, [](const auto& routine) { return routine->IsOver(); });
}

void Routines::Reset() {
    running.clear();
}

}  // namespace Engine
