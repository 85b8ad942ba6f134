#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Worker.h"

namespace Platform {

class EventPoster;

struct EventParameter {
    std::string name;
    std::variant<int, float, std::string> value;
};

/// Of two with the same name, the later counts.
using EventParameters = std::vector<EventParameter>;

/// One service's record of events: a JSON object per line, appended off the main thread to a plain file that is
/// never reached through a link.
class Journal {
public:
    /// Beyond this, the older half is dropped.
    static constexpr size_t MAX_BYTES = 256 << 10;

    Journal(const std::string& folder, std::string service, EventPoster& poster);

    const std::string& Path() const { return path; }
    void Write(const std::string& name, const EventParameters& parameters = {});

private:
    void Append(const std::string& line);

    const std::string service;
    const std::string folder;
    const std::string path;
    EventPoster& poster;
    bool hasFailed = false;  ///< The worker's own.
    Engine::Worker worker{Engine::Worker::AtExit::Finish};
};

}  // namespace Platform
