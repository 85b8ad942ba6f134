#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr int MAX_DEPTH = 64;

/// Copying and printing a document recurse, so its depth is bounded before it is built.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            i += c == '\\';
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

Result<Json> ParseJson(std::string_view text) {
    if (IsTooDeep(text)) return Failure{"JSON is nested too deeply"};
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        return Failure{error.what()};
    }
}

}  // namespace Engine
