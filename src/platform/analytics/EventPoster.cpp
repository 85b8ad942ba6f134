/*
 * Sends JSON bodies to one address from a worker, keeping a count of unfinished posts that both
 * threads share under one mutex. Post raises the count and its job lowers it whether or not the
 * send succeeded, which is what the destructor waits on.
 */
#include "platform/analytics/EventPoster.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
namespace Http = Engine::Http;

constexpr int MAX_PENDING = 512;
constexpr auto EXIT_GRACE = 200ms;
constexpr Http::Limits LIMITS{.connect = 5s, .stall = 5s, .total = 10s, .bodyBytes = 1 << 16};

}  // namespace

EventPoster::~EventPoster() {
    std::unique_lock lock(mutex);
    // Waiting releases the lock, which the jobs need to lower the count.
    emptied.wait_for(lock, EXIT_GRACE, [this] { return pending == 0; });
    stop.request_stop();
}

void EventPoster::Post(std::string json) {
    const std::scoped_lock lock(mutex);
    if (url.empty() || pending >= MAX_PENDING) return;
    ++pending;
    const Http::Request request{
        .url = url, .method = Http::Method::PostJson, .body = std::move(json), .limits = LIMITS};
    worker.Run([this, request, token = stop.get_token()] {
        // Not an error: the crash reporter would post it, and fail again.
        if (const auto sent = Http::Send(request, token); !sent)
            Engine::Log::Info("Event not posted: {}", sent.Error());
        const std::scoped_lock done(mutex);
        if (--pending == 0) emptied.notify_all();
    });
}

void EventPoster::CancelPending() {
    // Queued jobs hold tokens of the old source, so they are stopped, while the fresh source
    // leaves later posts unaffected.
    std::exchange(stop, {}).request_stop();
}

}  // namespace Platform
