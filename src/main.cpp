#include <cstdio>

#include "engine/core/Application.h"
#include "scenes/App.h"

int main(int argc, char** argv) {
    using Velmora::Options;
    const auto options = Options::Parse(argc, argv, Options::Program::App, std::string(Engine::Application::Version()));
    if (const int* status = std::get_if<int>(&options)) return *status;

    const auto app = Velmora::App::Start(std::get<Options>(options), Engine::Runtime::Display::Window);
    if (!app) {
        std::fprintf(stderr, "velmora: %s\n", app.Error().c_str());
        return 1;
    }
    (*app)->GetRuntime().Run();
    return 0;
}
