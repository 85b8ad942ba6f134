#include "bake/sound/Clip.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <string_view>

#include "bake/sound/Voice.h"

namespace Bake::Sound {
namespace {

/// Decibels below full scale, in the order of `Gesture::Kind`: a slow stroke comes out at about -18 LUFS in the app.
constexpr std::array<float, 7> LOUDNESS{-13, -17, -18, -18.5f, -15.5f, -19, -18};
/// Leaves room for the codec's overshoot under -3 dB.
constexpr float CEILING = 0.5f;
constexpr Range LEVEL{-60, 12};

/// A voice's "level" is relative to the others, and its "levels" set it apart for single gestures; -60 is silence.
float GainOf(const Recipe& voice, Gesture::Kind kind) {
    const float usual = voice["level"].Number(LEVEL, 0);
    std::vector<float> levels;
    for (const std::string& name : Gesture::NAMES) levels.push_back(voice["levels"][name].Number(LEVEL, usual));
    return levels[int(kind)] > LEVEL.least ? FromDecibels(levels[int(kind)]) : 0;
}

/// A small, soft room: a few damped echoes of unrelated lengths.
Signal Room(const Signal& dry, float seconds) {
    Signal wet = dry.Blank();
    for (const float delay : {0.0171f, 0.0233f, 0.0297f, 0.0371f, 0.0411f, 0.0437f}) {
        std::vector<float> line(Samples(delay));
        size_t place = 0;
        Filter walls(4500, 0.6f);
        const float feedback = std::pow(0.001f, delay / seconds);
        wet.Mix(dry.Through([&](float sample, int) {
            float& slot = line[place++ % line.size()];
            const float echo = walls.Low(slot);
            slot = sample + echo * feedback;
            return echo;
        }),
                0.4f);
    }
    return wet;
}

void FadeOut(Signal& sound) {
    const int fade = sound.Length() / 4;
    for (int i = 0; i < fade; ++i) {
        sound.samples[sound.Length() - 1 - i] *= std::pow(std::sin(TAU / 4 * float(i) / float(fade)), 2.0f);
    }
}

/// Holds every peak under `CEILING` with a gain that dips over the millisecond before it and recovers over a tenth of
/// a second after, so that the limiting itself is not heard as a click or a pump.
void Limit(Signal& sound, float ceiling) {
    constexpr int ATTACK = RATE / 1000;
    constexpr float RELEASE = 1.0f / (0.1f * RATE);
    const int length = sound.Length();
    // A loop's neighbours are found round the end; a one-shot has nothing to limit beyond its ends.
    const auto wanted = [&](int i) {
        if (sound.loops) i = (i % length + length) % length;
        if (i < 0 || i >= length) return 1.0f;
        return std::min(1.0f, ceiling / std::max(std::abs(sound.samples[i]), 1e-9f));
    };

    std::vector<float> gain(length);
    float held = 1;
    // The least gain wanted over the coming attack: the places ahead whose wants rise from the front to the back.
    std::deque<std::pair<int, float>> rising;
    for (int pass = sound.loops ? 0 : 1; pass < 2; ++pass) {
        rising.clear();
        for (int i = 0, next = 0; i < length; ++i) {
            for (; next < i + ATTACK; ++next) {
                const float want = wanted(next);
                while (!rising.empty() && rising.back().second >= want) rising.pop_back();
                rising.emplace_back(next, want);
            }
            while (rising.front().first < i) rising.pop_front();
            gain[i] = held = std::min(rising.front().second, held + (1 - held) * RELEASE);
        }
    }
    // The mean of the gains over the attack is at most the gain wanted at any peak within it.
    const auto gainAt = [&](int i) {
        if (sound.loops) return gain[(i % length + length) % length];
        return gain[std::max(i, 0)];  // Low enough for whatever peaks in the first millisecond.
    };
    double sum = 0;
    for (int i = -ATTACK + 1; i < 0; ++i) sum += gainAt(i);
    for (int i = 0; i < length; ++i) {
        sum += gainAt(i);
        const float mean = float(sum / ATTACK);
        sum -= gainAt(i - ATTACK + 1);
        sound.samples[i] *= mean;
    }
}

/// The share of the power between 2 and 5 kHz, where the ear is keenest, that one stretch of `seconds` in ten reaches,
/// leaving out silence. Pink noise puts about an eighth there.
float GlareOf(const Signal& sound, float seconds) {
    const Signal keen = sound.Within({2000, 5000});
    const int window = Samples(seconds);
    std::vector<float> shares;
    for (int start = 0; start + window / 2 <= sound.Length(); start += window / 2) {
        double within = 0, all = 0;
        for (int i = start; i < std::min(start + window, sound.Length()); ++i) {
            within += double(keen.samples[i]) * keen.samples[i];
            all += double(sound.samples[i]) * sound.samples[i];
        }
        if (all > 1e-9) shares.push_back(float(within / all));
    }
    if (shares.empty()) return 0;
    std::ranges::sort(shares);
    return shares[shares.size() * 9 / 10];
}

/// A sound that dwells in the band where the ear is keenest tires it within minutes; this dips the band until it
/// holds no more than a quarter of the power. A breathy whisper takes up to 20 dB. A take, such as a phrase, is heard
/// alone between pauses, so that the ear meets each of its words by itself: it is judged half a second at a time.
void Soothe(Signal& sound, bool heardAlone) {
    constexpr float MOST_GLARE = 0.25f;
    const float seconds = heardAlone ? 0.5f : 1;
    for (float dip = 2; dip <= 20 && GlareOf(sound, seconds) > MOST_GLARE; dip += 2) {
        Filter keen(3200, 0.8f);
        const float cut = 1 - FromDecibels(-2);
        sound = sound.Through([&](float sample, int) { return sample - cut * keen.Band(sample); });
    }
}

/// A voice that speaks tells a loop phrase by phrase.
bool TellsTakes(const Recipe& voice) {
    return voice["voice"].Text() == "whisper";
}

float PeakOf(const Signal& sound) {
    float peak = 1e-9f;
    for (const float sample : sound.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Limiting costs a little loudness, and the DC filter a little more, so it takes a few rounds. A sound so sharp that
/// it would need more limiting than that to reach its loudness stays quieter instead, and keeps its snap. A loop's
/// crackle is many small peaks, which bear more.
Signal Master(Signal sound, float loudness, float ceiling) {
    const float MOST_LIMITING = sound.loops ? 3 : 2;
    const auto withoutDc = [](const Signal& sound) {
        Filter dc(30, 0.6f);
        return sound.Through([&](float sample, int) { return dc.High(sample); });
    };
    for (int round = 0; round < 3; ++round) {
        sound = withoutDc(sound);
        sound.Scale(std::min(loudness / std::max(sound.Loudness(), 1e-9f), MOST_LIMITING * ceiling / PeakOf(sound)));
        Limit(sound, ceiling);
    }
    sound = withoutDc(sound);  // A limited peak is seldom symmetric.
    if (!sound.loops) FadeOut(sound);
    return sound;
}

/// A loop of one piece is turned round to begin where its highs are quietest over 20 ms and its level is steady, so
/// that its seam falls between the crackles, pops and swells that it carries, wherever anything plays it round.
Signal BeginWhereQuiet(Signal loop) {
    const int length = loop.Length(), width = Samples(0.02f), span = Samples(0.2f);
    if (length < 4 * span) return loop;
    Filter first(12000, 0.54f), second(12000, 1.31f);  // Fourth-order Butterworth: a seam clicks in the highs.
    const Signal above = loop.Through([&](float sample, int) { return second.High(first.High(sample)); });
    // Energies summed over the loop twice, so that a stretch across its end is a difference too.
    std::vector<double> highs(size_t(2 * length) + 1), all(size_t(2 * length) + 1);
    for (int i = 0; i < 2 * length; ++i) {
        highs[i + 1] = highs[i] + double(above.samples[i % length]) * above.samples[i % length];
        all[i + 1] = all[i] + double(loop.samples[i % length]) * loop.samples[i % length];
    }
    const auto between = [&](const std::vector<double>& sums, int from, int to) {  // Within a loop of its start.
        return sums[length + to] - sums[length + from];
    };
    constexpr double STEADY = 1.4;  // 1.5 dB, as a ratio of energies.
    int quietest = 0;
    // A steady place with the quietest highs, or failing any, the steadiest place.
    std::pair<bool, double> best{true, INFINITY};
    for (int centre = 0; centre < length; centre += Samples(0.001f)) {
        const int at = centre > length / 2 ? centre - length : centre;  // Keeps every stretch within the sums.
        const double before = between(all, at - span, at) + 1e-12, after = between(all, at, at + span) + 1e-12;
        const double step = std::max(before / after, after / before);
        const std::pair place =
            step <= STEADY ? std::pair{false, between(highs, at - width / 2, at + width / 2)} : std::pair{true, step};
        if (place < best) best = place, quietest = centre;
    }
    std::ranges::rotate(loop.samples, loop.samples.begin() + quietest);
    return loop;
}

void Append(std::string& file, const ogg_page& page) {
    file.append(reinterpret_cast<const char*>(page.header), page.header_len);
    file.append(reinterpret_cast<const char*>(page.body), page.body_len);
}

std::string EncodeOnce(const Signal& signal) {
    // Half a minute of auto-play in every bank weighs on memory, and it plays under no finger: it is kept smaller.
    constexpr float LONG_SECONDS = 10;
    const float QUALITY = float(signal.Length()) > LONG_SECONDS * RATE ? 0.0f : 0.5f;
    constexpr int STREAM_SERIAL = 1;
    constexpr int CHUNK = 4096;

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, RATE, QUALITY);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
    ogg_stream_init(&stream, STREAM_SERIAL);

    std::string file;
    std::array<ogg_packet, 3> headers;
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    for (ogg_page page; ogg_stream_flush(&stream, &page);) Append(file, page);

    // The last chunk is empty, which ends the stream.
    for (int done = 0, count = CHUNK; count > 0; done += count) {
        count = std::min(CHUNK, signal.Length() - done);
        std::copy_n(signal.samples.begin() + done, count, vorbis_analysis_buffer(&state, CHUNK)[0]);
        vorbis_analysis_wrote(&state, count);
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet);) ogg_stream_packetin(&stream, &packet);
        }
        for (ogg_page page; ogg_stream_pageout(&stream, &page);) Append(file, page);
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

/// The highest sample that the file decodes to.
float DecodedPeak(std::string_view file) {
    OggVorbis_File decoder;
    std::FILE* bytes = fmemopen(const_cast<char*>(file.data()), file.size(), "rb");
    if (bytes && ov_open(bytes, &decoder, nullptr, 0) != 0) {
        std::fclose(bytes);
        bytes = nullptr;
    }
    if (!bytes) throw std::runtime_error("the codec cannot read back its own clip");  // Else `ov_clear` closes it.
    float peak = 0;
    float** channels = nullptr;
    for (long count; (count = ov_read_float(&decoder, &channels, 4096, nullptr)) > 0;) {
        for (long i = 0; i < count; ++i) peak = std::max(peak, std::abs(channels[0][i]));
    }
    ov_clear(&decoder);
    return peak;
}

}  // namespace

Signal RenderClip(const Recipe& material, Gesture::Kind kind, const std::string& seed, int take) {
    Dice dice(seed);
    const float tail = material["tail"].Number({0.02f, 3}, 0.1f);
    const Gesture gesture(kind, tail, dice, take);

    std::vector<std::pair<Signal, float>> sounds;
    int length = gesture.effort.Length();
    int told = 0;  // Where the voices that tell a take fall silent.
    for (const Recipe& voice : material["voices"].SomeItems()) {
        Signal sound = Voice::Named(voice["voice"])(voice, gesture, dice);
        if (!sound.loops) length = std::max(length, sound.Length());
        if (take >= 0 && TellsTakes(voice)) {
            const float peak = PeakOf(sound);
            int last = sound.Length();
            while (last > 1 && std::abs(sound.samples[last - 1]) < peak * 1e-4f) --last;
            told = std::max(told, last);
        }
        const float gain = GainOf(voice, kind);
        if (const float loudness = sound.Loudness(); loudness > 1e-7f)
            sounds.emplace_back(std::move(sound), gain / loudness);
    }
    Signal mix(length, gesture.effort.loops);
    for (auto& [sound, gain] : sounds) {
        sound.samples.resize(size_t(length));
        mix.Mix(sound, gain);
    }
    if (mix.Loudness() == 0) material["voices"].Fail("a voice that answers the gesture " + Gesture::NAMES[int(kind)]);
    // What follows a take is the pause, which the app draws afresh each time; the other voices end with it.
    if (take >= 0) mix.samples.resize(std::min(size_t(told + Samples(0.1f)), mix.samples.size()));
    if (const float room = material["room"].Number({0, 1}, 0); room > 0) mix.Mix(Room(mix, 0.15f + tail), room);
    Soothe(mix, take >= 0);
    if (take >= 0) {
        // Whatever else sounds, such as a murmur, swells in before the phrase, and what still rings, the room's echoes
        // and the dip's own ringing among it, dies away.
        const int swell = std::min(Samples(0.02f), mix.Length()), fade = std::min(Samples(0.1f), mix.Length());
        for (int i = 0; i < swell; ++i) mix.samples[i] *= float(i) / float(swell);
        for (int i = 0; i < fade; ++i) mix.samples[mix.Length() - 1 - i] *= float(i) / float(fade);
    }
    const float apart = material["loudness"][Gesture::NAMES[int(kind)]].Number({-12, 12}, 0);
    // A gesture set apart peaks higher or lower too, for sharp sounds reach their ceiling before their loudness.
    constexpr float HIGHEST_CEILING = 0.63f;  // -4 dBFS, which leaves room for the codec under -3.
    const float ceiling = std::min(CEILING * FromDecibels(apart), HIGHEST_CEILING);
    Signal mastered = Master(std::move(mix), FromDecibels(LOUDNESS[int(kind)] + apart), ceiling);
    return mastered.loops && take < 0 ? BeginWhereQuiet(std::move(mastered)) : mastered;
}

int TakesOf(const Recipe& material, Gesture::Kind kind) {
    using enum Gesture::Kind;
    if (kind != SlowSwipe && kind != Scratch && kind != AutoPlay) return 0;
    for (const Recipe& voice : material["voices"].SomeItems()) {
        if (TellsTakes(voice)) return int(voice[kind == Scratch ? "patter" : "phrases"].SomeItems().size());
    }
    return 0;
}

std::string EncodeVorbis(const Signal& signal) {
    // The codec overshoots a sharp peak, the more so at the lower quality: a clip that it takes over -3 dBFS is
    // encoded again a little quieter.
    constexpr float MOST = 0.7f;
    std::string file = EncodeOnce(signal);
    float peak = DecodedPeak(file);
    if (peak < MOST) return file;
    for (Signal quieter = signal; peak >= MOST; peak = DecodedPeak(file)) {
        quieter.Scale(0.98f * MOST / peak);
        file = EncodeOnce(quieter);
    }
    return file;
}

}  // namespace Bake::Sound
