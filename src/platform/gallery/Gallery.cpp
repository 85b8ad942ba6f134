/*
 * Offers a folder's pictures in a picker and keeps the last decoded texture, keyed by the file's
 * state and the size asked for. A pick fills that one slot before it answers, so the load that
 * follows finds its texture ready.
 */
#include "platform/gallery/Gallery.h"

#include <filesystem>

#include "engine/core/Worker.h"
#include "engine/render/Texture.h"
#include "platform/gallery/Photo.h"
#include "platform/gallery/PhotoPicker.h"

namespace Platform {
namespace {

using Engine::Texture;

/// One state of one file, at one size.
struct Version {
    std::string path;
    int maxSide = 0;
    std::filesystem::file_time_type written;
    uintmax_t bytes = 0;

    // A missing file raises nothing: the library's error values for time and size take their
    // place. Two looks at a missing file therefore compare equal, and the null texture is kept
    // until the file appears.
    static Version Of(const std::string& path, int maxSide) {
        std::error_code missing;
        return {path, maxSide, std::filesystem::last_write_time(path, missing),
                std::filesystem::file_size(path, missing)};
    }
    bool operator==(const Version&) const = default;

    std::shared_ptr<Texture> Decode() const {
        auto photo = Photo::Load(path, maxSide);
        if (!photo) return nullptr;
        return std::make_shared<Texture>(std::move(*photo), Engine::TextureOptions{.mipmaps = true});
    }
};

class FolderGallery final : public IGallery, public Engine::Tracked {
public:
    explicit FolderGallery(std::string folder) : folder(std::move(folder)) {}

    void PickImage(int maxSide, Engine::Callback<const std::string&> picked) override {
        PhotoPicker::Present(folder, decoder,
                             {this, [=, this](const std::string& path) { Prepare(path, maxSide, picked); }});
    }

    std::shared_ptr<Texture> LoadImage(const std::string& path, int maxSide) override {
        // The same path at another `maxSide` is another version and is decoded again.
        if (const Version version = Version::Of(path, maxSide); version != loaded) {
            loaded = version;
            texture = version.Decode();
        }
        return texture;
    }

private:
    /// Decodes in the background before answering, so that the load which follows costs no frame.
    void Prepare(const std::string& path, int maxSide, const Engine::Callback<const std::string&>& picked) {
        // A cancelled pick leaves the kept texture alone.
        if (path.empty()) return picked(path);
        // Taken before decoding: if the file is rewritten meanwhile, the stored version no longer
        // matches and the next load decodes it anew.
        const Version version = Version::Of(path, maxSide);
        decoder.Run(
            this, [version] { return version.Decode(); },
            [=, this](std::shared_ptr<Texture> decoded) {
                // Both are set before `picked` runs, as it may call `LoadImage` at once. A failed
                // decode still answers with the path, and the load then gives null.
                loaded = version;
                texture = std::move(decoded);
                picked(path);
            });
    }

    std::string folder;
    Version loaded;
    std::shared_ptr<Texture> texture;
    // Declared last, so it is destroyed first, while the members that its answers write to still
    // exist.
    Engine::Worker decoder{Engine::Worker::AtExit::Drop, 2};
};

}  // namespace

std::shared_ptr<IGallery> MakeFolderGallery(std::string folder) {
    return std::make_shared<FolderGallery>(std::move(folder));
}

}  // namespace Platform
