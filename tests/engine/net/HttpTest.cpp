/*
 * Sends real requests to servers on loopback and to a file on disk, then checks the body, the
 * progress or the refusal. Listening runs an httplib server on a thread of its own for as long as
 * a test needs it; the server is declared before it and so outlives it.
 */
#include "engine/net/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "fixtures/TempFolder.h"
#include "fixtures/TestHost.h"

using namespace Engine;
using namespace testing;

namespace {

/// Serves on loopback while it lives.
struct Listening {
    // The port is bound before the thread starts, so it is known at once. Waiting until the server
    // runs matters for the destructor too: a stop that came before the start would have no effect,
    // and the join would then wait forever.
    explicit Listening(httplib::Server& server)
        : server(server),
          port(server.bind_to_any_port("127.0.0.1")),
          thread([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Listening() { server.stop(); }

    std::string Url(const std::string& scheme) const { return scheme + "://127.0.0.1:" + std::to_string(port) + "/"; }

    httplib::Server& server;
    int port;
    // Declared last, so that it starts after the port is bound and is the first member destroyed:
    // it joins once the destructor's body has stopped the server.
    std::jthread thread;
};

TEST(Requests, ReportTheirProgressAndStopAtTheSizeLimit) {
    TestHost host;
    const std::string body(1 << 20, 'x');
    host.Serve("big", body);
    std::vector<float> progress;
    Http::Request request{.url = host.Url() + "/big", .progress = [&](float part) { progress.push_back(part); }};
    EXPECT_EQ(Http::Send(request)->body, body);
    EXPECT_TRUE(progress.size() > 1 && std::ranges::is_sorted(progress) && progress.back() == 1);

    // One byte less than the body, so the same request that has just succeeded must now fail.
    request.limits.bodyBytes = body.size() - 1;
    EXPECT_FALSE(Http::Send(request));
}

TEST(Requests, ReadAFileButAreNeverRedirectedToOne) {
    const TempFolder folder;
    // The space and the signs #, ? and % all mean something in a URL, so the file is found only if
    // FileUrl escapes them.
    const std::string url = Http::FileUrl(folder.Write("a #1?%.txt", "mine").string());
    EXPECT_EQ(Http::Send({.url = url})->body, "mine");

    httplib::Server server;
    server.Get("/", [&](const auto&, auto& response) { response.set_redirect(url); });
    const Listening listening(server);
    EXPECT_FALSE(Http::Send({.url = listening.Url("http")}));
}

TEST(Requests, RefuseACertificateThatNobodyVouchesFor) {
    const TempFolder folder;
    // The certificate is signed with its own key, so no authority stands behind it. This needs a
    // shell and the openssl tool, and the test stops at the assertion if either fails.
    const std::string command = "cd '" + folder.Path().string() +
                                "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes"
                                " -subj /CN=127.0.0.1 -keyout key -out certificate 2> /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer server((folder / "certificate").c_str(), (folder / "key").c_str());
    server.Get("/", [](const auto&, auto& response) { response.set_content("hello", "text/plain"); });
    const Listening listening(server);
    EXPECT_THAT(Http::Send({.url = listening.Url("https")}).Error(), HasSubstr("certificate"));
}

}  // namespace
