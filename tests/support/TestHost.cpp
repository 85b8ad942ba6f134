/*
 * An HTTP server on its own thread passes GET and POST requests to one handler, which records the
 * file name, looks up the fault set for it and shapes the response to match. The test's thread and
 * the server's workers share the maps and lists under one mutex. A condition variable wakes held
 * responses when a fault changes or the host closes.
 */
#include "support/TestHost.h"

#include <httplib.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "platform/storage/Files.h"

namespace {

constexpr auto BETWEEN_DRIPS = std::chrono::milliseconds(200);

}  // namespace

struct TestHost::Server {
    httplib::Server http;
    std::string folder;
    int port = 0;
    std::jthread thread;

    std::mutex mutex;
    std::condition_variable changed;
    bool isClosing = false;
    std::map<std::string, std::string> files;
    std::map<std::string, Fault> faults;
    std::vector<std::string> requests;
    std::vector<std::string> posts;

    void Answer(const httplib::Request& request, httplib::Response& response) {
        // Only the last part of the path counts here, so "/a/x.json" and "/x.json" share one
        // entry; the fallback to disk below uses the whole path.
        const std::string name = std::filesystem::path(request.path).filename();
        std::unique_lock lock(mutex);
        requests.push_back(name);
        if (request.method == "POST") posts.push_back(request.body);
        // An unknown name gets a new entry with the first enumerator, `None`.
        const Fault fault = faults[name];
        // Waiting releases the mutex, so other requests are answered while this one hangs until
        // the host closes.
        if (fault == Fault::Stall) return changed.wait(lock, [this] { return isClosing; });
        // A POST is recorded but gets no body, and of the faults only `Stall` affects it.
        if (request.method == "POST") return;

        const auto body = files.contains(name)
                              ? files[name]
                              : Platform::Files::Read(folder + request.path, 1024 * Platform::Files::MiB);
        // Without a body the answer is 404 whatever the fault, so `ServerError` gives 500 only for
        // a name that has one.
        response.status = StatusOf(body ? fault : Fault::NotFound);
        if (!body || fault == Fault::NoContent) return;
        if (fault == Fault::LoginPage)
            return response.set_content("<html><h1>Sign in to Wi-Fi</h1></html>", "text/html");
        if (fault == Fault::HeldHalfway) return SendInHalves(name, *body, response);
        if (fault == Fault::Drip) return Drip(*body, response);
        if (fault != Fault::CutBody && fault != Fault::Dropped) return response.set_content(*body, "text/plain");
        const std::string start = body->substr(0, fault == Fault::CutBody ? body->size() / 2 : 0);
        // The full size is announced, but the provider sends half of it (5 bytes of 10) or
        // nothing, and then returns false, which makes httplib give up the connection. `start` is
        // copied because this runs after Answer has returned.
        response.set_content_provider(body->size(), "text/plain", [start](size_t, size_t, httplib::DataSink& sink) {
            if (!start.empty()) sink.write(start.data(), start.size());
            return false;
        });
    }

    void SendInHalves(const std::string& name, const std::string& body, httplib::Response& response) {
        // This runs after Answer has returned and let go of the mutex, so it holds copies of the
        // name and body and can lock again. A body of 5 bytes goes out as 2, then 3.
        const auto send = [this, name, body](size_t, size_t, httplib::DataSink& sink) {
            const size_t half = body.size() / 2;
            sink.write(body.data(), half);
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return isClosing || faults[name] != Fault::HeldHalfway; });
            // Unlocked before writing, so that a slow client can't hold up other requests.
            lock.unlock();
            return sink.write(body.data() + half, body.size() - half);
        };
        response.set_content_provider(body.size(), "text/plain", send);
    }

    void Drip(const std::string& body, httplib::Response& response) {
        // httplib calls this again with a higher offset until the whole size is sent, so each call
        // waits and sends one byte: 10 bytes take about 2 seconds. Closing ends the wait early and
        // aborts the response.
        const auto send = [this, body](size_t offset, size_t, httplib::DataSink& sink) {
            std::unique_lock lock(mutex);
            if (changed.wait_for(lock, BETWEEN_DRIPS, [this] { return isClosing; })) return false;
            lock.unlock();
            return sink.write(body.data() + offset, 1);
        };
        response.set_content_provider(body.size(), "text/plain", send);
    }

    static int StatusOf(Fault fault) {
        switch (fault) {
            case Fault::NotFound: return 404;
            case Fault::ServerError: return 500;
            case Fault::NoContent: return 204;
            default: return 200;
        }
    }
};

TestHost::TestHost(std::string folder) : server(std::make_unique<Server>()) {
    // With an empty prefix, the request's path would be read as an absolute path on this machine.
    server->folder = folder.empty() ? "/nonexistent" : std::move(folder);
    const auto answer = [this](const auto& request, auto& response) { server->Answer(request, response); };
    // Stalled, held and dripping responses each keep a worker busy, so the pool needs threads to
    // spare for other requests. httplib takes ownership of the released pool.
    server->http.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(32).release(); };
    server->http.Get(".*", answer).Post(".*", answer);
    // Binding comes before the thread starts, so the port chosen by the system is known to Url
    // once the constructor ends.
    server->port = server->http.bind_to_any_port("127.0.0.1");
    server->thread = std::jthread([this] { server->http.listen_after_bind(); });
    while (!server->http.is_running()) std::this_thread::yield();
}

TestHost::~TestHost() {
    {
        // Held responses must be woken before the join: the server's thread waits for its workers
        // as it stops, and a worker still waiting on `changed` would keep it from ending.
        const std::scoped_lock lock(server->mutex);
        server->isClosing = true;
    }
    server->changed.notify_all();
    server->http.stop();
    server->thread.join();
}

std::string TestHost::CloudFolder() {
    return std::filesystem::path(Engine::Resources::DefaultFolder()).parent_path() / "cloud";
}

std::string TestHost::Url() const {
    return "http://127.0.0.1:" + std::to_string(server->port);
}

void TestHost::Serve(const std::string& name, std::string body) {
    const std::scoped_lock lock(server->mutex);
    server->files[name] = std::move(body);
}

void TestHost::Break(const std::string& name, Fault fault) {
    const std::scoped_lock lock(server->mutex);
    server->faults[name] = fault;
    // Lets a response in SendInHalves see that its fault has changed and send the rest.
    server->changed.notify_all();
}

std::vector<std::string> TestHost::Requests() const {
    const std::scoped_lock lock(server->mutex);
    return server->requests;
}

std::vector<std::string> TestHost::Posts() const {
    const std::scoped_lock lock(server->mutex);
    return server->posts;
}
