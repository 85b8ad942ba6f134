#include "engine/audio/Bank.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <span>

#include "engine/audio/Audio.h"
#include "engine/audio/VorbisSetup.h"
#include "engine/core/Heap.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Engine::Audio {
namespace {

constexpr std::string_view MAGIC = "VBNK";
constexpr size_t HEADER_SIZE = 8;
constexpr size_t MAX_CLIP_SAMPLES = SAMPLE_RATE * 120;
constexpr size_t LONGEST_EAGER_SAMPLES = SAMPLE_RATE * 12;
/// A bank from outside costs at most this, decoded: several times the largest that the app ships.
constexpr size_t MAX_CLIPS = 256;
constexpr size_t MAX_BANK_SAMPLES = SAMPLE_RATE * 300;
/// A clip may decode to a little more than its last page claims: the decoder works a block at a time.
constexpr size_t LENGTH_SLACK_SAMPLES = 8192;

size_t ReadLength(std::string_view bytes) {
    size_t length = 0;
    for (int i = 3; i >= 0; --i) length = length << 8 | uint8_t(bytes[i]);
    return length;
}

size_t ReadFromMemory(void* target, size_t size, size_t count, void* source) {
    auto& rest = *static_cast<std::string_view*>(source);
    const size_t copied = rest.copy(static_cast<char*>(target), size * count);
    rest.remove_prefix(copied);
    return copied / size;
}

/// The samples in an Ogg Vorbis file, as its last page gives them, or 0 when that cannot be read.
size_t LengthOf(std::string_view bytes) {
    constexpr size_t GRANULE_AT = 6;
    const size_t page = bytes.rfind("OggS");
    if (page == std::string_view::npos || bytes.size() - page < GRANULE_AT + 8) return 0;
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = granule << 8 | uint8_t(bytes[page + GRANULE_AT + size_t(i)]);
    return granule > MAX_CLIP_SAMPLES ? 0 : size_t(granule);
}

/// Whether the file's headers are those of a clip that this mixer can play, without decoding any sound.
Result<> CheckVorbis(std::string_view bytes) {
    if (auto setup = CheckSetupHeaders(bytes, Links::First); !setup) return setup;
    OggVorbis_File file;
    if (ov_test_callbacks(&bytes, &file, nullptr, 0, {.read_func = ReadFromMemory}) != 0) {
        return Failure{"it is not Ogg Vorbis"};
    }
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);
    const vorbis_info& format = *ov_info(&file, -1);
    if (format.channels != 1 || format.rate != SAMPLE_RATE) return Failure{"it is not mono at 48 kHz"};
    return {};
}

Result<std::vector<int16_t>> DecodeVorbis(std::string_view bytes) {
    // The bank's bound counted the length that the clip claims, so it may not decode to more.
    const size_t claimed = LengthOf(bytes);
    if (const auto setup = CheckSetupHeaders(bytes); !setup) return Failure{setup.Error()};
    OggVorbis_File file;
    if (ov_open_callbacks(&bytes, &file, nullptr, 0, {.read_func = ReadFromMemory}) != 0) {
        return Failure{"it is not Ogg Vorbis"};
    }
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);
    const vorbis_info& format = *ov_info(&file, -1);
    if (format.channels != 1 || format.rate != SAMPLE_RATE) return Failure{"it is not mono at 48 kHz"};

    std::vector<int16_t> samples;
    samples.reserve(claimed);
    std::array<int16_t, 4096> chunk;
    while (const long size = ov_read(&file, reinterpret_cast<char*>(chunk.data()), sizeof chunk,
                                     std::endian::native == std::endian::big, sizeof(int16_t), 1, nullptr)) {
        if (size < 0) return Failure{"it is damaged"};
        if (samples.size() > claimed + LENGTH_SLACK_SAMPLES) return Failure{"it is longer than it claims"};
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + size / sizeof(int16_t));
    }
    return samples;
}

EventDescription ReadEvent(const Json& json) {
    return {.path = json.at("path"),
            .loop = json.value("loop", false),
            .dragGated = json.value("dragGated", false),
            .gain = std::clamp(json.value("gain", 0.0f), -80.0f, 20.0f),
            .pitchJitter = std::clamp(json.value("pitchJitter", 0.0f), 0.0f, 12.0f),
            .fadeOut = std::clamp(json.value("fadeOut", 0.0f), 0.0f, 10.0f)};
}

}  // namespace

