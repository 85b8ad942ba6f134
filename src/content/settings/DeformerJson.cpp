#include "content/settings/DeformerJson.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

using Engine::Json;

namespace {

/// Visits the numbers under their stored names, in their stored order.
void ForEachNumber(auto& values, auto visit) {
    visit("force", values.force);
    visit("forceOffset", values.forceOffset);
    visit("springForce", values.springForce);
    visit("damping", values.damping);
    visit("lerpDist", values.lerpDist);
    visit("disturbancePointsNumber", values.disturbancePointsNumber);
    visit("deformationDist", values.deformationDist);
    visit("xSize", values.xSize);
    visit("ySize", values.ySize);
    visit("zSize", values.zSize);
    visit("gridResolution", values.gridResolution);
    visit("uniformScale", values.uniformScale);
    visit("verticalDamping", values.verticalDamping);
}

const Json& Member(const Json& object, const char* key) {
    static const Json missing;
    const auto member = object.find(key);
    return member == object.end() ? missing : *member;
}

template <class T>
T NumberOr(const Json& value, T fallback) {
    using Limits = std::numeric_limits<T>;
    return value.is_number() ? T(std::clamp<double>(value, Limits::lowest(), Limits::max())) : fallback;
}

/// Written as 0.1, not as the 0.10000000149 that widening gives.
double Written(float value) {
    const std::string shortest = fmt::format("{}", value);
    double wide = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), wide);
    return wide;
}

int Written(int value) {
    return value;
}

}  // namespace

MeshDeformerSettings ReadDeformerSettings(const Json& json) {
    MeshDeformerSettings settings;
    ForEachNumber(settings, [&](const char* key, auto& number) { number = NumberOr(Member(json, key), number); });
    settings.isShapeMemorySupported = Member(json, "isShapeMemorySupported") == true;
    for (const Json& vertex : Member(json, "displacedVertices")) {
        const auto coordinate = [&](const char* axis) { return NumberOr(Member(vertex, axis), 0.0f); };
        settings.displacedVertices.emplace_back(coordinate("x"), coordinate("y"), coordinate("z"));
    }
    for (const Json& index : Member(json, "triangles")) settings.triangles.push_back(NumberOr(index, -1));
    return settings;
}

Json WriteDeformerSettings(const MeshDeformerSettings& settings) {
    Json json;
    ForEachNumber(settings, [&](const char* key, auto number) { json[key] = Written(number); });
    json["isShapeMemorySupported"] = settings.isShapeMemorySupported;
    Json& vertices = json["displacedVertices"] = Json::array();
    for (const Engine::Vec3& vertex : settings.displacedVertices) {
        vertices.push_back({{"x", Written(vertex.x)}, {"y", Written(vertex.y)}, {"z", Written(vertex.z)}});
    }
    json["triangles"] = settings.triangles;
    return json;
}
