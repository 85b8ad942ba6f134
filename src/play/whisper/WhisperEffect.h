#pragma once

#include "engine/scene/Component.h"
#include "play/whisper/WhisperFaces.h"

/// The faces over a whispering toy. Its voice is the picture's.
class WhisperEffect final : public Engine::Component {
public:
    WhisperFaces faces;

private:
    void OnEnable() override;
    void OnDisable() override;
};
