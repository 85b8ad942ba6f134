/*
 * Encodes a film as Theora and merges it with the pages of a Vorbis file into one Ogg file, built
 * in memory. Both streams are first cut into whole pages, each with a sort time in seconds; a
 * stable sort on that time interleaves them, and the joined bytes are the result. Stability
 * matters: pages of one stream often share a time and must keep their order. Picture pages enter
 * the list first, so they win ties with sound.
 */
#include "bake/video/Ogg.h"

#include <theora/theoraenc.h>

#include <algorithm>
#include <memory>

#include "bake/core/Files.h"

namespace Bake {
namespace {

// Sound pages keep the serial number they came with, so this one has to differ from it, or readers
// would take both streams for one.
constexpr int VIDEO_SERIAL = 2;
// On Theora's scale from 0 to 63, where more is better.
constexpr int QUALITY = 52;
// Theora codes whole macroblocks, so both sides of a coded frame must be multiples of this.
constexpr int BLOCK = 16;

// Ogg wants every stream's first page, then the other headers, then the data in order of time.
constexpr double FIRST_PAGE = -2;
constexpr double HEADER_PAGE = -1;

struct Page {
    double seconds;
    std::string bytes;
};

Page Copied(const ogg_page& page, double seconds) {
    // A page only points into libogg's buffers, which the next call may reuse, so its bytes are
    // copied at once.
    std::string bytes(page.header, page.header + page.header_len);
    bytes.append(page.body, page.body + page.body_len);
    return {ogg_page_bos(&page) ? FIRST_PAGE : seconds, bytes};
}

void AddSoundPages(std::vector<Page>& pages, const std::string& file, int sampleRate) {
    ogg_sync_state reader;
    ogg_sync_init(&reader);
    std::ranges::copy(file, ogg_sync_buffer(&reader, std::ssize(file)));
    ogg_sync_wrote(&reader, std::ssize(file));
    double seconds = HEADER_PAGE;
    // Any result but 1 ends the loop, be it the end of the data or a loss of sync.
    for (ogg_page page; ogg_sync_pageout(&reader, &page) == 1;) {
        // A page's time is that of its end, and it is needed from its start.
        const double end = double(ogg_page_granulepos(&page)) / sampleRate;
        // Header pages have position 0 and stay at -1. At 44100 Hz, data pages that end at samples
        // 44100 and 88200 get the times 0 and 1.
        pages.push_back(Copied(page, end > 0 ? std::max(seconds, 0.0) : seconds));
        // A page on which no packet ends has position -1, so it leaves the time as it was.
        if (end > 0) seconds = end;
    }
    ogg_sync_clear(&reader);
}

/// One of Y, Cb and Cr (BT.601), with a sample for each `step` pixels.
Grid<unsigned char> Component(const Image& frame, ivec2 paddedSize, int step, vec3 weights, float offset) {
    return Grid<unsigned char>::Of(paddedSize / step, [&](vec2 at) {
        // Adding a half rounds instead of cutting off. The clamp keeps the sum within a byte:
        // white gives a Y of 16 + 219 = 235.
        return static_cast<unsigned char>(offset + 0.5f +
                                          dot(clamp(vec3(frame.Sample(at * float(step))), 0.0f, 1.0f), weights));
    });
}

void Submit(th_enc_ctx* encoder, const Image& frame, ivec2 paddedSize) {
    // The two colour planes have half the width and height, as TH_PF_420 demands. The buffer below
    // only points at these cells, so they must outlive the encoder call.
    Grid<unsigned char> planes[]{Component(frame, paddedSize, 1, {65.481f, 128.553f, 24.966f}, 16),
                                 Component(frame, paddedSize, 2, {-37.797f, -74.203f, 112}, 128),
                                 Component(frame, paddedSize, 2, {112, -93.786f, -18.214f}, 128)};
    th_ycbcr_buffer buffer;
    for (int index = 0; index < 3; ++index) {
        auto& plane = planes[index];
        buffer[index] = {plane.size.x, plane.size.y, plane.size.x, plane.cells.data()};
    }
    if (th_encode_ycbcr_in(encoder, buffer) != 0) throw Error("a video frame cannot be encoded");
}

th_info InfoOf(const Film& film, ivec2 paddedSize) {
    th_info info;
    th_info_init(&info);
    info.frame_width = paddedSize.x;
    info.frame_height = paddedSize.y;
    // Players show just this area, so the padding is coded but not seen.
    info.pic_width = film.size.x;
    info.pic_height = film.size.y;
    info.fps_numerator = film.framesPerSecond;
    info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = QUALITY;
    return info;
}

void AddPicturePages(std::vector<Page>& pages, const Film& film) {
    // Rounds up to whole blocks: 500 becomes 515 / 16 * 16 = 512, and 512 stays as it is.
    const ivec2 paddedSize = (film.size + BLOCK - 1) / BLOCK * BLOCK;
    const th_info info = InfoOf(film, paddedSize);
    const std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> encoder(th_encode_alloc(&info), th_encode_free);
    if (!encoder) throw Error("the video encoder refuses the film's size");

    ogg_stream_state stream;
    ogg_stream_init(&stream, VIDEO_SERIAL);
    const std::unique_ptr<ogg_stream_state, decltype(&ogg_stream_clear)> streamOwner(&stream, ogg_stream_clear);
    const auto write = [&](ogg_packet& packet, double seconds) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing after each packet keeps frames from sharing a page, so a page's time is exactly
        // that of its frame.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) pages.push_back(Copied(page, seconds));
    };

    th_comment noComment{};
    ogg_packet packet;
    while (th_encode_flushheader(encoder.get(), &noComment, &packet) > 0) write(packet, HEADER_PAGE);
    for (int frame = 0; frame < film.frames; ++frame) {
        Submit(encoder.get(), film.draw(frame), paddedSize);
        // The flag on the last frame makes the encoder mark its packet as the end of the stream.
        while (th_encode_packetout(encoder.get(), frame == film.frames - 1, &packet) > 0) {
            write(packet, double(frame) / film.framesPerSecond);
        }
    }
}

}  // namespace

std::string EncodeVideo(const Film& film, const std::string& vorbisFile, int sampleRate) {
    std::vector<Page> pages;
    AddPicturePages(pages, film);
    AddSoundPages(pages, vorbisFile, sampleRate);
    std::ranges::stable_sort(pages, {}, &Page::seconds);
    std::string file;
    for (const Page& page : pages) file += page.bytes;
    return file;
}

}  // namespace Bake
