#include "services/cloud/FirebaseStorage.h"

#include "app/debug/AppDebugModes.h"
#include "engine/core/OnMainThread.h"
#include "engine/net/Http.h"

namespace Brenquil::CloudStorage::FirebasePlugin {

using namespace Tessavo::ApplicationUtils;

void FirebaseStorage::StartService(bool status) {
    if (!status) return;
    bucket = connectionSettings.ServerHost();
    Ready.Raise();
}

void FirebaseStorage::GetDownloadUrl(const std::string& filePath, Answer successAction, Answer failAction) {
    if (!bucket) return failAction("Non initialization storage");
    const auto answer = [successAction, failAction](Engine::Result<std::string> url) {
        if (!url) return failAction("error");
        successAction(*url);
        DebugTopic{AppDebugModes::REQUESTS, "FirebaseStorage"}("Get url: {}", Engine::Http::WithoutCredentials(*url));
    };
    client.GetDownloadUrl(*bucket, urlUtility.CollectUrl(filePath),
                          Engine::OnMainThread<Engine::Result<std::string>>({this, answer}));
}

}  // namespace Brenquil::CloudStorage::FirebasePlugin
