/*
 * Starts the driver program as a child process and talks to it through two pipes, sending a line
 * of text and reading back a line of JSON. Try makes one such exchange, Do turns a refused command
 * into an exception, and the queries and gestures are built on Do. Answers are matched to commands
 * by order alone, so each must be read before the next command goes out. The child is waited for
 * once, either by the destructor or by Kill.
 */
#include "support/Drive.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "fixtures/TempFolder.h"

using nlohmann::json;

Drive::Drive(std::vector<std::string> options) {
    options.insert(options.begin(), Program("velmora-drive"));
    std::vector<char*> arguments;
    // These pointers lead into the strings of options, which must stay unchanged until the spawn.
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);

    int toDriver[2];
    int fromDriver[2];
    // Close-on-exec keeps the original pipe ends out of the child, where the duplicates made below
    // stay open. Otherwise the child would hold a write end of its own input and never see it end.
    if (pipe2(toDriver, O_CLOEXEC) != 0 || pipe2(fromDriver, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toDriver[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromDriver[1], STDOUT_FILENO);
    const int error = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + options[0]);

    // While the parent still held the child's write end, reading from a dead driver would block
    // instead of reaching the end of the file.
    close(toDriver[0]);
    close(fromDriver[1]);
    commands = fdopen(toDriver[1], "w");
    answers = fdopen(fromDriver[0], "r");
    // Writing to a driver that has died then fails quietly, and Try reports the death with the
    // command's name, where the signal would have ended the whole test program.
    std::signal(SIGPIPE, SIG_IGN);
    Do("draw off");
}

Drive::~Drive() {
    // Closing the driver's input comes before the wait, because the end of input is what lets it
    // finish.
    std::fclose(commands);
    if (int status = 0; process != 0) {
        waitpid(process, &status, 0);
        // The flag compares as 0 or 1, so a run with a refused command must exit with 1 and any
        // other with 0. After Kill, process is 0 and this check is skipped.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == anyFailed) << "the driver ended with status " << status;
    }
    std::fclose(answers);
}

// Looks beside the running test executable, so the working directory does not matter.
std::string Drive::Program(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void Drive::Send(const std::string& command) {
    std::fprintf(commands, "%s\n", command.c_str());
    std::fflush(commands);
}

json Drive::Try(const std::string& command) {
    Send(command);
    std::string line;
    for (int c = std::fgetc(answers); c != '\n'; c = std::fgetc(answers)) {
        if (c == EOF) throw std::runtime_error("the driver died at: " + command);
        line += char(c);
    }
    json answer = json::parse(line);
    anyFailed |= answer["ok"] == false;
    return answer;
}

json Drive::Do(const std::string& command) {
    json answer = Try(command);
    if (answer["ok"] == false) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
    return answer;
}

void Drive::DoAll(std::initializer_list<std::string> list) {
    for (const std::string& command : list) Do(command);
}

std::string Drive::Scene() {
    return Do("tree")["scene"];
}

bool Drive::IsShown(const std::string& name) {
    const json objects = Do("tree")["objects"];
    return std::ranges::any_of(objects, [&](const json& object) { return object["name"] == name; });
}

json Drive::Object(const std::string& name) {
    const json objects = Do("tree")["objects"];
    for (const json& object : objects) {
        if (object["name"] == name) return object;
    }
    throw std::runtime_error(name + " is not shown");
}

std::string Drive::Text(const std::string& object) {
    return Object(object).value("text", "");
}

Engine::Rect Drive::Place(const std::string& object) {
    const std::array<float, 4> rect = Object(object)["rect"];
    return {{rect[0], rect[1]}, {rect[2], rect[3]}};
}

bool Drive::ShowsText(const std::string& text) {
    const json objects = Do("tree")["objects"];
    return std::ranges::any_of(
        objects, [&](const json& object) { return object.value("text", "").find(text) != std::string::npos; });
}

void Drive::Swipe(Engine::Vec2 from, Engine::Vec2 to, int frames) {
    DoAll({fmt::format("down 0 {} {}", from.x, from.y), "frames 1"});
    // The finger is already at the start, so counting begins at 1. With 4 frames the moves land at
    // 1/4, 1/2, 3/4 and the full way.
    for (int i = 1; i <= frames; ++i) {
        const Engine::Vec2 at = glm::mix(from, to, float(i) / float(frames));
        DoAll({fmt::format("move 0 {} {}", at.x, at.y), "frames 1"});
    }
    DoAll({"up 0", "frames 1"});
}

Engine::Bitmap Drive::Shot() {
    const TempFolder folder;
    Do("shot " + (folder / "shot.png").string());
    return *Engine::Bitmap::Decode(folder.Read("shot.png"));
}

float Drive::Peak() {
    constexpr size_t HEADER = 44;
    constexpr float FULL_SCALE = 32768;
    const TempFolder folder;
    Do("sound " + (folder / "sound.wav").string());
    const std::string wave = folder.Read("sound.wav");
    int peak = 0;
    for (size_t at = HEADER; at + 1 < wave.size(); at += 2) {
        // The low byte is made unsigned so that its sign cannot spill into the high one. Bytes 00
        // 80 give -32768, whose magnitude fits an int and yields a peak of 1.
        peak = std::max(peak, std::abs(int16_t(uint8_t(wave[at]) | wave[at + 1] << 8)));
    }
    return float(peak) / FULL_SCALE;
}

int Drive::Errors() {
    return Do("stats")["errors"];
}

long Drive::PeakMb() const {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this figure in kilobytes, so 204800 becomes 200.
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) / 1024;
    }
    return -1;
}

void Drive::Kill() {
    kill(process, SIGKILL);
    // Zeroing process tells the destructor that the child is already reaped.
    waitpid(std::exchange(process, 0), nullptr, 0);
}
