#include "platform/device/Notifications.h"

#include <atomic>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "platform/device/Process.h"

namespace Platform {
namespace {

/// Runs commands in order, off the main thread.
class CommandQueue {
public:
    void Add(Process::Command command) {
        worker.Run([this, command = std::move(command)] {
            if (hasHung) return;
            const auto start = std::chrono::steady_clock::now();
            if (const auto ran = Process::Run(command, LIMIT); !ran) Engine::Log::Info("{}", ran.Error());
            hasHung = std::chrono::steady_clock::now() - start >= LIMIT;
        });
    }

private:
    static constexpr std::chrono::seconds LIMIT{3};

    /// A program that hung once is not asked again, or quitting would wait out the limit for every command.
    bool hasHung = false;
    Engine::Worker worker{Engine::Worker::AtExit::Finish};
};

class ProgramScheduler final : public INotificationScheduler {
public:
    explicit ProgramScheduler(std::string program) : program(std::move(program)) {}

    void ClearShown() override { Run({program, "clear"}); }
    void Cancel(int id) override { Run({program, "cancel", std::to_string(id)}); }
    void Schedule(const LocalNotification& notification) override {
        Run({program, "schedule", std::to_string(notification.id), std::to_string(notification.delayMilliseconds),
             notification.title, notification.text});
    }

private:
    void Run(Process::Command command) {
        if (!program.empty()) queue.Add(std::move(command));
    }

    std::string program;
    CommandQueue queue;
};

class SystemdScheduler final : public INotificationScheduler {
public:
    /// The name under which the package puts the app's icon into the desktop's icon theme.
    static constexpr std::string_view ICON = "org.example.Velmora";

    /// A desktop owns the notifications that it has shown, and offers no way to withdraw another process's.
    void ClearShown() override {}

    void Cancel(int id) override { queue.Add({"systemctl", "--user", "stop", Unit(id) + ".timer"}); }

    void Schedule(const LocalNotification& notification) override {
        Cancel(notification.id);
        queue.Add({SYSTEMD_SCHEDULER, "--user", "--quiet", "--collect", "--unit=" + Unit(notification.id),
                   Trigger(notification.delayMilliseconds), "--timer-property=RemainAfterElapse=no", "--",
                   "notify-send", "--app-name=" + Literal(notification.title), "--icon=" + std::string(ICON), "--",
                   Literal(notification.title), Literal(notification.text)});
    }

private:
    static std::string Unit(int id) { return fmt::format("velmora-reminder-{}", id); }

    /// A calendar time, because a relative timer stands still while the machine sleeps.
    static std::string Trigger(int64_t delayMilliseconds) {
        if (delayMilliseconds < 60'000) return fmt::format("--on-active={}ms", std::max<int64_t>(delayMilliseconds, 1));
        return fmt::format("--on-calendar=@{}", std::time(nullptr) + delayMilliseconds / 1000);
    }

    /// The service manager would otherwise expand `$NAME` in an argument.
    static std::string Literal(const std::string& text) {
        std::string escaped;
        for (const char c : text) escaped.append(c == '$' ? 2 : 1, c);
        return escaped;
    }

    CommandQueue queue;
};

}  // namespace

std::shared_ptr<INotificationScheduler> MakeNotificationScheduler(const std::string& program) {
    if (program != SYSTEMD_SCHEDULER) return std::make_shared<ProgramScheduler>(program);
    if (Process::IsOnSearchPath(program) && Process::IsOnSearchPath("notify-send")) {
        return std::make_shared<SystemdScheduler>();
    }
    return std::make_shared<ProgramScheduler>("");
}

}  // namespace Platform
