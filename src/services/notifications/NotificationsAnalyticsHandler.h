#pragma once

#include "engine/core/Lifetime.h"
#include "services/analytics/AnalyticEvent.h"

/// Once armed, reports the outcome of a request for leave to notify when the app comes back from it. Once ever.
class NotificationsAnalyticsHandler : public Engine::Tracked {
public:
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> userPermissionReusltEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> isUserAgreed;

    static bool IsPermissionResultSent();

    void EnableTrackUserPermissionRequest();
    void Dispose();

private:
    void OnApplicationPause(bool isPaused);

    bool isSubscribed = false;
};
