#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

namespace Engine::Audio {
namespace {

constexpr int BUFFER_FRAMES = 512;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints each failure of its own on standard error, eight lines of them on a machine without sound. SDL loads
/// the library only as it needs it, and the same library is loaded here first to be given a handler that says nothing.
void SilenceAlsa() {
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW);  // Stays loaded for SDL's sake.
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto* set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaError);
}

void FillBuffer(void* mixer, Uint8* buffer, int size) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<int16_t*>(buffer), size / sizeof(int16_t)});
}

}  // namespace

Result<std::unique_ptr<Speaker>> Speaker::Open(Mixer& mixer) {
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Failure{SDL_GetError()};
    const SDL_AudioSpec format{.freq = SAMPLE_RATE,
                               .format = AUDIO_S16SYS,
                               .channels = 2,
                               .samples = BUFFER_FRAMES,
                               .callback = FillBuffer,
                               .userdata = &mixer};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) {
        Failure failure{SDL_GetError()};
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return failure;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::make_unique<Speaker>(device);
}

bool Speaker::IsPlaying() const {
    return SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING;
}

Speaker::~Speaker() {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Engine::Audio
