/*
 * Parses the options, starts the app in a window and runs it until it ends.
 */
#include <csignal>
#include <cstdio>

#include "engine/core/Application.h"
#include "scenes/App.h"

namespace {

volatile std::sig_atomic_t wasAskedToStop = false;

void AskToStop(int) {
    wasAskedToStop = true;
    Engine::Application::Quit();
}

}  // namespace

int main(int argc, char** argv) {
    using Velmora::Options;
    const auto options = Options::Parse(argc, argv, Options::Program::App, std::string(Engine::Application::Version()));
    // Parsing gives either the options or an exit status, and a status ends the program here.
    if (const int* status = std::get_if<int>(&options)) return *status;

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, AskToStop);
    const auto app = Velmora::App::Start(std::get<Options>(options), Engine::Runtime::Display::Window);
    if (!app) {
        std::fprintf(stderr, "velmora: %s\n", app.Error().c_str());
        Engine::Runtime::ShowFailedStart(app.Error());
        return 1;
    }
    // A signal that came during `Start` is remembered, so the app leaves with 0 without being run.
    if (!wasAskedToStop) (*app)->GetRuntime().Run();
    return 0;
}
