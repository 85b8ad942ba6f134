#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/core/Worker.h"

namespace Engine::Audio {

/// One mono recording. `samples` may be read, from any thread, once `decoded` is set.
struct Clip {
    size_t offset = 0;  ///< Of its Ogg Vorbis file within the bank's payload.
    size_t size = 0;
    /// Samples to drop at each end: a loop is encoded with its overlap, as the codec blurs edges, and its start fades
    /// in from the overlap after its end.
    size_t margin = 0;
    /// A long clip is decoded at its first start rather than with its bank: it takes the most room, and seldom plays.
    bool waits = false;
    bool asked = false;  ///< Main thread: a decode that fills it has been queued.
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

    /// Main thread. Fills, on `decoder`, the clips that do not wait. A damaged clip is reported and stays empty.
    void Decode(Worker& decoder);
    /// Main thread. Fills one clip of this bank, on `decoder`, unless that is done or under way.
    void Decode(Worker& decoder, const Clip& clip);
    /// Fills every clip, long or not, before it returns: for tools that read the samples themselves.
    void DecodeAll();
    /// Main thread. Frees the samples, which no voice may be playing. False, and nothing done, while a decode is under
    /// way.
    bool DropSamples();

    std::string name;
    std::vector<EventDescription> events;
    bool isReloadable = false;  ///< Main thread: once out of use, it is unloaded whole, and its loader loads it again.

private:
    void Fill(Clip& clip);

    std::deque<Clip> clips;
    std::string payload;
    std::atomic<int> decoding = 0;  ///< Decodes queued and not yet finished.
};

}  // namespace Engine::Audio