Result<std::unique_ptr<Bank>> Bank::Parse(std::string_view bytes) {
    if (bytes.size() < HEADER_SIZE || !bytes.starts_with(MAGIC)) return Failure{"Not a sound bank"};
    const size_t indexSize = ReadLength(bytes.substr(MAGIC.size()));
    bytes.remove_prefix(HEADER_SIZE);
    if (indexSize > bytes.size()) return Failure{"The sound bank is cut short"};
    const auto index = ParseJson(bytes.substr(0, indexSize));
    if (!index) return Failure{"The sound bank's index is damaged: " + index.Error()};

    auto bank = std::make_unique<Bank>();
    bank->payload = bytes.substr(indexSize);
    size_t samples = 0;
    bool isAnyPlayable = false;
    try {
        bank->name = index->at("name");
        for (const Json& entry : index->at("events")) {
            EventDescription& event = bank->events.emplace_back(ReadEvent(entry));
            event.bank = bank.get();
            for (const Json& range : entry.at("clips")) {
                Clip& clip = bank->clips.emplace_back();
                clip.offset = range.at(0);
                clip.size = range.at(1);
                clip.margin = entry.value("margin", size_t(0));
                if (clip.offset > bank->payload.size() || clip.size > bank->payload.size() - clip.offset) {
                    return Failure{"The sound bank is cut short"};
                }
                if (bank->clips.size() > MAX_CLIPS) return Failure{"The sound bank holds too many clips"};
                const std::string_view file = std::string_view(bank->payload).substr(clip.offset, clip.size);
                const size_t length = LengthOf(file);
                if ((samples += length) > MAX_BANK_SAMPLES) return Failure{"The sound bank's clips are too long"};
                isAnyPlayable = isAnyPlayable || CheckVorbis(file);
                clip.waits = length > LONGEST_EAGER_SAMPLES;
                event.variants.push_back(&clip);
            }
        }
    } catch (const Json::exception& error) {
        return Failure{std::string("The sound bank's index is damaged: ") + error.what()};
    }
    if (!bank->clips.empty() && !isAnyPlayable) return Failure{"None of the sound bank's clips can be played"};
    return bank;
}

namespace {

/// The codec blurs a one-shot's first sound back to its very first sample, which would start it with a step.
void SwellIn(std::vector<int16_t>& samples) {
    constexpr size_t SWELL = SAMPLE_RATE / 2000;
    for (size_t i = 0; i < std::min(SWELL, samples.size()); ++i) {
        const float share = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * float(i) / SWELL);
        samples[i] = int16_t(float(samples[i]) * share);
    }
}

/// The codec gets a loop's two ends a little wrong each in its own way, which leaves a step where they meet. What was
/// encoded after the end is the codec's second rendering of the start, and continues the end without a step: the
/// start fades from it into its own.
void JoinEnds(std::span<int16_t> loop, std::span<const int16_t> afterEnd) {
    const size_t fade = std::min(afterEnd.size(), loop.size());
    for (size_t i = 0; i < fade; ++i) {
        const float own = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * float(i) / float(fade));
        loop[i] = int16_t(std::lround(float(afterEnd[i]) * (1 - own) + float(loop[i]) * own));
    }
}

}  // namespace

void Bank::Fill(Clip& clip) {
    if (auto samples = DecodeVorbis(std::string_view(payload).substr(clip.offset, clip.size))) {
        const auto margin = ptrdiff_t(std::min(clip.margin, samples->size() / 2));
        if (margin == 0) {
            clip.samples = std::move(*samples);
            SwellIn(clip.samples);
        } else {
            clip.samples.assign(samples->begin() + margin, samples->end() - margin);
            JoinEnds(clip.samples, std::span(*samples).last(size_t(margin)));
        }
    } else {
        Log::Error("A clip of sound bank {} stays silent: {}", name, samples.Error());
    }
    clip.decoded = true;
    clip.decoded.notify_all();
}

void Bank::Decode(Worker& decoder) {
    std::vector<Clip*> eager;
    for (Clip& clip : clips) {
        if (clip.waits || std::exchange(clip.asked, true)) continue;
        eager.push_back(&clip);
    }
    ++decoding;
    decoder.Run([this, eager = std::move(eager)] {
        for (Clip* clip : eager) Fill(*clip);
        --decoding;
    });
}

void Bank::Decode(Worker& decoder, const Clip& wanted) {
    const auto clip = std::ranges::find_if(clips, [&](const Clip& clip) { return &clip == &wanted; });
    if (clip == clips.end() || std::exchange(clip->asked, true)) return;
    ++decoding;
    decoder.Run([this, &clip = *clip] {
        Fill(clip);
        --decoding;
    });
}

void Bank::DecodeAll() {
    for (Clip& clip : clips) {
        if (!std::exchange(clip.asked, true)) Fill(clip);
    }
}

bool Bank::DropSamples() {
    if (decoding > 0) return false;
    for (Clip& clip : clips) {
        clip.decoded = false;
        clip.asked = false;
        std::vector<int16_t>().swap(clip.samples);
    }
    Heap::NoteChurn();
    return true;
}

}  // namespace Engine::Audio
