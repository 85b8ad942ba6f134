/*
 * Keeps one address per server stage and a copy of the chosen one.
 */
#pragma once

#include <string>

namespace Tessavo::ApplicationUtils {

enum class ServerConfiguration { Unknown = 0, Testing = 1, Develop = 2, Stage = 3, Production = 4 };

/// The cloud storage's address at each server stage.
class ConnectionSettings {
public:
    std::string devHost;
    std::string testHost;
    std::string stageHost;
    std::string prodHost;

    void Initialize();

    const std::string& ServerHost() const { return serverHost; }
    void SetServerHost(ServerConfiguration server);

private:
    // Empty until a server is set. Later changes to the four addresses do not reach it until
    // `SetServerHost` runs again.
    std::string serverHost;
};

}  // namespace Tessavo::ApplicationUtils
