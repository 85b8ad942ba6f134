#pragma once

#include "play/balls/PhysicObjectsOnMeshManager.h"
#include "play/decoration/DecorationManager.h"

namespace Velmora {

/// The baked presets, joined to the templates of their pieces, balls and walls.
Scripts::Decoration::DecorationManager::Settings DecorationPresets();
PhysicObjectsOnMesh::PhysicObjectsOnMeshManager::Settings BallPresets();

}  // namespace Velmora
