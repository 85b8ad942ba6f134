/*
 * Remembers the path of the picked photo in the app's preferences and has the gallery load the
 * picture from it on request.
 */
#include "app/preferences/AppPlayerPrefs.h"
#include "content/settings/TriggerInGameSettings.h"
#include "platform/gallery/Gallery.h"

using Tessavo::ApplicationUtils::AppPlayerPrefs;

namespace {

constexpr const char* PATH_KEY = "AndroidSelectedImagePath";

}  // namespace

std::string TriggerInGameSettingsPhoto::PhotoTexturePath() {
    return AppPlayerPrefs::GetString(PATH_KEY);
}

Engine::Result<> TriggerInGameSettingsPhoto::SetPhotoTexturePath(const std::string& path) {
    AppPlayerPrefs::SetString(PATH_KEY, path);
    // Saving comes after the value is set, so a failed save still leaves the new path readable in
    // this run.
    return AppPlayerPrefs::Save();
}

std::shared_ptr<Engine::Texture> TriggerInGameSettingsPhoto::LoadSavedTexture(Platform::IGallery& gallery) {
    const std::string path = PhotoTexturePath();
    // An empty path means no photo was picked, and the gallery is not asked.
    return path.empty() ? nullptr : gallery.LoadImage(path, MAX_TEXTURE_SIZE);
}
