/*
 * Records what the mixer puts out and saves it as a WAV file when the driver runs `sound`. The
 * tape's constructor subscribes to the mixer, the samples gather in a temporary file, and the
 * command takes them and puts a header in front.
 */
#include <cstdio>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/audio/Audio.h"
#include "platform/storage/Files.h"

using namespace Engine;

namespace {

constexpr int CHANNELS = 2;
constexpr int FRAME_BYTES = CHANNELS * sizeof(int16_t);

/// What has been mixed since the last `sound`. It waits in a file, so that a long run does not grow in memory.
class Tape {
public:
    Tape() {
        Audio::Mixed.Add(Owner::Forever(), [this](std::span<const int16_t> samples) {
            if (!file) file.reset(std::tmpfile());
            if (file) size += std::fwrite(samples.data(), 1, samples.size_bytes(), file.get());
        });
    }

    // Moving the file out and zeroing `size` empties the tape. The next samples open a new file,
    // and closing the old one deletes it.
    std::string Take() {
        std::string bytes(std::exchange(size, 0), '\0');
        if (const auto taken = std::move(file)) {
            std::rewind(taken.get());
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), taken.get()));
        }
        return bytes;
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> file{nullptr, std::fclose};
    size_t size = 0;
} tape;

std::string LittleEndian(size_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) bytes += char(value >> 8 * i);
    return bytes;
}

std::string Chunk(const char* name, const std::string& body) {
    return name + LittleEndian(body.size(), 4) + body;
}

// With its 16-byte format chunk the header comes to 44 bytes, the length that `Listen::ReadWave`
// skips.
std::string WaveFile(const std::string& samples) {
    constexpr int PCM = 1;
    const std::string format = LittleEndian(PCM, 2) + LittleEndian(CHANNELS, 2) + LittleEndian(Audio::SAMPLE_RATE, 4) +
                               LittleEndian(Audio::SAMPLE_RATE * FRAME_BYTES, 4) + LittleEndian(FRAME_BYTES, 2) +
                               LittleEndian(16, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

const Driver::Command sound("sound", [](Driver&, Arguments& arguments, Json&) {
    const std::string path = arguments.Rest();
    // `Take` runs before the write, so the tape starts afresh even when saving fails.
    if (const auto saved = Platform::Files::Replace(path, WaveFile(tape.Take())); !saved) {
        throw CommandError(saved.Error());
    }
});

}  // namespace
