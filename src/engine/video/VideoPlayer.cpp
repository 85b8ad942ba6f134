/*
 * Plays a clip by one clock, `time`, which Update moves on and which picks the picture to decode.
 * Play makes a Showing with its own reader, and the worker's callbacks bring back pictures and
 * sound. The clock waits for isPrepared, set once the sound is decoded. Stop, also the first step
 * of SetClip and Fail, drops the Showing and rewinds.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"

namespace Engine {

void VideoPlayer::SetClip(std::shared_ptr<const VideoClip> value) {
    Stop();
    clip = std::move(value);
}

void VideoPlayer::Play() {
    // At the end `time` equals Length(), so a finished clip does not play again until Stop has set
    // the time back to 0.
    if (!clip || time >= Length()) return;
    isPlaying = true;
    sound.SetPaused(false);
    if (!showing) Prepare();
}

void VideoPlayer::Pause() {
    isPlaying = false;
    sound.SetPaused(true);
}

void VideoPlayer::SetMuted(bool value) {
    isMuted = value;
    sound.SetParameter("isDrag", isMuted ? 0 : 1);
}

void VideoPlayer::Awake() {
    Application::PauseChanged.Add(this, [this](bool isHidden) { sound.SetPaused(isHidden || !isPlaying); });
}

void VideoPlayer::Update() {
    // isPlaying implies a Showing: Prepare either makes one or fails through Stop, which clears
    // the flag.
    if (!isPlaying || !showing->isPrepared || Application::IsPaused()) return;
    time = std::min(time + Engine::Time::Delta(), Length());
    RequestPicture();
    if (time < Length()) return;
    isPlaying = false;
    Ended.Raise();
}

void VideoPlayer::Prepare() {
    auto reader = VideoClip::PictureReader::Open(clip);
    if (!reader) return Fail(reader.Error());
    showing = std::make_unique<Showing>();
    showing->reader = std::move(*reader);
    if (!worker) worker.emplace();
    RequestPicture();
    const auto decode = [clip = clip] { return clip->DecodeSound(); };
    worker->Run(showing.get(), decode, [this](auto samples) { OnSoundDecoded(std::move(samples)); });
}

void VideoPlayer::OnSoundDecoded(Result<std::vector<int16_t>> samples) {
    if (!samples) return Fail(samples.Error());
    // Set before the check for silence, so that the clock of a clip without sound runs too.
    showing->isPrepared = true;
    if (samples->empty()) return;
    const std::string path = "video:/" + clip->Name();
    Audio::AddGatedEvent(path, std::move(*samples));
    sound = Audio::EventInstance::Create(path);
    // The instance is new, so mute and pause must be applied to it before it starts.
    SetMuted(isMuted);
    sound.SetPaused(!isPlaying);
    sound.Start();
}

/// One picture is decoded at a time; a decoder that falls behind skips to the present one.
void VideoPlayer::RequestPicture() {
    // At 30 pictures a second, 0.5 s gives 15. If that one is still decoding until 1 s, the next
    // request is for 30.
    const int due = int(time * clip->FrameRate());
    if (showing->isDecoding || due == showing->requestedFrame) return;
    showing->isDecoding = true;
    showing->requestedFrame = due;
    const auto decode = [reader = showing->reader, due] { return reader->ReadUpTo(due); };
    worker->Run(showing.get(), decode, [this](Result<Bitmap> picture) {
        showing->isDecoding = false;
        picture ? ShowPicture(std::move(*picture)) : Fail(picture.Error());
    });
}

void VideoPlayer::ShowPicture(Bitmap picture) {
    if (!targetTexture || !Graphics::IsAvailable()) return;
    // The texture is reused within a showing. Stop drops it, so the next clip gets one made from
    // its own first picture.
    if (frame) {
        frame->Update(0, 0, std::move(picture));
    } else {
        frame = std::make_shared<Texture>(std::move(picture));
    }
    Material material;
    material.SetMainTexture(frame);
    const Graphics::Quad whole;
    const Graphics::TargetScope target(targetTexture.get());
    Graphics::DrawQuads(material, {&whole, 1});
}

void VideoPlayer::Fail(const std::string& reason) {
    Stop();
    Failed.Raise(reason);
}

void VideoPlayer::Stop() {
    sound.Stop(Audio::StopMode::Immediate);
    sound.Release();
    showing.reset();
    frame.reset();
    time = 0;
    isPlaying = false;
}

}  // namespace Engine
