#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Result.h"

/// Sound banks and the events in them. Main thread.
namespace Engine::Audio {

inline constexpr int SAMPLE_RATE = 48000;

enum class PlaybackState { Stopped, Playing };
enum class StopMode { AllowFadeOut, Immediate };

/// A handle to one playable copy of an event. On an invalid handle every operation does nothing.
class EventInstance {
public:
    /// Invalid when no loaded bank has the event.
    static EventInstance Create(std::string_view path);

    bool IsValid() const;
    /// A paused instance is playing. One that is fading out is stopped, and can start again over its own tail.
    PlaybackState GetPlaybackState() const;

    void Start() const;
    void Stop(StopMode mode) const;
    void SetPaused(bool paused) const;
    /// Kept from one start to the next: "direction" (0 left to 1 right), "pressure" (0 to 100), "isDrag" (0 to 1,
    /// opens a gated event), "Low", "Mid" and "High" (dB). Any other name is ignored.
    void SetParameter(std::string_view name, float value) const;
    /// Invalidates the handle. A one-shot plays to its end and a loop fades out.
    void Release() const;

private:
    struct Slot* Find() const;

    uint32_t index = 0;
    uint32_t generation = 0;
};

/// How long a loaded bank stays.
enum class Keeping {
    ForTheRun,
    /// Until it is no longer among the banks used last and no instance holds one of its events; then its events and
    /// bytes are forgotten, and its loader is to load it again when it is next wanted.
    WhileRecent,
};

/// The bank's events exist from this call on; their samples are decoded in the background, a long one only once it
/// first starts. Loading a bank a second time changes nothing.
Result<> LoadBank(std::string_view bytes, Keeping keeping = Keeping::ForTheRun);
bool HasBankLoaded(std::string_view name);
/// Only the banks that were used last stay decoded. This decodes a loaded one again ahead of its first sound.
void PrepareBank(std::string_view name);
/// Makes a one-shot event of mono samples, for the rest of the run. It is silent until "isDrag" opens it.
/// A path that exists already is left as it is.
void AddGatedEvent(std::string_view path, std::vector<int16_t> samples);

/// Sends the mix to the speaker, and to another in its place when it goes away. Without this call, or without a
/// speaker, `Advance` mixes into memory.
void OpenDevice();
/// Silences everything and forgets every bank and instance.
void Shutdown();

/// While suspended, loops and paused instances wait in silence, and other one-shots are dropped.
void SetSuspended(bool suspended);

/// For the frame loop: without a device, mixes this much sound and hands it to `Mixed`. Of a frame longer than
/// `MOST_SECONDS_MIXED`, such as the first after the machine slept, only that much is mixed: nobody heard the rest.
void Advance(float seconds);
inline constexpr float MOST_SECONDS_MIXED = 2;
/// Left and right samples in turn.
inline Event<std::span<const int16_t>> Mixed;

/// Sounds that are playing or fading out.
int VoiceCount();

}  // namespace Engine::Audio
