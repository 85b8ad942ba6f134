/*
 * Records each event twice: as a line in a local file and as a body handed to the poster. Write
 * builds the JSON on the calling thread, and the worker does the file work, so a slow disk does
 * not hold up the caller. When a line would take the file past its limit, the file is rewritten
 * with its newer half.
 */
#include "platform/analytics/Journal.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/analytics/EventPoster.h"
#include "platform/analytics/PlainFile.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

using Engine::Json;

// Bytes that are not valid UTF-8 are replaced, since a strict dump would throw on them.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Whole lines only.
std::string NewerHalf(const std::string& lines) {
    // With 262,200 bytes the search starts at 131,128, and what follows the first line break from
    // there is kept.
    const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), Journal::MAX_BYTES / 2));
    return cut == lines.npos ? "" : lines.substr(cut + 1);
}

Engine::Result<> AppendLine(const std::string& folder, const std::string& name, const std::string& line) {
    const auto file = PlainFile::OpenToAppend(folder, name, false);
    if (!file) return file.AsFailure();
    if (size_t(lseek(**file, 0, SEEK_END)) + line.size() <= Journal::MAX_BYTES) return PlainFile::Append(*file, line);
    const auto lines = PlainFile::ReadEnd(folder, name, Journal::MAX_BYTES);
    return Files::Replace(folder + '/' + name, NewerHalf((lines ? *lines : "") + line));
}

}  // namespace

Journal::Journal(const std::string& folder, std::string service, EventPoster& poster)
    : service(std::move(service)), folder(folder), path(folder + '/' + this->service + ".jsonl"), poster(poster) {}

void Journal::Write(const std::string& name, const EventParameters& parameters) {
    Json event = {{"name", name}, {"parameters", Json::object()}};
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
    }
    worker.Run([this, line = Dump(event) + '\n'] { Append(line); });
    // Added after the line was dumped, so only the posted body names the service.
    event["service"] = service;
    poster.Post(Dump(event));
}

void Journal::Append(const std::string& line) {
    const auto appended = AppendLine(folder, service + ".jsonl", line);
    // Only once, since errors are themselves written to a journal.
    if (!appended && !std::exchange(hasFailed, true)) Engine::Log::Error("{}", appended.Error());
}

}  // namespace Platform
