#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

/// Requests to `http`, `https` and `file` addresses. Certificates are checked.
namespace Engine::Http {

enum class Method { Get, Head, PostJson };

struct Limits {
    std::chrono::seconds connect{10};
    std::chrono::seconds stall{15};  ///< The longest wait for the next byte.
    std::chrono::seconds total{0};   ///< 0 for no limit.
    size_t bodyBytes = 256 << 20;
};

struct Request {
    std::string url;
    Method method = Method::Get;
    std::string body;
    Limits limits;
    /// Hears the received fraction, from 0 to 1, on the thread that sends.
    std::function<void(float)> progress;
};

struct Response {
    std::string body;
    std::optional<int64_t> contentLength;
};

/// Blocks, so it belongs on a worker; returns at once when `stop` is requested. Any status but success is a failure.
/// The failure's code is ENETUNREACH when no server could be reached, ETIMEDOUT when it stalled or ran past `total`,
/// EFBIG past `bodyBytes`, ECANCELED on a stop, and 0 otherwise.
Result<Response> Send(const Request& request, std::stop_token stop = {});

/// Percent-encodes each segment of a path and keeps the slashes.
std::string EscapePath(std::string_view path);
/// The `file` address of an absolute path.
std::string FileUrl(std::string_view path);
/// The normalised path that a `file` address names; none for any other address.
std::optional<std::string> FilePath(const std::string& url);
/// The address without its user name and password, fit for the log.
std::string WithoutCredentials(const std::string& url);
/// Whether the address can be reached with no network: a file, or this machine.
bool IsLocal(const std::string& url);

}  // namespace Engine::Http
