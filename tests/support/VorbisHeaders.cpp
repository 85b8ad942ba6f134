/*
 * Writes the three Vorbis header packets bit by bit and wraps them in Ogg pages, giving a file
 * that stops before any audio. SetupHeader makes the third packet from the codebooks, and
 * VorbisHeaders puts the identification and comment packets before it. Fields must be put in the
 * format's order and widths, since nothing in the data marks where one begins.
 */
#include "support/VorbisHeaders.h"

#include <ogg/ogg.h>

namespace {

/// Vorbis packs its fields from the lowest bit of each byte up, as libogg's writer does.
class Bits {
public:
    Bits() { oggpack_writeinit(&buffer); }
    ~Bits() { oggpack_writeclear(&buffer); }
    // A copy would share libogg's buffer, and both destructors would free it.
    Bits(const Bits&) = delete;

    Bits& Put(unsigned long value, int bits) {
        oggpack_write(&buffer, value, bits);
        return *this;
    }
    Bits& Put(std::string_view text) {
        for (const char c : text) Put(uint8_t(c), 8);
        return *this;
    }
    std::string Bytes() {
        // The size is rounded up to whole bytes: 9 bits give 2 bytes.
        return {reinterpret_cast<char*>(oggpack_get_buffer(&buffer)), size_t(oggpack_bytes(&buffer))};
    }

private:
    oggpack_buffer buffer;
};

// The position of the highest set bit: 4 and 7 give 3, 1 gives 1, and 0 or less gives 0.
int BitsOf(long value) {
    int bits = 0;
    for (; value > 0; value >>= 1) ++bits;
    return bits;
}

}  // namespace

std::string SetupHeader(const std::vector<Codebook>& codebooks) {
    Bits bits;
    // The count is stored less one in 8 bits, so the list must hold 1 to 256 codebooks.
    bits.Put(5, 8).Put("vorbis").Put(codebooks.size() - 1, 8);
    for (const Codebook& book : codebooks) {
        bits.Put(0x564342, 24).Put(book.dimensions, 16).Put(book.entries, 24).Put(book.ordered, 1);
        if (book.ordered) {
            // One run of all the entries, at the shortest length that has room for them.
            const int length = std::max(BitsOf(book.entries - 1), 1);
            // Five entries need 3 bits, as the highest index is 4: the length is stored as 2, then
            // the run of 5 in BitsOf(5), or 3, bits. A single entry still gets length 1.
            bits.Put(length - 1, 5).Put(book.entries, BitsOf(book.entries));
        } else {
            // The 0 says that no entry is unused, so each one has a length; a stored 4 means 5
            // bits.
            bits.Put(0, 1);
            for (long entry = 0; entry < book.entries; ++entry) bits.Put(4, 5);
        }
        bits.Put(book.lookup, 4);
        if (book.lookup != 0) {
            // The minimum and step, then the bits per value less one, so that 0 means one bit,
            // then the sequence flag.
            bits.Put(0, 32).Put(0, 32).Put(0, 4).Put(0, 1);
            for (long value = 0; value < book.entries * book.dimensions; ++value) bits.Put(1, 1);
        }
    }
    return bits.Bytes();
}

std::string VorbisHeaders(const std::string& setupHeader, int serial) {
    constexpr long RATE = 48000;
    Bits identification;
    identification.Put(1, 8).Put("vorbis").Put(0, 32).Put(1, 8).Put(RATE, 32).Put(0, 32).Put(80000, 32).Put(0, 32);
    // Block sizes are stored as powers of two, here 256 and 2048 samples. The last 1 is the
    // framing bit, without which decoders reject the header.
    identification.Put(8, 4).Put(11, 4).Put(1, 1);
    Bits comment;
    // An empty vendor string, no comments, and the framing bit.
    comment.Put(3, 8).Put("vorbis").Put(0, 32).Put(0, 32).Put(1, 1);
    const std::string packets[] = {identification.Bytes(), comment.Bytes(), setupHeader};

    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);
    std::string file;
    for (int number = 0; number < 3; ++number) {
        // libogg's field isn't const, but ogg_stream_packetin only copies from it.
        ogg_packet packet{.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(packets[number].data())),
                          .bytes = long(packets[number].size()),
                          .b_o_s = number == 0,
                          .e_o_s = number == 2,
                          .granulepos = 0,
                          .packetno = number};
        ogg_stream_packetin(&stream, &packet);
        // Each header gets pages of its own; a long setup header fills several, hence the loop.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    }
    ogg_stream_clear(&stream);
    return file;
}
