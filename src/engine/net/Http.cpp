/*
 * Carries out one request at a time with libcurl, blocking the calling thread. Send owns the
 * handles and Configure sets them up; Pump then drives the transfer until it finishes, fails,
 * stalls or is stopped. Receive is called by curl from within Pump, and shares its findings
 * through Transfer. The remaining functions take addresses apart or put them together, without any
 * traffic.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cerrno>
#include <filesystem>
#include <memory>

namespace Engine::Http {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr int POLL_MILLISECONDS = 200;

template <auto Free>
struct Freer {
    void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Handle = std::unique_ptr<T, Freer<Free>>;

// Curl keeps a pointer to this, and the request is held by reference, so both must stay in place
// until Pump returns. `lastHeard` starts at creation, so the stall limit covers the time to
// connect as well.
struct Transfer {
    const Request& request;
    CURL* easy;
    Response response;
    std::chrono::steady_clock::time_point lastHeard = std::chrono::steady_clock::now();
    bool isOverLimit = false;
};

std::optional<int64_t> ContentLength(CURL* easy) {
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length < 0 ? std::nullopt : std::optional<int64_t>(length);
}

size_t Receive(char* bytes, size_t, size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    std::string& body = transfer.response.body;
    // A body of exactly the limit is accepted. The flag is needed because curl itself reports no
    // more than a failed write, which CodeOf could not tell from others.
    if (body.size() + count > transfer.request.limits.bodyBytes) {
        transfer.isOverLimit = true;
        return CURL_WRITEFUNC_ERROR;
    }
    if (transfer.request.method != Method::Head) body.append(bytes, count);
    transfer.lastHeard = std::chrono::steady_clock::now();
    if (const int64_t length = ContentLength(transfer.easy).value_or(0); length > 0 && transfer.request.progress) {
        transfer.request.progress(std::min(1.0f, float(body.size()) / float(length)));
    }
    return count;
}

void Configure(Transfer& transfer, curl_slist* jsonHeaders) {
    const Request& request = transfer.request;
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // A post may not be aimed at a file. A redirect may not lead to one either, nor from an https
    // address down to plain http.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR,
                     request.method == Method::PostJson ? "http,https" : "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Without this curl may use signals for its timeouts, which does not suit a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // A name server that hangs must not hold up a stop.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long(request.limits.connect.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, long(request.limits.total.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    if (request.method == Method::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (request.method == Method::PostJson) {
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, jsonHeaders);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        // Curl does not copy the body, so it must outlive the transfer. The size is set
        // explicitly, so a zero byte does not cut the body short.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
}

/// The error number that tells a caller what became of the request: it can say "no connection" for one that never
/// reached its server, and need not try again at once one that ran out of time.
int CodeOf(CURLcode result, const Transfer& transfer) {
    if (transfer.isOverLimit) return EFBIG;
    switch (result) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: return ENETUNREACH;
        case CURLE_OPERATION_TIMEDOUT: return ETIMEDOUT;
        default: return 0;
    }
}

Result<> Pump(CURLM* multi, const Transfer& transfer, const std::stop_token& stop) {
    // The stop may come from another thread, and the wakeup is the one multi call allowed from
    // there. Leaving this function waits for a running callback, so Send cannot free the handle
    // under it.
    const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
    while (!stop.stop_requested()) {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi, &count)) return Failure{curl_multi_strerror(code)};
        // Only one transfer is on the handle, so the first message is its result. This comes
        // before the stall test, so a finished transfer is not called stalled.
        if (const CURLMsg* done = curl_multi_info_read(multi, &count)) {
            const CURLcode result = done->data.result;
            if (result != CURLE_OK) return Failure{curl_easy_strerror(result), CodeOf(result, transfer)};
            return {};
        }
        if (std::chrono::steady_clock::now() - transfer.lastHeard > transfer.request.limits.stall) {
            return Failure{"The server has stalled", ETIMEDOUT};
        }
        // Waits for traffic, but no longer than the poll time, so that the stall test above also
        // runs while the server is silent.
        curl_multi_poll(multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
    return Failure{"Cancelled", ECANCELED};
}

/// An empty text when the address is malformed or lacks that part.
std::string UrlPart(const std::string& url, CURLUPart part) {
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, CURLU_URLDECODE) != CURLUE_OK) {
        return {};
    }
    // The text is copied into the returned string before the handle frees it.
    return Handle<char, curl_free>(text).get();
}

}  // namespace

Result<Response> Send(const Request& request, std::stop_token stop) {
    // Runs once however many threads arrive, and a failure is remembered for later calls.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Declared before `easy` so that it is freed after it, since curl uses the list without
    // copying it.
    const Handle<curl_slist, curl_slist_free_all> headers(curl_slist_append(nullptr, "Content-Type: application/json"));
    const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    const Handle<CURL, curl_easy_cleanup> easy(curl_easy_init());
    if (started != CURLE_OK || !multi || !easy) return Failure{"Cannot start a request"};

    Transfer transfer{request, easy.get()};
    Configure(transfer, headers.get());
    curl_multi_add_handle(multi.get(), easy.get());
    const Result<> pumped = Pump(multi.get(), transfer, stop);
    curl_multi_remove_handle(multi.get(), easy.get());
    if (!pumped) return pumped.AsFailure();

    long status = 0;  // Stays 0 for a file.
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // A post accepts any 2xx, the others only 200: a 204 is a success for PostJson and a failure
    // for a plain fetch.
    const bool isSuccess = status == 0 || (request.method == Method::PostJson ? status / 100 == 2 : status == 200);
    if (!isSuccess) return Failure{fmt::format("HTTP status {}", status)};
    transfer.response.contentLength = ContentLength(easy.get());
    return std::move(transfer.response);
}

std::string EscapePath(std::string_view path) {
    std::string escaped;
    // The `<=` gives a closing slash its turn, so "a b/" becomes "a%20b/". Empty pieces are
    // skipped because curl takes a length of 0 to mean "measure it yourself", and would run on
    // past the piece.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (start > 0) escaped += '/';
        if (end > start) {
            escaped += Handle<char, curl_free>(curl_easy_escape(nullptr, &path[start], int(end - start))).get();
        }
        start = end + 1;
    }
    return escaped;
}

std::string FileUrl(std::string_view path) {
    return "file://" + EscapePath(path);
}

std::optional<std::string> FilePath(const std::string& url) {
    if (UrlPart(url, CURLUPART_SCHEME) != "file") return std::nullopt;
    // Dots are resolved on the text alone, without looking at the disk: "/a/../b" gives "/b".
    return std::filesystem::path(UrlPart(url, CURLUPART_PATH)).lexically_normal().string();
}

std::string WithoutCredentials(const std::string& url) {
    const size_t host = url.find("//") + 2;
    const size_t at = url.find('@', host);
    // An @ counts only before the first slash of the path: "//u:p@host/a" becomes "//host/a",
    // while "//host/a@b" is left alone.
    return at < url.find('/', host) ? url.substr(0, host) + url.substr(at + 1) : url;
}

bool IsLocal(const std::string& url) {
    const std::string host = UrlPart(url, CURLUPART_HOST);
    // Compares spellings and looks nothing up, so another name for this machine is not local. A
    // malformed address yields empty parts and so false.
    return FilePath(url) || host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

}  // namespace Engine::Http
