/*
 * Opens an Ogg file with a Theora stream and perhaps a Vorbis one, and decodes both from packets
 * held in memory. Open splits the file into packets per stream, checks the Theora headers and
 * yields an immutable clip. Pictures then come in sequence from a TheoraReader with its own
 * decoder state, while DecodeSound turns the sound track into mono samples in one call. In both
 * streams the first HEADER_PACKETS packets set up the decoder and have to be fed to it in order.
 */
#include "engine/video/VideoClip.h"

#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/audio/VorbisSetup.h"

namespace Engine {
namespace {

constexpr uint32_t MAX_SIDE = 4096;
constexpr float MAX_FRAME_RATE = 120;
constexpr size_t MAX_STREAMS = 8;
constexpr size_t MAX_SOUND_SECONDS = 600;

/// One of the codecs' structures, cleared at the end of its scope. Clearing one that is still all zero is harmless.
template <class T, auto Clear>
struct Scoped : T {
    Scoped() : T{} {}
    // A copy would share the structure's pointers and free them twice.
    Scoped(const Scoped&) = delete;
    ~Scoped() { Clear(this); }
};

struct Stream {
    Scoped<ogg_stream_state, ogg_stream_clear> state;
    // Copies, because libogg reuses its own packet memory as more pages come in.
    std::vector<std::string> packets;
};

ogg_packet PacketAt(const std::vector<std::string>& packets, size_t index) {
    // The packet borrows the string's bytes, so `packets` has to outlive it. The first one carries
    // b_o_s, without which libvorbis refuses the identification header.
    return {.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(packets[index].data())),
            .bytes = long(packets[index].size()),
            .b_o_s = index == 0,
            .granulepos = -1,
            .packetno = int64_t(index)};
}

/// Fills `streams` by serial number, and tells whether every one of them is whole.
bool SplitStreams(std::string_view file, std::map<int, Stream>& streams) {
    Scoped<ogg_sync_state, ogg_sync_clear> sync;
    ogg_sync_init(&sync);
    file.copy(ogg_sync_buffer(&sync, long(file.size())), file.size());
    ogg_sync_wrote(&sync, long(file.size()));

    ogg_page page;
    // The whole file is already in the buffer, so 0 means its end; a negative value means that
    // bytes were skipped to find a page.
    while (const int found = ogg_sync_pageout(&sync, &page)) {
        if (found < 0 || streams.size() > MAX_STREAMS) return false;
        const auto [entry, isNew] = streams.try_emplace(ogg_page_serialno(&page));
        Stream& stream = entry->second;
        if (isNew) ogg_stream_init(&stream.state, entry->first);
        ogg_stream_pagein(&stream.state, &page);
        ogg_packet packet;
        while (const int taken = ogg_stream_packetout(&stream.state, &packet)) {
            if (taken < 0) return false;
            stream.packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    // Each stream has to have reached the page marked as its last. A file without pages passes
    // with an empty map, and Open then fails on the missing headers.
    return std::ranges::all_of(streams, [](auto& entry) { return ogg_stream_eos(&entry.second.state) != 0; });
}

struct TheoraHeaders {
    Scoped<th_info, th_info_clear> info;
    Scoped<th_comment, th_comment_clear> comment;
    th_setup_info* setup = nullptr;

    ~TheoraHeaders() { th_setup_free(setup); }

    bool Read(const std::vector<std::string>& packets, size_t count) {
        // At least one picture has to follow the headers, or there would be nothing to decode.
        if (packets.size() <= count) return false;
        for (size_t i = 0; i < count; ++i) {
            ogg_packet packet = PacketAt(packets, i);
            if (th_decode_headerin(&info, &comment, &setup, &packet) <= 0) return false;
        }
        // A zero denominator gives infinity or NaN, and both fail the frame rate's range.
        return info.frame_width <= MAX_SIDE && info.frame_height <= MAX_SIDE && info.pic_width > 0 &&
               info.pic_height > 0 && FrameRate() >= 1 && FrameRate() <= MAX_FRAME_RATE;
    }

    float FrameRate() const { return float(info.fps_numerator) / float(info.fps_denominator); }
};

/// From studio-range BT.601.
Bitmap::Pixel ToRgb(int luma, int blue, int red) {
    // Factors are scaled by 256, and the 128 rounds. Luma 235 without tint gives 298 * 219 + 128 =
    // 65390, which shifts to 255; luma 16 gives 0.
    const auto channel = [base = 298 * (luma - 16) + 128](int tint) { return std::clamp((base + tint) >> 8, 0, 255); };
    blue -= 128;
    red -= 128;
    return {channel(409 * red), channel(-100 * blue - 208 * red), channel(516 * blue), 255};
}

Bitmap ToBitmap(const th_info& info, const th_ycbcr_buffer planes) {
    // The shift is 1 where the colour planes are smaller: in 4:2:0, pixel (21, 10) takes its
    // colour from (10, 5).
    const int xShift = planes[1].width < planes[0].width;
    const int yShift = planes[1].height < planes[0].height;
    const auto sample = [planes](int plane, int x, int y) { return planes[plane].data[y * planes[plane].stride + x]; };
    Bitmap picture(int(info.pic_width), int(info.pic_height));
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const int x = column + int(info.pic_x);
            const int y = row + int(info.pic_y);
            picture.At(column, row) =
                ToRgb(sample(0, x, y), sample(1, x >> xShift, y >> yShift), sample(2, x >> xShift, y >> yShift));
        }
    }
    return picture;
}

void AppendAsMono(std::vector<int16_t>& samples, float** channels, int channelCount, int length) {
    for (int i = 0; i < length; ++i) {
        float sum = 0;
        for (int channel = 0; channel < channelCount; ++channel) sum += channels[channel][i];
        // Decoded Vorbis may go beyond 1, which would overflow 16 bits without the clamp.
        samples.push_back(int16_t(std::clamp(sum / float(channelCount), -1.0f, 1.0f) * INT16_MAX));
    }
}

}  // namespace

