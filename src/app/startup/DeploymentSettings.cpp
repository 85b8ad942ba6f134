#include "app/startup/DeploymentSettings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "platform/storage/Files.h"

namespace Velmora {
namespace {

using Engine::Failure;
using Engine::Json;

constexpr size_t SALT_BYTES = 13;

Json shipped;
Json overlaid;

const Json* Find(const Json& root, std::string_view key) {
    const size_t dot = key.find('.');
    const auto found = root.find(std::string(key.substr(0, dot)));
    if (found == root.end()) return nullptr;
    return dot == key.npos ? &*found : Find(*found, key.substr(dot + 1));
}

const Json& Value(std::string_view key) {
    static const Json none;
    if (const Json* value = Find(overlaid, key)) return *value;
    const Json* value = Find(shipped, key);
    return value ? *value : none;
}

Engine::Result<Json> ReadObject(const std::string& file) {
    const auto text = Platform::Files::Read(file, Platform::Files::MiB);
    if (!text) return Failure{text.Error()};
    auto document = Engine::ParseJson(*text);
    if (!document) return Failure{fmt::format("{}: {}", file, document.Error())};
    if (!document->is_object()) return Failure{file + ": expected a JSON object"};
    return document;
}

/// A setting that ships as null is an optional whole number.
Engine::Result<> CheckTypes(const Json& overlay, const Json& defaults, const std::string& prefix) {
    for (const auto& [name, value] : overlay.items()) {
        if (value.is_null() || !defaults.contains(name)) continue;
        const Json& model = defaults[name];
        const std::string_view expected = model.is_null() ? "number" : model.type_name();
        if (value.type_name() != expected || (model.is_null() && !value.is_number_integer())) {
            return Failure{fmt::format("\"{}{}\" must be of type {}", prefix, name, expected)};
        }
        if (!value.is_object()) continue;
        if (auto checked = CheckTypes(value, model, prefix + name + '.'); !checked) return checked;
    }
    return {};
}

Engine::Result<> CheckValues() {
    using Settings = DeploymentSettings;
    const std::string provider = Settings::Text("storage.provider");
    if (provider != "Firebase" && provider != "AWS")
        return Failure{R"("storage.provider" must be "Firebase" or "AWS")"};
    for (const std::string_view key : {"storage.url", "analytics.url"}) {
        const std::string url = Settings::Text(key);
        const bool isFile = key == "storage.url" && url.starts_with("file:");
        if (!url.empty() && !isFile && !url.starts_with("http://") && !url.starts_with("https://")) {
            return Failure{fmt::format("\"{}\" is not an address that can be used", key)};
        }
    }
    if (Settings::Text("protection.salt").size() != SALT_BYTES) {
        return Failure{fmt::format("\"protection.salt\" must be {} bytes long", SALT_BYTES)};
    }
    return {};
}

}  // namespace

Engine::Result<> DeploymentSettings::Load(const std::string& shippedFile,
                                          const std::vector<std::string>& overlayFiles) {
    auto defaults = ReadObject(shippedFile);
    if (!defaults) return Failure{defaults.Error()};
    shipped = std::move(*defaults);
    overlaid = Json::object();
    if (const auto checked = CheckValues(); !checked) return Failure{shippedFile + ": " + checked.Error()};

    for (const std::string& file : overlayFiles) {
        const auto overlay = ReadObject(file);
        if (!overlay) return Failure{overlay.Error()};
        overlaid.merge_patch(*overlay);
        auto checked = CheckTypes(*overlay, shipped, "");
        if (checked) checked = CheckValues();
        if (!checked) return Failure{file + ": " + checked.Error()};
    }
    return {};
}

std::string DeploymentSettings::Text(std::string_view key) {
    const Json& value = Value(key);
    return value.is_string() ? value.get<std::string>() : "";
}

bool DeploymentSettings::Flag(std::string_view key) {
    return Value(key) == true;
}

std::optional<int> DeploymentSettings::Integer(std::string_view key) {
    const Json& value = Value(key);
    return value.is_number_integer() ? std::optional(value.get<int>()) : std::nullopt;
}

bool DeploymentSettings::IsOverlaid(std::string_view key) {
    return Find(overlaid, key);
}

}  // namespace Velmora
