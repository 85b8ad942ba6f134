#pragma once

#include <atomic>
#include <stop_token>
#include <string>

#include "engine/core/Worker.h"

namespace Platform {

/// Posts events to the deployer's address, in order and once each. With no address it posts nothing. Main thread.
class EventPoster : public Engine::Tracked {
public:
    explicit EventPoster(std::string url) : url(std::move(url)) {}
    /// Gives the last events a moment to leave, but does not wait for a server that is slow.
    ~EventPoster() override;

    void Post(std::string json);
    /// Drops whatever has not left yet.
    void CancelPending();

private:
    const std::string url;
    std::mutex mutex;
    std::condition_variable emptied;
    int pending = 0;  ///< Guarded by `mutex`.
    std::stop_source stop;
    Engine::Worker worker;
};

}  // namespace Platform
