#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

class PhysicObjectController;

namespace PhysicObjectsOnMesh {

/// One kind of ball.
struct PhysicObjectOnMeshPreset {
    Engine::Template<PhysicObjectController> objectPrefab;
    int countObjects = 10;
    float baseSize = 1;
    float maxDeviation = 0.5f;  ///< The share by which a ball may be larger or smaller.
    float mass = 1000;          ///< At the base size.
    float drag = 4;
};

struct PresetContainer {
    std::string id;
    PhysicObjectOnMeshPreset preset;
};

/// Knows the kinds of ball and the walls that keep them in.
class PhysicObjectsOnMeshManager {
public:
    struct Settings {
        Engine::Template<Engine::SceneObject> borderPrefab;
        std::vector<PresetContainer> containers;
        float timeBetweenSpawnNewObject = 0.05f;
    };

    explicit PhysicObjectsOnMeshManager(const Settings& settings) : settings(settings) {}

    /// Null for an unknown id.
    const PhysicObjectOnMeshPreset* GetPresetById(const std::string& id) const {
        const auto found = std::ranges::find(settings.containers, id, &PresetContainer::id);
        return found == settings.containers.end() ? nullptr : &found->preset;
    }
    const Engine::Template<Engine::SceneObject>& GetBorderPrefab() const { return settings.borderPrefab; }
    float GetTimeBetweenSpawnNewObject() const { return settings.timeBetweenSpawnNewObject; }

private:
    const Settings& settings;
};

}  // namespace PhysicObjectsOnMesh
