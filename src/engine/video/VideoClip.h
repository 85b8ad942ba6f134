#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// An Ogg file of Theora pictures and Vorbis sound, split into packets and not yet decoded. Any thread may read it.
class VideoClip {
public:
    /// Quick, since nothing is decoded. A file that is cut short or has a damaged page is a failure.
    static Result<std::shared_ptr<const VideoClip>> Open(std::string name, std::string_view file);

    const std::string& Name() const { return name; }
    int FrameCount() const { return int(pictures.size()) - HEADER_PACKETS; }
    float FrameRate() const { return frameRate; }
    /// Seconds.
    float Length() const { return float(FrameCount()) / frameRate; }

    /// Slow. The sound as one channel at the mixer's rate; empty for a silent clip.
    Result<std::vector<int16_t>> DecodeSound() const;

    /// Decodes a clip's pictures, forwards only. Slow.
    class PictureReader {
    public:
        static Result<std::unique_ptr<PictureReader>> Open(std::shared_ptr<const VideoClip> clip);
        virtual ~PictureReader() = default;
        virtual Result<Bitmap> ReadUpTo(int frame) = 0;
    };

private:
    class TheoraReader;
    using Packets = std::vector<std::string>;

    /// Both codecs begin with as many.
    static constexpr int HEADER_PACKETS = 3;

    std::string name;
    Packets pictures;
    Packets sound;
    float frameRate = 1;
};

}  // namespace Engine
