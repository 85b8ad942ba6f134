/*
 * Feeds the check of Vorbis setup headers with packets from the real encoder, which have to pass,
 * and with packets built from made-up codebooks, some of which claim so much that they have to be
 * refused. Each packet of the first test goes bare to CheckSetupHeader and wrapped by
 * VorbisHeaders to CheckSetupHeaders, and both must give the same answer. The second test varies
 * where the packet lies: in a later link, or split over pages.
 */
#include "engine/audio/VorbisSetup.h"

#include <gmock/gmock.h>
#include <vorbis/vorbisenc.h>

#include "support/VorbisHeaders.h"

using Engine::Audio::CheckSetupHeader;
using Engine::Audio::CheckSetupHeaders;

namespace {

/// The setup header that the encoder writes for this many channels at this rate and quality.
std::string EncodersSetupHeader(int channels, long rate, float quality) {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    EXPECT_EQ(vorbis_encode_init_vbr(&info, channels, rate, quality), 0);
    vorbis_analysis_init(&encoder, &info);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    // libvorbis keeps the packet's bytes in the encoder's state, so they are copied before
    // vorbis_dsp_clear frees them. The info is cleared last, as the state points to it.
    std::string setup(reinterpret_cast<char*>(headers[2].packet), size_t(headers[2].bytes));
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return setup;
}

}  // namespace

TEST(VorbisSetup, AnEncodersHeadersPassAndCodebooksThatClaimTooMuchAreRefused) {
    for (const auto& [channels, rate, quality] :
         {std::tuple{1, 48000L, -0.1f}, {1, 48000L, 0.5f}, {1, 48000L, 1.0f}, {2, 44100L, 0.0f}, {2, 8000L, 0.9f}}) {
        const std::string setup = EncodersSetupHeader(channels, rate, quality);
        EXPECT_TRUE(CheckSetupHeader(setup)) << channels << " at " << rate << ", " << quality;
        EXPECT_TRUE(CheckSetupHeaders(VorbisHeaders(setup))) << channels << " at " << rate << ", " << quality;
    }

    // Small books add up: 180 of 3000 entries claim 540,000 and are refused, while one of 500,000
    // passes. Dimensions multiply the values, here 16 * 70,000 = 1,120,000. In the last two cases
    // the large book comes second, behind another's lengths or values.
    const struct {
        const char* name;
        std::vector<Codebook> codebooks;
        bool refused;
    } cases[] = {
        {"one large book", {{.entries = 500'000}}, false},
        {"one book too large", {{.entries = 600'000}}, true},
        {"every book as large as may be", std::vector<Codebook>(256, {.entries = (1 << 23) - 1}), true},
        {"many small books", std::vector<Codebook>(180, {.entries = 3000}), true},
        {"many dimensions", {{.dimensions = 16, .entries = 70'000, .lookup = 2}}, true},
        {"after a book of a length per entry", {{.entries = 30'000, .ordered = false}, {.entries = 500'000}}, true},
        {"after a book of values", {{.dimensions = 4, .entries = 3000, .lookup = 2}, {.entries = 520'000}}, true},
    };
    for (const auto& [name, codebooks, refused] : cases) {
        const std::string setup = SetupHeader(codebooks);
        EXPECT_EQ(!CheckSetupHeader(setup), refused) << name;
        EXPECT_EQ(!CheckSetupHeaders(VorbisHeaders(setup)), refused) << name;
    }
}

TEST(VorbisSetup, ASetupHeaderIsFoundInAnyLinkOrStreamOfAFile) {
    const std::string plain = VorbisHeaders(EncodersSetupHeader(1, 48000, 0.5f));
    const std::string claiming = VorbisHeaders(SetupHeader(std::vector<Codebook>(64, {.entries = 1 << 20})), 2);
    EXPECT_TRUE(CheckSetupHeaders(plain + plain));
    EXPECT_FALSE(CheckSetupHeaders(claiming));
    EXPECT_FALSE(CheckSetupHeaders(plain + claiming)) << "in a second link";
    EXPECT_FALSE(CheckSetupHeaders(claiming + plain, Engine::Audio::Links::First));
    // With Links::First the same claiming header is refused in front but passed over behind.
    EXPECT_TRUE(CheckSetupHeaders(plain + claiming, Engine::Audio::Links::First)) << "which a decoder reads later";
    const std::string spread = VorbisHeaders(SetupHeader({{.entries = 600'000, .ordered = false}}));
    int pages = 0;
    for (size_t at = spread.find("OggS"); at != spread.npos; at = spread.find("OggS", at + 1)) ++pages;
    // Three header packets could take a page each, so a count above 3 means that one was split.
    EXPECT_GT(pages, 3);
    EXPECT_FALSE(CheckSetupHeaders(spread)) << "over several pages";
}
