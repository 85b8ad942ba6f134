#include "engine/audio/VorbisSetup.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <map>

namespace Engine::Audio {
namespace {

constexpr std::string_view SETUP_HEADER = "\x05vorbis";
constexpr long CODEBOOK_SYNC = 0x564342;
/// Of the sum over a header's codebooks of entries times (dimensions + 1), which the decoder's tables grow with: an
/// encoder writes under 80,000 of them for mono or stereo at any quality.
constexpr long long MAX_CODEBOOK_VALUES = 1 << 20;

int BitsOf(long value) {
    int bits = 0;
    for (; value > 0; value >>= 1) ++bits;
    return bits;
}

/// The largest whole number whose `dimensions`th power is at most `entries`; none for no dimensions.
long LatticeSide(long entries, long dimensions) {
    if (dimensions == 0) return 0;
    const auto fits = [&](long side) {
        long power = 1;
        for (long i = 0; i < dimensions; ++i) {
            if ((power *= side) > entries) return false;
        }
        return true;
    };
    long side = 1;
    while (fits(side + 1)) ++side;
    return side;
}

/// Reads past one codebook as the decoder does, and tells whether it can go on.
bool SkipCodebook(oggpack_buffer& bits, long dimensions, long entries) {
    if (oggpack_read(&bits, 1) == 0) {  // A length per entry, or per used entry.
        const bool sparse = oggpack_read(&bits, 1) == 1;
        for (long entry = 0; entry < entries; ++entry) {
            if (!sparse || oggpack_read(&bits, 1) == 1) oggpack_read(&bits, 5);
        }
    } else {  // Runs of entries, each one bit longer than the last.
        oggpack_read(&bits, 5);
        for (long entry = 0; entry < entries;) {
            const long run = oggpack_read(&bits, BitsOf(entries - entry));
            if (run < 0) return false;
            entry += run;
        }
    }
    const long lookup = oggpack_read(&bits, 4);
    if (lookup == 1 || lookup == 2) {
        oggpack_read(&bits, 32);  // The least value and the step, as floats.
        oggpack_read(&bits, 32);
        const int valueBits = int(oggpack_read(&bits, 4)) + 1;
        oggpack_read(&bits, 1);
        const long values = lookup == 1 ? LatticeSide(entries, dimensions) : entries * dimensions;
        for (long value = 0; value < values && oggpack_look(&bits, valueBits) >= 0; ++value) {
            oggpack_adv(&bits, valueBits);
        }
    } else if (lookup != 0) {
        return false;
    }
    return true;
}

}  // namespace

Result<> CheckSetupHeader(std::string_view packet) {
    if (!packet.starts_with(SETUP_HEADER)) return {};
    oggpack_buffer bits;
    oggpack_readinit(&bits, reinterpret_cast<unsigned char*>(const_cast<char*>(packet.data())), long(packet.size()));
    oggpack_adv(&bits, int(SETUP_HEADER.size()) * 8);
    const long codebooks = oggpack_read(&bits, 8) + 1;
    long long values = 0;
    for (long book = 0; book < codebooks; ++book) {
        if (oggpack_read(&bits, 24) != CODEBOOK_SYNC) return {};  // Which the decoder refuses before it builds more.
        const long dimensions = oggpack_read(&bits, 16);
        const long entries = oggpack_read(&bits, 24);
        if (entries < 0) return {};
        if ((values += (long long)entries * (dimensions + 1)) > MAX_CODEBOOK_VALUES) {
            return Failure{"its codebooks are too large"};
        }
        if (!SkipCodebook(bits, dimensions, entries)) return {};
    }
    return {};
}

Result<> CheckSetupHeaders(std::string_view file, Links links) {
    constexpr size_t PIECE_BYTES = 4096;  // Fed a piece at a time, so that the first link's headers cost only theirs.
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::map<int, ogg_stream_state> streams;
    Result<> checked;
    bool isDone = false;
    ogg_page page;
    for (size_t fed = 0; checked && !isDone;) {
        const int found = ogg_sync_pageout(&sync, &page);
        if (found == 0 && fed == file.size()) break;
        if (found == 0) {
            const size_t piece = std::min(PIECE_BYTES, file.size() - fed);
            file.copy(ogg_sync_buffer(&sync, long(piece)), piece, fed);
            ogg_sync_wrote(&sync, long(piece));
            fed += piece;
        }
        if (found <= 0) continue;  // For more bytes, or past damage between pages, which the decoder skips too.
        const auto [entry, isNew] = streams.try_emplace(ogg_page_serialno(&page));
        if (isNew) ogg_stream_init(&entry->second, entry->first);
        ogg_stream_pagein(&entry->second, &page);
        ogg_packet packet;
        for (int taken; checked && !isDone && (taken = ogg_stream_packetout(&entry->second, &packet)) != 0;) {
            const std::string_view bytes(reinterpret_cast<char*>(packet.packet), size_t(packet.bytes));
            if (taken < 0 || !bytes.starts_with(SETUP_HEADER)) continue;
            checked = CheckSetupHeader(bytes);
            isDone = links == Links::First;
        }
    }
    for (auto& [serial, stream] : streams) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return checked;
}

}  // namespace Engine::Audio
