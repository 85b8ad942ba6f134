#include "platform/device/Notifications.h"

#include <gmock/gmock.h>

#include "support/RecordingProgram.h"

using namespace testing;

namespace {

TEST(SystemdTimers, ReplaceTheirNamesakeAndCarryTheTextAsItIs) {
    const RecordingProgram recorder("systemd-run");
    const auto folder = std::filesystem::path(recorder.Path()).parent_path();
    // The PATH now holds this folder alone, so systemctl and notify-send cannot be found until
    // they are copied in below.
    setenv("PATH", folder.c_str(), 1);
    const Platform::LocalNotification reminder{
        .id = 2, .delayMilliseconds = 86'400'000, .title = "T", .text = "-u; $HOME"};

    Platform::MakeNotificationScheduler(Platform::SYSTEMD_SCHEDULER)->Schedule(reminder);
    EXPECT_THAT(recorder.Calls(), IsEmpty()) << "there is nothing to show it with";

    for (const char* name : {"systemctl", "notify-send"}) std::filesystem::copy_file(recorder.Path(), folder / name);
    Platform::MakeNotificationScheduler(Platform::SYSTEMD_SCHEDULER)->Schedule(reminder);
    // The old timer is stopped before the new one is made. The "--" keeps "-u" from being read as
    // an option, and the doubled dollar keeps systemd from expanding $HOME.
    EXPECT_THAT(recorder.Calls(),
                ElementsAre("--user|stop|velmora-reminder-2.timer",
                            AllOf(HasSubstr("|--unit=velmora-reminder-2|--on-calendar=@"),
                                  HasSubstr("|--|notify-send|--app-name=T|--icon=org.example.Velmora|"),
                                  EndsWith("|--|T|-u; $$HOME"))));
}

}  // namespace
