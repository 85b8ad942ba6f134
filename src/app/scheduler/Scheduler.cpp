/*
 * Counts frame time for each task and makes its call when the interval is reached. New and dropped
 * tasks wait in two lists that Tick merges before it updates anything, so a call may schedule or
 * unschedule while the loop runs without disturbing it.
 */
#include "app/scheduler/Scheduler.h"

#include <algorithm>

#include "app/debug/AppDebugModes.h"
#include "engine/core/Time.h"

namespace Tessavo::ApplicationUtils {

bool SchedulerTask::Update(float dt) {
    // Method is tested again here because a call earlier in the same Tick may have ended this
    // task's target.
    if (!Method || Paused) return false;
    Elapsed += dt;
    if (Elapsed < Interval) return false;
    // Keeps the excess so that the rhythm does not drift: with interval 1, 1.2 elapsed leaves 0.2.
    // One update makes at most one call.
    Elapsed -= Interval;
    Method();
    return true;
}

float SchedulerTask::GetRemainingTime() const {
    return std::max(0.0f, std::min(Interval - Elapsed, Interval));
}

void Scheduler::Initialize() {
    DebugTopic{AppDebugModes::COMMON}("Initialize : Scheduler");
}

void Scheduler::Tick() {
    mSchedulers.insert(mSchedulers.end(), addList.begin(), addList.end());
    addList.clear();
    // Runs after the additions, so a task added and removed between two ticks is never called.
    for (const TaskHandle& task : removeList) std::erase(mSchedulers, task);
    removeList.clear();
    std::erase_if(mSchedulers, [](const TaskHandle& task) { return !task->Method; });

    for (const TaskHandle& task : mSchedulers) {
        if (task->Update(Engine::Time::Delta()) && task->Autoremove) UnscheduleTask(task);
    }
}

void Scheduler::UnscheduleAllMethodForTarget(const Engine::Tracked* target) {
    for (const TaskHandle& task : Matching(target)) UnscheduleTask(task);
}

Scheduler::TaskHandle Scheduler::Add(SchedulerTask task) {
    return addList.emplace_back(std::make_shared<SchedulerTask>(std::move(task)));
}

// For a task that already exists, only the interval and the elapsed time change; a paused one
// stays paused.
void Scheduler::Schedule(SchedulerTask task) {
    const Tasks existing = Matching(task.Method.GetOwner(), task.methodId);
    for (const TaskHandle& other : existing) {
        Engine::Log::Info("Scheduler: update interval for mathod {} from: {} to: {}",
                          static_cast<const void*>(other.get()), other->Interval, task.Interval);
        other->Interval = task.Interval;
        other->Elapsed = 0;
    }
    if (existing.empty()) Add(std::move(task));
}

// Searches addList too, so a task can be found before its first Tick. Without a method, all of the
// target's tasks match except those leaving.
Scheduler::Tasks Scheduler::Matching(const Engine::Owner& target, std::optional<SchedulerTask::MethodId> method) const {
    Tasks found;
    for (const Tasks* list : {&mSchedulers, &addList}) {
        for (const TaskHandle& task : *list) {
            // A task on its way out must not swallow a new request for the same method.
            const bool isLeaving = std::ranges::find(removeList, task) != removeList.end();
            if (!isLeaving && task->Method.GetOwner() == target && (!method || task->methodId == method)) {
                found.push_back(task);
            }
        }
    }
    return found;
}

void Scheduler::SetPaused(const Tasks& tasks, bool isPaused) {
    for (const TaskHandle& task : tasks) task->Paused = isPaused;
}

}  // namespace Tessavo::ApplicationUtils
