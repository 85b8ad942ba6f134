/*
 * Renders each tone to samples, encodes it as a mono Ogg Vorbis stream and packs the streams
 * behind a JSON index of their offsets and sizes. Encode sets up the encoder that WriteTone fills,
 * then drains its packets into pages. The bank is a tag, the index's length, the index and the
 * joined clips, in that order.
 */
#include "support/ToneBank.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/audio/Audio.h"

using Engine::Audio::SAMPLE_RATE;

namespace {

void WriteTone(const Tone& tone, vorbis_dsp_state& encoder) {
    constexpr float EDGE_SAMPLES = 480;
    const int clip = tone.seconds > 0 ? int(tone.seconds * SAMPLE_RATE) : tone.loop ? SAMPLE_RATE : SAMPLE_RATE / 5;
    // A margin of 100 adds 200 samples. The fades lie at the outer ends of this longer length, so
    // a margin of 480 or more keeps them out of the clip itself.
    const int length = clip + 2 * tone.margin;
    float* samples = vorbis_analysis_buffer(&encoder, length)[0];
    for (int i = 0; i < length; ++i) {
        // Rises from 0 to 1 over the first 480 samples, with 0.5 at sample 240, and falls likewise
        // at the end, so that the tone doesn't start or stop with a click.
        const float envelope = std::min({1.0f, float(i) / EDGE_SAMPLES, float(length - i) / EDGE_SAMPLES});
        samples[i] = 0.5f * envelope * float(std::sin(2 * std::numbers::pi * tone.hertz * i / SAMPLE_RATE));
    }
    vorbis_analysis_wrote(&encoder, length);
    // A count of zero marks the end of the stream, so that the encoder gives out its last blocks.
    vorbis_analysis_wrote(&encoder, 0);
}

std::string Encode(const Tone& tone) {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, SAMPLE_RATE, 0.9f);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    ogg_stream_init(&stream, 1);

    std::string file;
    const auto append = [&](ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing after each packet leaves nothing behind in the stream, and puts the first
        // header on a page of its own, as Vorbis requires.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) append(header);
    WriteTone(tone, encoder);
    // A packet points into the block's memory, which the next round reuses, so `append` must run
    // as the loop's step, before the next blockout.
    for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1; append(packet)) {
        vorbis_analysis(&block, &packet);
    }

    // The block goes before the encoder it belongs to, and the info last, since the encoder refers
    // to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

}  // namespace

std::string ToneBank(const std::string& bank, const std::vector<Tone>& tones) {
    std::string payload;
    auto events = nlohmann::json::array();
    for (const Tone& tone : tones) {
        const std::string clip = Encode(tone);
        // Offsets count from the start of the payload and are taken before the clip is appended:
        // clips of 300 and 200 bytes give [0, 300] and [300, 200].
        events.push_back({{"path", "event:/" + bank + "/" + tone.name},
                          {"loop", tone.loop},
                          {"dragGated", tone.dragGated},
                          {"fadeOut", 0.1},
                          {"margin", tone.margin},
                          {"clips", nlohmann::json::array({{payload.size(), clip.size()}})}});
        payload += clip;
    }
    const std::string index = nlohmann::json{{"name", bank}, {"events", events}}.dump();
    // The length is little-endian, so an index of 300 bytes gives 44, 1, 0, 0. Only the low two
    // bytes are filled, so the index must stay below 65536 bytes.
    return "VBNK" + std::string{char(index.size()), char(index.size() >> 8), 0, 0} + index + payload;
}
