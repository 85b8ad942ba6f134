#pragma once

#include "engine/scene/SceneObject.h"

class CreateSlimeImageHintController;

namespace Velmora {

/// A hand that strokes the middle of the screen. It takes no touches.
Engine::SceneObject& FingerHintTemplate(Engine::SceneObject& parent);
/// A bubble whose bottom right corner is its parent's. It starts unseen.
CreateSlimeImageHintController& CreateSlimeHintTemplate(Engine::SceneObject& parent);

}  // namespace Velmora
