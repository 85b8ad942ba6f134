#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace Engine::Audio {

/// One mono recording. `samples` may be read, from any thread, once `decoded` is set.
struct Clip {
    size_t offset = 0;  ///< Of its Ogg Vorbis file within the bank's payload.
    size_t size = 0;
    size_t margin = 0;  ///< Samples to drop at each end: a loop is encoded with its overlap, as the codec blurs edges.
    std::vector<int16_t> samples;
    std::atomic<bool> decoded = false;
};

class Bank;

struct EventDescription {
    std::string path;
    bool loop = false;
    bool dragGated = false;  ///< Silent until "isDrag" rises.
    float gain = 0;          ///< dB.
    float pitchJitter = 0;   ///< Semitones either way.
    float fadeOut = 0;       ///< Seconds.
    std::vector<const Clip*> variants;
    int lastVariant = -1;
    Bank* bank = nullptr;  ///< Null for an event made of bare samples.
};

/// The events of one bank file: "VBNK", a little-endian 32-bit length, that much JSON, then the Ogg Vorbis files.
class Bank {
public:
    static Result<std::unique_ptr<Bank>> Parse(std::string_view bytes);

    /// Fills the clips; slow, so meant for a worker. A damaged clip is reported and stays empty.
    void Decode();
    /// Frees the samples, which no voice may be playing. False, and nothing done, while `Decode` has not finished.
    bool DropSamples();

    std::string name;
    std::vector<EventDescription> events;

private:
    std::deque<Clip> clips;
    std::string payload;
};

}  // namespace Engine::Audio
