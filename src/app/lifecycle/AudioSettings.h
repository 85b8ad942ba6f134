#pragma once

namespace Tessavo::Audio {

enum class AudioSession { SoloAmbient = 0, CategoryPlayback = 1, CategoryAmbient = 2 };

struct AudioSettings {
    /// Only some phones sort apps' sound into sessions; here every program simply shares the speaker.
    static void SetAudioSession(AudioSession) {}
};

}  // namespace Tessavo::Audio
