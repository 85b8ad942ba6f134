/*
 * Runs driver commands from standard input, one a line, and answers each with a line of JSON; the
 * exit status is 1 if the start or a command failed.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/core/Application.h"

int main(int argc, char** argv) {
    using Velmora::Options;
    const std::string version(Engine::Application::Version());
    const auto options = Options::Parse(argc, argv, Options::Program::Driver, version);
    if (const int* status = std::get_if<int>(&options)) return *status;

    const auto driver = Driver::Start(std::get<Options>(options));
    if (!driver) {
        std::cerr << "velmora-drive: " << driver.Error() << '\n';
        return 1;
    }

    bool failed = false;
    for (std::string line; std::getline(std::cin, line);) {
        if (Arguments(line).Empty()) continue;
        const Engine::Json answer = (*driver)->Execute(line);
        failed |= answer["ok"] == false;
        // `endl` flushes, so a program at the other end of a pipe gets each answer at once. Bytes
        // that are not UTF-8 are replaced, where `dump` would otherwise throw.
        std::cout << answer.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) << std::endl;
    }
    return failed ? 1 : 0;
}
