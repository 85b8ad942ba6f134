/*
 * Asks again on each focus change whether the app is there, and raises the event only when the
 * answer differs from the stored one.
 */
#include "services/environment/DeviceEnvironment.h"

#include "app/lifecycle/AppManager.h"

void DeviceEnvironment::Initialize() {
    CheckIsFacebookInstalled();
    AppManager::OnApplicationChangeFocusEvent.Add(this, [this](bool) { CheckIsFacebookInstalled(); });
}

void DeviceEnvironment::Dispose() {
    AppManager::OnApplicationChangeFocusEvent.Remove(this);
}

void DeviceEnvironment::SetIsFacebookAppInstalled(bool isInstalled) {
    // The flag starts false, so a first answer of false raises nothing.
    if (isInstalled == isFacebookAppInstalled) return;
    isFacebookAppInstalled = isInstalled;
    OnFacebookAppAvailabilityChanged.Raise(isInstalled);
}

void DeviceEnvironment::CheckIsFacebookInstalled() {
    SetIsFacebookAppInstalled(LLDeviceEnvironment::IsApplicationInstalled(FACEBOOK_APP_LINK));
}
