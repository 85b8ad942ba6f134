#pragma once

#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Callback.h"

namespace Tessavo::ApplicationUtils {

/// One scheduled call. Times are scaled seconds.
class SchedulerTask {
public:
    /// Tells one method of an object from another.
    using MethodId = std::array<std::byte, sizeof(void (Engine::Tracked::*)())>;

    Engine::Callback<> Method;  ///< Its owner is the task's target.
    std::optional<MethodId> methodId;
    float Interval = 0;
    bool Autoremove = false;
    float Elapsed = 0;
    bool Paused = false;

    /// Returns whether the call was made.
    bool Update(float dt);
    float GetRemainingTime() const;
};

/// Delayed and repeated calls for services that have no frame loop of their own. Additions and removals take effect
/// at the start of the next frame, and a task is dropped when its target dies.
class Scheduler : public Engine::Tracked {
public:
    using TaskHandle = std::shared_ptr<SchedulerTask>;

    void Initialize();
    void Tick();

    /// Repeats the call. Scheduling the same method again restarts it with the new interval.
    template <class T>
    void ScheduleMethod(T* target, void (T::*selector)(), float interval = 0) {
        Schedule({{target, selector}, IdOf(selector), interval});
    }

    template <class T>
    TaskHandle CallMethodWithDelay(T* target, void (T::*selector)(), float delay) {
        return Add({{target, selector}, IdOf(selector), delay, true});
    }
    TaskHandle CallMethodWithDelay(Engine::Owner target, std::function<void()> selector, float delay) {
        return Add({{std::move(target), std::move(selector)}, std::nullopt, delay, true});
    }

    /// Does nothing for an empty handle or a finished task.
    void UnscheduleTask(const TaskHandle& task) { removeList.push_back(task); }

    template <class T>
    void UnscheduleMethod(T* target, void (T::*selector)()) {
        for (const auto& task : Matching(target, IdOf(selector))) UnscheduleTask(task);
    }
    void UnscheduleAllMethodForTarget(const Engine::Tracked* target);

    template <class T>
    void PauseMethod(T* target, void (T::*selector)()) {
        SetPaused(Matching(target, IdOf(selector)), true);
    }
    template <class T>
    void UnpauseMethod(T* target, void (T::*selector)()) {
        SetPaused(Matching(target, IdOf(selector)), false);
    }
    void PauseAllMethodForTarget(const Engine::Tracked* target) { SetPaused(Matching(target), true); }
    void UnpauseAllMethodForTarget(const Engine::Tracked* target) { SetPaused(Matching(target), false); }

private:
    using Tasks = std::vector<TaskHandle>;

    template <class T>
    static SchedulerTask::MethodId IdOf(void (T::*selector)()) {
        return std::bit_cast<SchedulerTask::MethodId>(selector);
    }

    TaskHandle Add(SchedulerTask task);
    void Schedule(SchedulerTask task);
    Tasks Matching(const Engine::Owner& target, std::optional<SchedulerTask::MethodId> method = {}) const;
    static void SetPaused(const Tasks& tasks, bool isPaused);

    Tasks mSchedulers;
    Tasks addList;
    Tasks removeList;
};

}  // namespace Tessavo::ApplicationUtils
