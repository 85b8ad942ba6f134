/*
 * Answers `slime` with the displaced vertices of the first active deformer in the scene, as an
 * array of [x, y, z] triples.
 */
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/di/Scenes.h"
#include "play/slime/MeshDeformer.h"

using namespace Engine;

namespace {

const MeshDeformer& ShownSlime() {
    for (const MeshDeformer* deformer : Scenes::ActiveRoot().GetAllInChildren<MeshDeformer>()) {
        if (deformer->IsActiveAndEnabled()) return *deformer;
    }
    // With no match the command fails, so a caller never mistakes a missing slime for an empty
    // one.
    throw CommandError("no slime is shown");
}

const Driver::Command slime("slime", [](Driver&, Arguments&, Json& answer) {
    Json vertices = Json::array();
    for (const Vec3& vertex : ShownSlime().DisplacedVertices()) vertices.push_back({vertex.x, vertex.y, vertex.z});
    answer["vertices"] = std::move(vertices);
});

}  // namespace
