#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"

namespace Engine {
class Texture;
}

namespace Platform {

/// The person's photos. Main thread.
class IGallery {
public:
    virtual ~IGallery() = default;

    /// Lets the person choose one, to be loaded at `maxSide`. Answers with its path, or an empty one if they cancel.
    virtual void PickImage(int maxSide, Engine::Callback<const std::string&> picked) = 0;

    /// Upright, and no longer than `maxSide`; null when the file is gone or is no picture.
    /// The last file asked for is not decoded again until it changes.
    virtual std::shared_ptr<Engine::Texture> LoadImage(const std::string& path, int maxSide) = 0;
};

/// A system sheet of thumbnails of the pictures in a folder.
std::shared_ptr<IGallery> MakeFolderGallery(std::string folder);

}  // namespace Platform
