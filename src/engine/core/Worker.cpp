/*
 * Threads take jobs from a locked queue and run them unlocked, while one count covers the jobs of
 * all workers.
 */
#include "engine/core/Worker.h"

#include <atomic>

namespace Engine {
namespace {

std::atomic<int> unfinishedJobs = 0;

}  // namespace

Worker::Worker(AtExit atExit, int threadCount) : atExit(atExit) {
    for (int i = 0; i < threadCount; ++i) threads.emplace_back([this] { Serve(); });
}

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    // Destroying the threads joins them, so `jobs` can then be read without the lock; what is left
    // was dropped and must leave the count.
    threads.clear();
    unfinishedJobs -= int(jobs.size());
}

void Worker::Run(std::function<void()> job) {
    ++unfinishedJobs;
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    wake.notify_one();
}

bool Worker::AnyBusy() {
    return unfinishedJobs > 0;
}

void Worker::Serve() {
    while (true) {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        // Under Finish, a stopping thread leaves only once the queue is empty.
        if (jobs.empty() || (stopping && atExit == AtExit::Drop)) return;
        auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
        // Frees the job's captures while it still counts as busy.
        job = nullptr;
        --unfinishedJobs;
    }
}

}  // namespace Engine
