#pragma once

#include <sys/types.h>

#include <cstdio>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

/// One run of the app in a `velmora-drive` process. A second one on the same `--data-dir` is a restart.
/// It leaves the screen's pixels alone until a picture is asked for, which makes journeys quick.
class Drive {
public:
    explicit Drive(std::vector<std::string> options = {});
    /// Ends the run in order, and fails the test unless the driver then exits as its commands went.
    ~Drive();
    Drive(const Drive&) = delete;

    /// The path of one of this build's programs.
    static std::string Program(const std::string& name);

    /// A command that fails ends the test.
    nlohmann::json Do(const std::string& command);
    void DoAll(std::initializer_list<std::string> commands);
    /// For a command that may fail.
    nlohmann::json Try(const std::string& command);
    /// Does not wait for the answer, so only `Kill` may follow.
    void Send(const std::string& command);

    std::string Scene();
    bool IsShown(const std::string& object);
    /// Of a visible UI object; one that is not shown ends the test.
    std::string Text(const std::string& object);
    Engine::Rect Place(const std::string& object);
    /// Whether any visible object shows a text that contains this.
    bool ShowsText(const std::string& text);

    /// One finger along a straight line, in screen pixels, and then lifted.
    void Swipe(Engine::Vec2 from, Engine::Vec2 to, int frames);
    Engine::Bitmap Shot();
    /// The loudest sample mixed since the last `sound`, as a share of full scale.
    float Peak();
    /// The lines logged as errors since the last `stats`.
    int Errors();
    /// The most memory that the app has held at once, in megabytes.
    long PeakMb() const;

    /// Ends the process at once, as a crash or a power cut would.
    void Kill();

private:
    nlohmann::json Object(const std::string& name);

    pid_t process = 0;
    FILE* commands = nullptr;
    FILE* answers = nullptr;
    bool anyFailed = false;
};
