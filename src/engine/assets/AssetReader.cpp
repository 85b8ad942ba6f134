/*
 * Reads files and vectors for an object being decoded, keeping the first failure for Bundle::Load
 * to find.
 */
#include "engine/assets/AssetReader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/detail/Archive.h"

namespace Engine {

void AssetReader::WarnNotPreloaded(const std::string& resource) const {
    Log::Warning("{} asks for the resource {}, which cannot be preloaded", name, resource);
}

std::string AssetReader::File(const std::string& file) {
    // Bundle::Load does not hold this mutex while decoding, so taking it here cannot deadlock.
    const std::scoped_lock lock(bundle.mutex);
    auto bytes = ReadArchiveFile(bundle.archive, file);
    if (bytes) return std::move(*bytes);
    Fail(bytes.Error());
    return {};
}

Vec4 AssetReader::Vector(const Json& object, const std::string& key, Vec4 fallback) {
    const auto numbers = object.value(key, std::vector<float>());
    // Numbers [1, 2] over a fallback of (0, 0, 0, 1) give (1, 2, 0, 1).
    for (size_t i = 0; i < numbers.size() && i < 4; ++i) fallback[int(i)] = numbers[i];
    return fallback;
}

std::nullptr_t AssetReader::Fail(std::string reason) {
    if (error.empty()) error = std::move(reason);
    return nullptr;
}

}  // namespace Engine
