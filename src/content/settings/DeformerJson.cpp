/*
 * Reads, writes and checks the settings of a slime's feel and shape as JSON. ForEachNumber is the
 * one list of the plain numbers, and reading, writing and checking all go through it, so their
 * names cannot drift apart. ReadDeformerSettings is forgiving and puts defaults or clamped values
 * where it finds something else, while FaultInDeformerSettings describes the first thing wrong, or
 * returns an empty string. That check goes from types to shape to range, and each step relies on
 * the ones before.
 */
#include "content/settings/DeformerJson.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

using Engine::Json;

namespace {

constexpr double MAX_COORDINATE = 1000;  // Farther points would be no part of the slime.

/// Visits the numbers under their stored names, in their stored order.
void ForEachNumber(auto& values, auto visit) {
    // A number added to the settings needs its line here, or it is neither stored nor checked. The
    // visitor gets the field itself, so it can write to it if it takes a reference.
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
    // Stands in for a missing member, so callers can test, compare or loop over the result without
    // a null pointer. A member stored as null looks the same to them as a missing one.
    static const Json missing;
    const auto member = object.find(key);
    return member == object.end() ? missing : *member;
}

template <class T>
T NumberOr(const Json& value, T fallback) {
    using Limits = std::numeric_limits<T>;
    // Clamped before the cast, since casting a double that is out of T's range is undefined: 1e12
    // read as a 32-bit int gives 2147483647. The lower bound is lowest(), because min() of a float
    // is a tiny positive number.
    return value.is_number() ? T(std::clamp<double>(value, Limits::lowest(), Limits::max())) : fallback;
}

/// Written as 0.1, not as the 0.10000000149 that widening gives.
double Written(float value) {
    // The shortest text that reads back as the same float, so parsing it as a double loses
    // nothing.
    const std::string shortest = fmt::format("{}", value);
    double wide = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), wide);
    return wide;
}

// Lets the visitor in WriteDeformerSettings treat all fields alike, while whole numbers stay whole
// in the file.
int Written(int value) {
    return value;
}

std::vector<std::pair<const char*, double>> Numbers(DeformerValues values) {
    std::vector<std::pair<const char*, double>> numbers;
    ForEachNumber(values, [&](const char* key, auto number) { numbers.emplace_back(key, number); });
    return numbers;
}

std::string FaultInTypes(const Json& json) {
    std::string fault;
    const DeformerValues defaults;
    ForEachNumber(defaults, [&](const char* key, auto number) {
        const Json& member = Member(json, key);
        // Goes by the field's own type: a whole-number field takes 3 but not 3.0, and a float
        // field takes both.
        const bool isWhole = std::is_integral_v<decltype(number)>;
        // The visit cannot be cut short, so once a fault is found the remaining numbers are passed
        // over. A missing number is no fault, since reading gives it its default.
        if (!fault.empty() || member.is_null()) return;
        if (isWhole ? !member.is_number_integer() : !member.is_number()) {
            fault = fmt::format("{} is {}, not a {}", key, member.dump(), isWhole ? "whole number" : "number");
        }
    });
    if (!fault.empty()) return fault;
    if (!Member(json, "isShapeMemorySupported").is_null() && !Member(json, "isShapeMemorySupported").is_boolean()) {
        return "isShapeMemorySupported is not true or false";
    }
    // FaultInShape counts and walks these two, which makes sense just for lists.
    for (const char* list : {"displacedVertices", "triangles"}) {
        const Json& member = Member(json, list);
        if (!member.is_null() && !member.is_array()) return fmt::format("{} is not a list", list);
    }
    return {};
}

