#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Event.h"
#include "engine/core/Worker.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace Engine {

/// Plays a clip into a render texture, decoding off the main thread. Disabling it stops the clip.
class VideoPlayer final : public Component {
public:
    std::shared_ptr<RenderTexture> targetTexture;

    /// The clip has played to its end, and its last picture stays.
    Event<> Ended;
    /// The clip has turned out to be damaged, and has stopped.
    Event<const std::string&> Failed;

    /// Stops, and goes to the start of this clip.
    void SetClip(std::shared_ptr<const VideoClip> value);
    /// The clock starts once the sound is decoded, a moment later.
    void Play();
    void Pause();
    bool IsPlaying() const { return isPlaying; }

    /// Seconds into the clip.
    float Time() const { return time; }
    float Length() const { return clip ? clip->Length() : 0; }

    void SetMuted(bool value);

private:
    /// One showing of a clip. It owns the background jobs' answers, so that those of an earlier showing are dropped.
    struct Showing : Tracked {
        std::shared_ptr<VideoClip::PictureReader> reader;
        bool isPrepared = false;
        bool isDecoding = false;
        int requestedFrame = -1;
    };

    void Awake() override;
    void Update() override;
    void OnDisable() override { Stop(); }

    void Prepare();
    void OnSoundDecoded(Result<std::vector<int16_t>> samples);
    void RequestPicture();
    void ShowPicture(Bitmap picture);
    void Fail(const std::string& reason);
    void Stop();

    std::shared_ptr<const VideoClip> clip;
    std::unique_ptr<Showing> showing;
    float time = 0;
    bool isPlaying = false;
    bool isMuted = false;
    Audio::EventInstance sound;
    std::shared_ptr<Texture> frame;
    std::optional<Worker> worker;  ///< No thread until something is played.
};

}  // namespace Engine
