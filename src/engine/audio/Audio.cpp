/*
 * Plays sound events through one lazily made System, which instances, banks, the mixer and the
 * speaker share. Loading a bank registers its events by path. Create then claims a slot for an
 * event, and Start picks a variant, asks for it to be decoded and hands it to an idle voice, which
 * later parameter changes reach as new levels. Advance, meant for each frame, drops old banks,
 * tends the device and, when there is no speaker, renders the mix itself.
 */
#include "engine/audio/Audio.h"

#include <errno.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/audio/Bank.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Worker.h"

namespace Engine::Audio {

/// What an `EventInstance` points at.
struct Slot {
    uint32_t generation = 0;  ///< 0 while the slot is free.
    EventDescription* event = nullptr;
    Voice* voice = nullptr;
    uint32_t voiceSerial = 0;
    bool paused = false;
    // These defaults are a neutral touch: centred, with a swell of lerp(0.8, 1.2, 0.5) = 1. Drag
    // at 0 keeps a gated event silent.
    float direction = 0.5f;
    float pressure = 50;
    float drag = 0;
    float low = 0;
    float mid = 0;
    float high = 0;

    // Voices are pooled, and this one may since have been started for another slot, so the pointer
    // counts only while the serial noted at Start still matches.
    Voice* Sounding() const { return voice && voice->Serial() == voiceSerial && !voice->IsIdle() ? voice : nullptr; }
};

namespace {

struct Parameter {
    std::string_view name;
    float Slot::*field;
    float min;
    float max;
};

// Names match by exact case. The ranges bound what a slot can hold, so a pressure of 140 is stored
// as 100.
constexpr Parameter PARAMETERS[] = {
    {"direction", &Slot::direction, 0, 1}, {"pressure", &Slot::pressure, 0, 100}, {"isDrag", &Slot::drag, 0, 1},
    {"Low", &Slot::low, -80, 10},          {"Mid", &Slot::mid, -80, 10},          {"High", &Slot::high, -80, 10},
};

constexpr float PAN_WIDTH = 0.8f;  // Sound in one ear only is tiring on headphones.
constexpr float LIGHTEST_TOUCH_GAIN = 0.8f;
constexpr float FIRMEST_TOUCH_GAIN = 1.2f;
constexpr float LIGHTEST_TOUCH_BRIGHTNESS = 0.5f;  // A light touch dulls the highs too, as a soft contact does.
constexpr size_t DECODED_BANKS = 4;

constexpr float FIRST_SECONDS_BETWEEN_OPENINGS = 1;
constexpr float MOST_SECONDS_BETWEEN_OPENINGS = 30;

/// The members that run threads come last, so that they stop before what they read is destroyed.
struct System {
    std::vector<std::unique_ptr<Bank>> banks;
    std::vector<Bank*> decodedBanks;  ///< The one used last comes last.
    // A deque, because the events map and the variants point into its elements, and adding at the
    // end does not move them.
    std::deque<std::pair<EventDescription, Clip>> looseEvents;
    std::map<std::string, EventDescription*, std::less<>> events;
    // Create may grow this and move the slots, which is why handles hold an index and not a
    // pointer.
    std::vector<Slot> slots;
    double framesOwed = 0;
    bool isDeviceLost = false;  ///< Once it is, another is looked for while there is none.
    float secondsToOpening = 0;
    float nextWait = 0;
    float secondsPlaying = 0;
    Mixer mixer;
    Worker decoder;
    std::unique_ptr<Speaker> speaker;
};

std::unique_ptr<System> running;
// Kept outside the System, so that a handle from before a Shutdown does not match a slot made
// after it.
uint32_t lastGeneration = 0;

System& GetSystem() {
    if (!running) running = std::make_unique<System>();
    return *running;
}

Bank* FindBank(std::string_view name) {
    if (!running) return nullptr;
    const auto found = std::ranges::find(running->banks, name, &Bank::name);
    return found != running->banks.end() ? found->get() : nullptr;
}

// Moves the bank to the recent end of the list. One that was not listed has no samples, or none
// asked for yet, so its decoding is queued first.
void Use(Bank& bank) {
    if (std::erase(running->decodedBanks, &bank) == 0) bank.Decode(running->decoder);
    running->decodedBanks.push_back(&bank);
}

bool IsHeld(const System& system, const Bank& bank) {
    return std::ranges::any_of(system.slots, [&](const Slot& slot) { return slot.event && slot.event->bank == &bank; });
}

/// Unloads the banks that may be loaded again, once they are out of use and no instance names their events.
void ForgetStaleBanks(System& system) {
    // A bank leaves decodedBanks only after DropSamples found no decode under way, so no queued
    // decode still refers to a bank erased here.
    std::erase_if(system.banks, [&](const std::unique_ptr<Bank>& bank) {
        const bool isStale = bank->isReloadable &&
                             std::ranges::find(system.decodedBanks, bank.get()) == system.decodedBanks.end() &&
                             !IsHeld(system, *bank);
        if (!isStale) return false;
        // When two banks share a path, the entry belongs to the one loaded first, so an entry goes
        // only if it points into this bank.
        for (const EventDescription& event : bank->events) {
            const auto named = system.events.find(event.path);
            if (named != system.events.end() && named->second == &event) system.events.erase(named);
        }
        return true;
    });
}

// Waits until no voice is in use, since one could be reading the samples to be freed. With five
// banks decoded the front one goes, one in a call at most; if it is still decoding, a later call
// tries again.
void DropOldestBank(System& system) {
    if (system.mixer.VoiceCount() > 0) return;
    auto& banks = system.decodedBanks;
    if (banks.size() > DECODED_BANKS && banks.front()->DropSamples()) banks.erase(banks.begin());
    ForgetStaleBanks(system);
}

float FromDecibels(float decibels) {
    return decibels == 0 ? 1 : std::exp(decibels * (std::numbers::ln10_v<float> / 20));
}

VoiceLevels LevelsOf(const Slot& slot) {
    const float swell = std::lerp(LIGHTEST_TOUCH_GAIN, FIRMEST_TOUCH_GAIN, slot.pressure / 100);
    const float gain = FromDecibels(slot.event->gain) * swell * (slot.event->dragGated ? slot.drag : 1);
    // Constant-power panning: the squares of cosine and sine add up to 1 at any angle. Direction
    // 0.5 gives 45 degrees and 0.707 in each ear; direction 0 gives 9 degrees, so about 0.99 in
    // one ear and still 0.16 in the other.
    const float angle = (0.5f + (slot.direction - 0.5f) * PAN_WIDTH) * std::numbers::pi_v<float> / 2;
    const float brightness = std::lerp(LIGHTEST_TOUCH_BRIGHTNESS, 1.0f, slot.pressure / 100);
    return {gain * std::cos(angle), gain * std::sin(angle), FromDecibels(slot.low), FromDecibels(slot.mid),
            FromDecibels(slot.high) * brightness};
}

/// Never the same variant twice running.
const Clip* PickVariant(EventDescription& event) {
    const int count = int(event.variants.size());
    // The step is added to the last index and wrapped: with 3 variants and the last at 2, a step
    // of 1 gives 0 and a step of 2 gives 1. The list must not be empty, as its size is the
    // divisor; Start checks that.
    event.lastVariant = (event.lastVariant + Random::Range(1, count)) % count;
    return event.variants[event.lastVariant];
}

/// The mixer is pulled by the device's thread while it lives, and by `Advance` on the frame's thread otherwise.
Result<> TryDevice(System& system) {
    auto speaker = Speaker::Open(system.mixer);
    if (!speaker) return Failure{speaker.Error()};
    system.speaker = std::move(*speaker);
    // Counted afresh for each device, because KeepDevice resets the waits only once a single
    // device has lasted long enough.
    system.secondsPlaying = 0;
    return {};
}

/// A device that has gone away, as a sound server's does when it restarts, is closed, and the default one opened in
/// its place as soon as it can be: at once, and then at waits that grow while each one found goes away again.
void KeepDevice(System& system, float seconds) {
    if (system.speaker && system.speaker->IsPlaying()) {
        if ((system.secondsPlaying += seconds) >= MOST_SECONDS_BETWEEN_OPENINGS) system.nextWait = 0;
        return;
    }
    if (system.speaker) {
        system.speaker.reset();
        system.isDeviceLost = true;
        system.secondsToOpening = system.nextWait;
        Log::Info("The sound device went away");
    }
    // A device that never opened was not lost, so none is looked for then.
    if (!system.isDeviceLost || (system.secondsToOpening -= seconds) > 0) return;
    // The wait grows before the attempt, so it also applies if the device found is lost again
    // soon. From 0, where the first attempt comes at once, it runs 1, 2, 4, 8, 16, 30 seconds.
    system.nextWait = std::clamp(2 * system.nextWait, FIRST_SECONDS_BETWEEN_OPENINGS, MOST_SECONDS_BETWEEN_OPENINGS);
    system.secondsToOpening = system.nextWait;
    if (TryDevice(system)) Log::Info("A sound device was found");
}

}  // namespace

EventInstance EventInstance::Create(std::string_view path) {
    System& system = GetSystem();
    const auto event = system.events.find(path);
    if (event == system.events.end()) return {};

    EventInstance instance;
    // Generation 0 marks a free slot. When there is none, the search ends at the size, and a slot
    // is appended there.
    instance.index = uint32_t(std::ranges::find(system.slots, 0u, &Slot::generation) - system.slots.begin());
    instance.generation = ++lastGeneration;
    if (instance.index == system.slots.size()) system.slots.emplace_back();
    system.slots[instance.index] = {.generation = instance.generation, .event = event->second};
    return instance;
}

// The generation tells this handle's slot from a later user of the same index. The pointer holds
// only until the next Create.
Slot* EventInstance::Find() const {
    if (generation == 0 || !running || index >= running->slots.size()) return nullptr;
    Slot& slot = running->slots[index];
    return slot.generation == generation ? &slot : nullptr;
}

bool EventInstance::IsValid() const {
    return Find() != nullptr;
}

PlaybackState EventInstance::GetPlaybackState() const {
    const Slot* slot = Find();
    return slot && slot->Sounding() ? PlaybackState::Playing : PlaybackState::Stopped;
}

void EventInstance::Start() const {
    Slot* slot = Find();
    if (!slot || slot->event->variants.empty()) return;
    // The slot follows one voice at a time, so the former one is let go first. If no voice is
    // idle, nothing sounds but the handle stays valid.
    Stop(StopMode::Immediate);
    slot->voice = running->mixer.FindIdleVoice();
    if (!slot->voice) return;

    EventDescription& event = *slot->event;
    const Clip* clip = PickVariant(event);
    const bool takes = event.loop && event.variants.size() > 1;
    if (event.bank) {
        Use(*event.bank);
        // Use skips clips that wait for their first start, so the picked one is asked for by
        // itself; a clip already asked for is not queued twice.
        event.bank->Decode(running->decoder, *clip);
        if (takes) {
            for (const Clip* take : event.variants) event.bank->Decode(running->decoder, *take);
        }
    }
    // Loops begin anywhere, or many fingers would play one sound in unison.
    const Voice::Source source{
        .clip = clip,
        .loop = event.loop,
        .pitch = std::exp2(Random::Range(-event.pitchJitter, event.pitchJitter) / 12),
        .startFraction = event.loop ? Random::Range(0.0f, 1.0f) : 0,
        .takes = takes ? std::span<const Clip* const>(event.variants) : std::span<const Clip* const>(),
        .pitchJitter = event.loop ? event.pitchJitter : 0,
        .seed = uint32_t(Random::Range(1, 1 << 30))};
    // A speaker plays the clip a moment late instead; sound mixed into memory must not depend on the decoder's pace.
    if (!running->speaker) {
        // Bank::Fill sets the flag for a damaged clip too, so the wait ends even then, with an
        // empty clip.
        source.clip->decoded.wait(false);
        for (const Clip* take : source.takes) take->decoded.wait(false);
    }
    slot->voice->Start(source, LevelsOf(*slot), slot->paused);
    slot->voiceSerial = slot->voice->Serial();
}

void EventInstance::Stop(StopMode mode) const {
    Slot* slot = Find();
    if (!slot) return;
    if (Voice* voice = slot->Sounding()) voice->FadeOut(mode == StopMode::Immediate ? 0 : slot->event->fadeOut);
    // Forgetting the voice makes the instance count as stopped while the tail fades, and lets a
    // new start take another voice.
    slot->voice = nullptr;
}

void EventInstance::SetPaused(bool paused) const {
    Slot* slot = Find();
    if (!slot) return;
    // Kept even when nothing sounds, as the next Start passes it to its voice.
    slot->paused = paused;
    if (Voice* voice = slot->Sounding()) voice->SetPaused(paused);
}

void EventInstance::SetParameter(std::string_view name, float value) const {
    Slot* slot = Find();
    const auto* parameter = std::ranges::find(PARAMETERS, name, &Parameter::name);
    // NaN is turned away here because clamp would not bring it into range.
    if (!slot || parameter == std::end(PARAMETERS) || std::isnan(value)) return;
    value = std::clamp(value, parameter->min, parameter->max);
    if (std::exchange(slot->*parameter->field, value) == value) return;
    if (Voice* voice = slot->Sounding()) voice->SetLevels(LevelsOf(*slot));
}

void EventInstance::Release() const {
    Slot* slot = Find();
    if (!slot) return;
    // A loop or a paused one-shot would hold its voice for good, with no handle left to end or
    // resume it.
    if (slot->event->loop || slot->paused) Stop(StopMode::AllowFadeOut);
    *slot = {};
}

Result<> LoadBank(std::string_view bytes, Keeping keeping) {
    auto parsed = Bank::Parse(bytes);
    if (!parsed) return Failure{parsed.Error()};
    // The name is known only after parsing. A repeated load succeeds, and the first bank keeps its
    // own Keeping.
    if (HasBankLoaded((*parsed)->name)) return {};

    System& system = GetSystem();
    Bank& bank = *system.banks.emplace_back(std::move(*parsed));
    bank.isReloadable = keeping == Keeping::WhileRecent;
    // The map points into the bank's event vector, which must not grow from here on. A path that
    // is already registered keeps its earlier event.
    for (EventDescription& event : bank.events) system.events.emplace(event.path, &event);
    Use(bank);
    return {};
}

bool HasBankLoaded(std::string_view name) {
    return FindBank(name) != nullptr;
}

void PrepareBank(std::string_view name) {
    if (Bank* bank = FindBank(name)) Use(*bank);
}

void AddGatedEvent(std::string_view path, std::vector<int16_t> samples) {
    System& system = GetSystem();
    if (system.events.contains(path)) return;
    auto& [event, clip] = system.looseEvents.emplace_back();
    clip.samples = std::move(samples);
    // No decoder fills this clip, so it is marked as ready here, or a Start without a speaker
    // would wait forever.
    clip.decoded = true;
    event = {.path = std::string(path), .dragGated = true, .variants = {&clip}};
    system.events.emplace(event.path, &event);
}

void OpenDevice() {
    System& system = GetSystem();
    if (system.speaker) return;
    if (const auto opened = TryDevice(system); !opened) {
        // In every build, since it is not a fault: the person at the machine is to know why it is silent.
        fmt::print(stderr, "{}: no sound device; playing silently\n", program_invocation_short_name);
        Log::Info("No sound: {}", opened.Error());
    }
}

void Shutdown() {
    running.reset();
}

void SetSuspended(bool suspended) {
    GetSystem().mixer.SetSuspended(suspended);
}

void Advance(float seconds) {
    System& system = GetSystem();
    DropOldestBank(system);
    // Comes before the speaker check, so that a device lost in this frame is replaced at once or
    // else mixing into memory takes over.
    KeepDevice(system, seconds);
    if (system.speaker) return;
    std::array<int16_t, 2048> buffer;
    system.framesOwed += double(std::min(seconds, MOST_SECONDS_MIXED)) * SAMPLE_RATE;
    // Rounds to whole frames and carries the rest over: 441.7 owed mixes 442 and leaves -0.3 for
    // the next call. The buffer holds 1024 stereo frames, so 2400 are mixed as 1024, 1024 and 352.
    while (system.framesOwed >= 0.5) {
        const size_t frames = std::min(size_t(system.framesOwed + 0.5), buffer.size() / 2);
        const std::span samples(buffer.data(), frames * 2);
        system.mixer.Render(samples);
        Mixed.Raise(samples);
        system.framesOwed -= double(frames);
    }
}

int VoiceCount() {
    return running ? running->mixer.VoiceCount() : 0;
}

}  // namespace Engine::Audio
