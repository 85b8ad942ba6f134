#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

class AutoPlayValue;
class TriggerLoader;
class TriggerLoaderBase;

namespace Velmora {

/// A scene's trigger host, with its cameras, its picture, its slime and every effect.
TriggerLoader& TriggerLoaderTemplate(Engine::SceneObject& parent);
/// Makes `object` a host with the same parts, for a preview. Call it while a template is being built.
TriggerLoaderBase& AddPreviewHost(Engine::SceneObject& object);

/// The unseen, screen-sized rectangle through which fingers reach the toy. It goes behind a screen's controls.
Engine::SceneObject& PlaySurface(Engine::SceneObject& parent);

/// The one switch that the toys and the play screen's toggle share.
const std::shared_ptr<AutoPlayValue>& SharedAutoPlay();

}  // namespace Velmora