class VideoClip::TheoraReader final : public PictureReader {
public:
    explicit TheoraReader(std::shared_ptr<const VideoClip> clip) : clip(std::move(clip)) {
        // Plain `clip` would be the parameter, already moved from. If the headers fail, `decoder`
        // stays null and IsOpen says so.
        if (headers.Read(this->clip->pictures, HEADER_PACKETS)) decoder = th_decode_alloc(&headers.info, headers.setup);
    }
    ~TheoraReader() override { th_decode_free(decoder); }

    bool IsOpen() const { return decoder; }

    Result<Bitmap> ReadUpTo(int frame) override {
        // Pictures build on earlier ones, so they are decoded in turn and there is no way back:
        // after frame 7, asking for 3 decodes nothing and returns 7 again. A failed packet is not
        // counted, so the next call meets it again.
        for (; nextFrame <= std::clamp(frame, 0, clip->FrameCount() - 1); ++nextFrame) {
            const ogg_packet packet = PacketAt(clip->pictures, size_t(HEADER_PACKETS + nextFrame));
            if (th_decode_packetin(decoder, &packet, nullptr) < 0) return Failure{"A picture is damaged"};
        }
        th_ycbcr_buffer planes;
        th_decode_ycbcr_out(decoder, planes);
        return ToBitmap(headers.info, planes);
    }

private:
    // Shared ownership keeps the packets in place while the decoder reads them.
    std::shared_ptr<const VideoClip> clip;
    TheoraHeaders headers;
    th_dec_ctx* decoder = nullptr;
    int nextFrame = 0;
};

Result<std::unique_ptr<VideoClip::PictureReader>> VideoClip::PictureReader::Open(
    std::shared_ptr<const VideoClip> clip) {
    auto reader = std::make_unique<TheoraReader>(std::move(clip));
    if (!reader->IsOpen()) return Failure{"The pictures cannot be decoded"};
    return std::unique_ptr<PictureReader>(std::move(reader));
}

Result<std::shared_ptr<const VideoClip>> VideoClip::Open(std::string name, std::string_view file) {
    std::map<int, Stream> streams;
    if (!SplitStreams(file, streams)) return Failure{"The video is damaged or cut short"};

    VideoClip clip;
    for (auto& [serial, stream] : streams) {
        // A stream is known by its first packet. Other kinds are ignored, and of two of the same
        // kind the one with the higher serial number stays.
        const std::string_view header = stream.packets.empty() ? std::string_view() : stream.packets.front();
        if (header.starts_with("\x80theora")) {
            clip.pictures = std::move(stream.packets);
        } else if (header.starts_with("\x01vorbis")) {
            clip.sound = std::move(stream.packets);
        }
    }
    TheoraHeaders headers;
    if (!headers.Read(clip.pictures, HEADER_PACKETS)) return Failure{"It is not a Theora video that can be played"};
    clip.name = std::move(name);
    clip.frameRate = headers.FrameRate();
    return std::make_shared<const VideoClip>(std::move(clip));
}

Result<std::vector<int16_t>> VideoClip::DecodeSound() const {
    std::vector<int16_t> samples;
    // A clip without sound is a success with no samples.
    if (sound.size() <= HEADER_PACKETS) return samples;

    Scoped<vorbis_info, vorbis_info_clear> info;
    Scoped<vorbis_comment, vorbis_comment_clear> comment;
    vorbis_info_init(&info);
    for (size_t i = 0; i < HEADER_PACKETS; ++i) {
        if (const auto setup = Audio::CheckSetupHeader(sound[i]); !setup)
            return Failure{"The sound's " + setup.Error()};
        ogg_packet packet = PacketAt(sound, i);
        if (vorbis_synthesis_headerin(&info, &comment, &packet) != 0) return Failure{"The sound is damaged"};
    }
    // Clearing runs in reverse order of declaration: block, decoder, comment, info, which is the
    // order libvorbis needs.
    Scoped<vorbis_dsp_state, vorbis_dsp_clear> decoder;
    Scoped<vorbis_block, vorbis_block_clear> block;
    if (info.rate != Audio::SAMPLE_RATE || vorbis_synthesis_init(&decoder, &info) != 0) {
        return Failure{"The sound is not Vorbis at 48 kHz"};
    }
    vorbis_block_init(&decoder, &block);

    // The limit is looked at between packets: at 48 kHz it is 28.8 million samples, and the last
    // packet may go a little beyond.
    for (size_t i = HEADER_PACKETS; i < sound.size() && samples.size() < MAX_SOUND_SECONDS * Audio::SAMPLE_RATE; ++i) {
        ogg_packet packet = PacketAt(sound, i);
        // A packet that fails here is skipped rather than ending the sound. The first one yields
        // no samples, since Vorbis overlaps neighbouring blocks.
        if (vorbis_synthesis(&block, &packet) == 0) vorbis_synthesis_blockin(&decoder, &block);
        float** channels = nullptr;
        const int length = vorbis_synthesis_pcmout(&decoder, &channels);
        AppendAsMono(samples, channels, info.channels, length);
        // Marks the samples as used; without this they would come out again.
        vorbis_synthesis_read(&decoder, length);
    }
    return samples;
}

}  // namespace Engine
