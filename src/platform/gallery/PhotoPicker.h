#pragma once

#include <map>

#include "engine/core/Worker.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"

namespace Platform {

/// The gallery's sheet: rows of thumbnails, made only for the rows in sight and decoded in the background.
class PhotoPicker final : public Engine::ListView {
public:
    /// Answers once: with the tapped file, or with an empty path when the sheet is closed.
    static void Present(const std::string& folder, Engine::Worker& decoder,
                        Engine::Callback<const std::string&> picked);

private:
    struct Thumbnail {
        Engine::Tracked wanted;  ///< Dropping the thumbnail drops its decoding, if that has not begun.
        bool decoded = false;
        std::shared_ptr<Engine::Sprite> sprite;  ///< Null for a file that is no picture.
    };

    Engine::SceneObject& BuildRow(Engine::SceneObject& content);
    void ShowPhotos(std::vector<std::string> found);
    void FillRow(Engine::SceneObject& row, int index) override;
    const Thumbnail& ThumbnailOf(int photo);
    void ForgetThumbnailsFarFrom(int photo);

    Engine::Worker* decoder = nullptr;
    Engine::Callback<const std::string&> choose;
    Engine::Ref<Engine::SceneObject> emptyNote;
    int columns = 1;
    std::vector<std::string> photos;
    std::map<int, Thumbnail> thumbnails;
};

}  // namespace Platform
