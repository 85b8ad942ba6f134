#pragma once

#include "app/values/ConnectionSettings.h"
#include "content/config/UrlUtility.h"
#include "content/download/Storage.h"
#include "services/cloud/Authenticate.h"

namespace Brenquil::CloudStorage::FirebasePlugin {

/// Asks the back end for each address. Ready only once the user is signed in: a request made before that waits for
/// the next sign-in attempt, which it asks for, and fails if that attempt does.
class FirebaseStorage final : public Engine::Tracked,
                              public Tessavo::CloudStorage::IStorageProvider,
                              public Auth::FirebasePlugin::IAuthenticatedDependent {
public:
    FirebaseStorage(Platform::ICloudClient& client, Tessavo::ApplicationUtils::ConnectionSettings& connectionSettings,
                    Tessavo::ApplicationUtils::UrlUtility& urlUtility)
        : client(client), connectionSettings(connectionSettings), urlUtility(urlUtility) {}

    void StartService(bool status) override;
    bool IsInit() const override { return bucket.has_value(); }
    void GetDownloadUrl(const std::string& filePath, Answer successAction, Answer failAction) override;

private:
    struct Waiting {
        std::string filePath;
        Answer successAction;
        Answer failAction;
    };

    void Ask(const std::string& filePath, Answer successAction, Answer failAction);

    Platform::ICloudClient& client;
    Tessavo::ApplicationUtils::ConnectionSettings& connectionSettings;
    Tessavo::ApplicationUtils::UrlUtility& urlUtility;
    std::optional<std::string> bucket;
    std::vector<Waiting> waiting;  ///< For the sign-in.
};

}  // namespace Brenquil::CloudStorage::FirebasePlugin
