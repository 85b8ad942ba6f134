#include "platform/analytics/Journal.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/analytics/EventPoster.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

using Engine::Json;

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Whole lines only.
std::string NewerHalf(const std::string& lines) {
    const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), Journal::MAX_BYTES / 2));
    return cut == lines.npos ? "" : lines.substr(cut + 1);
}

Engine::Result<> AppendLine(const std::string& path, const std::string& line) {
    std::error_code isMissing;
    const size_t size = std::filesystem::file_size(path, isMissing);
    if (isMissing) return Files::Replace(path, line);
    if (size + line.size() > Journal::MAX_BYTES) {
        const auto lines = Files::Read(path, Journal::MAX_BYTES * 2);
        return Files::Replace(path, NewerHalf((lines ? *lines : "") + line));
    }
    if (std::ofstream(path, std::ios::app) << line << std::flush) return {};
    std::filesystem::resize_file(path, size, isMissing);  // Half a line would spoil the next one too.
    return Engine::Failure{"Cannot write " + path};
}

}  // namespace

Journal::Journal(const std::string& folder, std::string service, EventPoster& poster)
    : service(std::move(service)), path(folder + '/' + this->service + ".jsonl"), poster(poster) {}

void Journal::Write(const std::string& name, const EventParameters& parameters) {
    Json event = {{"name", name}, {"parameters", Json::object()}};
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
    }
    worker.Run([this, line = Dump(event) + '\n'] { Append(line); });
    event["service"] = service;
    poster.Post(Dump(event));
}

void Journal::Append(const std::string& line) {
    const auto appended = AppendLine(path, line);
    // Only once, since errors are themselves written to a journal.
    if (!appended && !std::exchange(hasFailed, true)) Engine::Log::Error("{}", appended.Error());
}

}  // namespace Platform
