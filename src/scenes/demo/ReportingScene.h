#pragma once

#include "engine/di/Container.h"

namespace Velmora {

/// Buttons that send an analytics event, report an error and crash, for checking what reaches the journals.
void BuildReportingScene(Engine::SceneObject& root, Engine::Container& container);

}  // namespace Velmora
