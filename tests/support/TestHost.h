#pragma once

#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on loopback. It serves what it is given, and keeps what it is asked and posted.
class TestHost {
public:
    /// `HeldHalfway` sends the second half of a file only once it is given another fault, or `None`. `Drip` sends a
    /// byte at a time, each well before a client would call the server stalled.
    enum class Fault { None, NotFound, ServerError, NoContent, CutBody, Dropped, Stall, LoginPage, HeldHalfway, Drip };

    /// Files that it has not been given come from `folder`, if there is one.
    explicit TestHost(std::string folder = "");
    ~TestHost();

    /// The baked cloud folder, for a host that stands in for the real one.
    static std::string CloudFolder();

    std::string Url() const;
    /// By file name, in whatever folder it is asked for.
    void Serve(const std::string& name, std::string body);
    void Break(const std::string& name, Fault fault);

    /// File names, in the order asked for.
    std::vector<std::string> Requests() const;
    std::vector<std::string> Posts() const;

private:
    struct Server;
    std::unique_ptr<Server> server;
};
