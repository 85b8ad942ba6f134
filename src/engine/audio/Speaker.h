#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Result.h"

namespace Engine::Audio {

class Mixer;

/// The audio device, which pulls from a mixer on a thread of its own for as long as this object lives.
class Speaker {
public:
    static Result<std::unique_ptr<Speaker>> Open(Mixer& mixer);

    explicit Speaker(uint32_t device) : device(device) {}
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// False once the device has gone away, as a sound server's does when it restarts: nothing more is pulled.
    bool IsPlaying() const;

private:
    uint32_t device;
};

}  // namespace Engine::Audio
