#include "scenes/SceneList.h"

#include "app/state/GameConstants.h"
#include "engine/scene/Scenes.h"

namespace Velmora {

void RegisterScenes() {
    // The app's own scenes.

    // Demonstrations, opened with --dev --scene.
}

}  // namespace Velmora
