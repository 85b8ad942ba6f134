/*
 * Turns file paths into download addresses through the cloud client. A request is sent at once
 * when the bucket is known; otherwise it is queued and a sign-in is asked for, and StartService
 * sends it or fails it with the outcome.
 */
#include "services/cloud/FirebaseStorage.h"

#include "app/debug/AppDebugModes.h"
#include "engine/core/OnMainThread.h"
#include "engine/net/Http.h"

namespace Brenquil::CloudStorage::FirebasePlugin {

using namespace Tessavo::ApplicationUtils;

void FirebaseStorage::StartService(bool status) {
    // The bucket is set once, and stays even if a later status is false.
    const bool isNew = status && !bucket;
    if (isNew) bucket = connectionSettings.ServerHost();
    // The queue is emptied first, so a request made from a fail action joins a fresh list instead
    // of the one being walked.
    for (Waiting& request : std::exchange(waiting, {})) {
        if (bucket) {
            Ask(request.filePath, std::move(request.successAction), std::move(request.failAction));
        } else {
            request.failAction("Non initialization storage");
        }
    }
    if (isNew) Ready.Raise();
}

void FirebaseStorage::GetDownloadUrl(const std::string& filePath, Answer successAction, Answer failAction) {
    if (bucket) return Ask(filePath, std::move(successAction), std::move(failAction));
    if (!SignInWanted.HasListeners()) return failAction("Non initialization storage");  // Nobody here signs in.
    // Queued before the raise, so the attempt's answer finds it however soon it comes.
    waiting.push_back({filePath, std::move(successAction), std::move(failAction)});
    SignInWanted.Raise();
}

void FirebaseStorage::Ask(const std::string& filePath, Answer successAction, Answer failAction) {
    const auto answer = [successAction, failAction](Engine::Result<std::string> url) {
        if (!url) return failAction("error");
        successAction(*url);
        DebugTopic{AppDebugModes::REQUESTS, "FirebaseStorage"}("Get url: {}", Engine::Http::WithoutCredentials(*url));
    };
    client.GetDownloadUrl(*bucket, urlUtility.CollectUrl(filePath),
                          Engine::OnMainThread<Engine::Result<std::string>>({this, answer}));
}

}  // namespace Brenquil::CloudStorage::FirebasePlugin
