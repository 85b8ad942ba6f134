#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace Engine {

class AssetReader;

struct TextureOptions {
    enum class Wrap { Clamp, Repeat, Mirror };
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = false;
    bool halved = false;  ///< Keeps a quarter of the pixels. The size that it gives stays the whole one.
};

/// A picture for drawing; v = 0 is its bottom row. It may be made on any thread, and goes to the GPU when first drawn.
class Texture {
public:
    static constexpr std::string_view TYPE = "Texture";
    /// Of a texture from a bundle: several times the largest that the app ships.
    static constexpr int64_t MAX_PIXELS = 4096 * 2048;
    static std::shared_ptr<Texture> Read(AssetReader& reader);

    /// The height in pixels that the screen could grow to. Below an asset's "fullSizeFrom", its finest detail would
    /// never be seen, and it is halved. Set before anything is loaded.
    static inline int tallestScreen = 0;

    /// One white pixel.
    static const std::shared_ptr<Texture>& White();

    explicit Texture(Bitmap bitmap, TextureOptions options = {});
    /// Of pixels that are already as they are kept, `Halved` when `options.halved` says so, and the whole `size`.
    Texture(Bitmap stored, glm::ivec2 size, TextureOptions options);
    virtual ~Texture();
    Texture(const Texture&) = delete;

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vec2 Size() const { return size; }
    /// No pixel lets anything through, so it can be drawn without blending.
    bool IsOpaque() const { return opaque; }

    /// Main thread. Replaces a part, given by its top-left corner in the picture.
    void Update(int left, int top, Bitmap part);

    /// Main thread. Uploads it if need be, and gives its GL name.
    unsigned Upload() const;

protected:
    /// With no pixels of its own.
    explicit Texture(glm::ivec2 size) : size(size) {}

private:
    glm::ivec2 size;
    TextureOptions options;
    mutable Bitmap waiting;  ///< Bottom row first; emptied by the upload.
    bool opaque = false;
    mutable unsigned name = 0;
};

/// A texture that cameras and `Graphics` can draw into. Main thread. It starts transparent.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, bool withDepth = false);
    ~RenderTexture() override;

    /// Main thread. The GL name of its framebuffer.
    unsigned Framebuffer() const;

private:
    bool withDepth;
    mutable unsigned framebuffer = 0;
    mutable unsigned depthBuffer = 0;
};

}  // namespace Engine