std::string FaultInShape(const Json& json) {
    const Json& vertices = Member(json, "displacedVertices");
    const Json& triangles = Member(json, "triangles");
    const bool remembers = Member(json, "isShapeMemorySupported") == true;
    // A slime that remembers its shape needs the full grid of points. Without that it may have
    // none, but a part of the grid is refused either way.
    if ((remembers || !vertices.empty()) && vertices.size() != MeshDeformerSettings::GRID_VERTICES) {
        return fmt::format("displacedVertices holds {} points, where the slime has {}", vertices.size(),
                           MeshDeformerSettings::GRID_VERTICES);
    }
    // Three corners make a triangle: 6 are two of them, 7 are refused.
    if ((remembers && triangles.empty()) || triangles.size() % 3 != 0 ||
        triangles.size() > MeshDeformerSettings::GRID_CORNERS) {
        return fmt::format("triangles holds {} corners, which make no shape of the slime", triangles.size());
    }
    for (const Json& vertex : vertices) {
        for (const char* axis : {"x", "y", "z"}) {
            const Json& coordinate = vertex.is_object() ? Member(vertex, axis) : Json();
            // Written as not at most, and not as greater than, so that NaN, for which every
            // comparison is false, is refused too.
            if (!coordinate.is_number() || !(std::abs(coordinate.get<double>()) <= MAX_COORDINATE)) {
                return fmt::format("displacedVertices holds {}, not a point near the slime", vertex.dump());
            }
        }
    }
    for (const Json& index : triangles) {
        // Indices count from 0, so the highest allowed is one less than the number of points; with
        // no points, any index is a fault.
        if (!index.is_number_integer() || index.get<int64_t>() < 0 ||
            index.get<int64_t>() >= int64_t(vertices.size())) {
            return fmt::format("triangles holds {}, which names none of its {} points", index.dump(), vertices.size());
        }
    }
    return {};
}

}  // namespace

std::string FaultInDeformerSettings(const Json& json) {
    if (!json.is_object()) return fmt::format("is {}, not a set of values", json.dump());
    if (std::string fault = FaultInTypes(json); !fault.empty()) return fault;
    if (std::string fault = FaultInShape(json); !fault.empty()) return fault;
    // Whatever taming would change is out of the range that the slime can be simulated in.
    const MeshDeformerSettings settings = ReadDeformerSettings(json);
    // Both lists come from the same visit, so equal positions hold the same setting.
    const auto read = Numbers(settings), tamed = Numbers(settings.Tamed());
    for (size_t i = 0; i < read.size(); ++i) {
        if (read[i].second != tamed[i].second) {
            return fmt::format("{} is {}, which no slime can take", read[i].first,
                               Member(json, read[i].first).get<double>());
        }
    }
    return {};
}

MeshDeformerSettings ReadDeformerSettings(const Json& json) {
    MeshDeformerSettings settings;
    // The field still holds its default here, which is passed as the fallback.
    ForEachNumber(settings, [&](const char* key, auto& number) { number = NumberOr(Member(json, key), number); });
    settings.isShapeMemorySupported = Member(json, "isShapeMemorySupported") == true;
    for (const Json& vertex : Member(json, "displacedVertices")) {
        const auto coordinate = [&](const char* axis) { return NumberOr(Member(vertex, axis), 0.0f); };
        // A point that cannot be read still takes its place, as zeros, because the triangles name
        // points by position and leaving one out would shift the rest.
        settings.displacedVertices.emplace_back(coordinate("x"), coordinate("y"), coordinate("z"));
    }
    // An entry that is no number becomes -1, which names no point, and the corners after it keep
    // their places.
    for (const Json& index : Member(json, "triangles")) settings.triangles.push_back(NumberOr(index, -1));
    return settings;
}

Json WriteDeformerSettings(const MeshDeformerSettings& settings) {
    Json json;
    ForEachNumber(settings, [&](const char* key, auto number) { json[key] = Written(number); });
    json["isShapeMemorySupported"] = settings.isShapeMemorySupported;
    // Made a list at once, so a slime without points is stored with [] and not null.
    Json& vertices = json["displacedVertices"] = Json::array();
    for (const Engine::Vec3& vertex : settings.displacedVertices) {
        vertices.push_back({{"x", Written(vertex.x)}, {"y", Written(vertex.y)}, {"z", Written(vertex.z)}});
    }
    json["triangles"] = settings.triangles;
    return json;
}
