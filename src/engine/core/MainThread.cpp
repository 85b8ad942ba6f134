/*
 * Keeps posted calls in one locked list until the next drain.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine::MainThread {
namespace {

const std::thread::id mainId = std::this_thread::get_id();
std::mutex mutex;
std::vector<Callback<>> posted;

}  // namespace

bool IsCurrent() {
    return std::this_thread::get_id() == mainId;
}

void Post(Owner owner, std::function<void()> call) {
    const std::scoped_lock lock(mutex);
    posted.emplace_back(std::move(owner), std::move(call));
}

void Drain() {
    // The list is swapped out so that calls run unlocked: one that posts again would otherwise
    // deadlock, and what it posts waits for the next drain.
    std::vector<Callback<>> calls;
    {
        const std::scoped_lock lock(mutex);
        calls.swap(posted);
    }
    for (const auto& call : calls) call();
}

}  // namespace Engine::MainThread
