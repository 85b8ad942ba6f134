#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"

namespace Engine {

/// Background threads with a queue of jobs; with one thread, jobs run in order. Destruction joins the threads.
class Worker {
public:
    /// What becomes of the jobs that have not started when the worker is destroyed.
    enum class AtExit { Drop, Finish };

    explicit Worker(AtExit atExit = AtExit::Drop, int threadCount = 1);
    ~Worker();

    /// Any thread. The job must not touch app state.
    void Run(std::function<void()> job);

    /// Runs `job` in the background and hands what it returns to `done` on the main thread, if `owner` still lives.
    template <class Job, class Done>
    void Run(Owner owner, Job job, Done done) {
        Run([owner, job = std::move(job), done = std::move(done)]() mutable {
            if (!owner.Alive()) return;
            auto result = std::make_shared<decltype(job())>(job());
            MainThread::Post(
                owner, [result = std::move(result), done = std::move(done)]() mutable { done(std::move(*result)); });
        });
    }

    /// Whether any worker has a job queued or running.
    static bool AnyBusy();

private:
    void Serve();

    const AtExit atExit;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::vector<std::jthread> threads;
};

}  // namespace Engine
