/*
 * Loads pictures, keeps their pixels in memory until the GPU first needs them, and wraps textures
 * that can be drawn into. Read checks and decodes a file, a constructor turns the rows, and Upload
 * later hands the pixels to GL and drops them. RenderTexture has no pixels to begin with and takes
 * its storage from the same Upload.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetReader.h"
#include "engine/core/Heap.h"
#include "engine/render/Graphics.h"
#include "engine/render/detail/Gl.h"

namespace Engine {
namespace {

bool HasNoHoles(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](Bitmap::Pixel pixel) { return pixel.a == 255; });
}

/// Puts the bottom row first, as GL reads it, and tells whether no pixel lets anything through.
bool TurnedForUpload(Bitmap& pixels) {
    pixels.FlipRows();
    return HasNoHoles(pixels);
}

}  // namespace

std::shared_ptr<Texture> Texture::Read(AssetReader& reader) {
    const Json& fields = reader.Fields();
    const std::string file = reader.File(fields.at("file"));
    const auto size = Bitmap::Measure(file);
    if (!size) return reader.Fail(size.Error());
    // Widened first, since 65536x65536 would overflow an int. The limit is checked on the measured
    // size, before any pixels are decoded.
    const int64_t pixels = int64_t(size->x) * size->y;
    if (pixels > MAX_PIXELS) return reader.Fail(fmt::format("its picture of {}x{} is too large", size->x, size->y));
    // A separate alpha is decoded into a whole bitmap of its own, so 2048x2048 with one reserves
    // 32 MiB, not 16.
    const int layers = fields.contains("alphaFile") ? 2 : 1;
    if (!reader.Reserve(size_t(pixels) * sizeof(Bitmap::Pixel) * layers)) {
        return reader.Fail("its bundle's pictures are too large together");
    }
    TextureOptions options{.mipmaps = fields.value("mipmaps", false),
                           .halved = tallestScreen < fields.value("fullSizeFrom", 0)};
    // Premultiplying goes before halving, since the mean of premultiplied pixels is what the full size would show.
    const bool premultiplies = fields.value("premultiply", false);
    const bool halvesAsItDecodes = options.halved && !premultiplies;
    const auto decode = halvesAsItDecodes ? &Bitmap::DecodeHalved : &Bitmap::Decode;
    auto bitmap = decode(file, pixels);
    if (!bitmap) return reader.Fail(bitmap.Error());

    // The alpha is the red channel of its own picture. It goes through the same decode, so a
    // halved picture gets a halved alpha.
    if (fields.contains("alphaFile")) {
        const auto alpha = decode(reader.File(fields.at("alphaFile")), pixels);
        if (!alpha || alpha->pixels.size() != bitmap->pixels.size()) return reader.Fail("its alpha does not fit it");
        for (size_t i = 0; i < alpha->pixels.size(); ++i) bitmap->pixels[i].a = alpha->pixels[i].r;
    }
    if (premultiplies) bitmap->Premultiply();

    const std::string wrap = fields.value("wrap", "clamp");
    if (wrap == "repeat") options.wrap = TextureOptions::Wrap::Repeat;
    if (wrap == "mirror") options.wrap = TextureOptions::Wrap::Mirror;
    // These pixels are already halved, and the other constructor would halve them again.
    if (halvesAsItDecodes) return std::make_shared<Texture>(std::move(*bitmap), *size, options);
    return std::make_shared<Texture>(std::move(*bitmap), options);
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap(1, 1, Bitmap::Pixel(255)));
    return white;
}

// Members are set in the order the class declares them: size is read before the bitmap is moved
// away, and waiting is filled before its rows are turned.
Texture::Texture(Bitmap bitmap, TextureOptions options)
    : size(bitmap.width, bitmap.height),
      options(options),
      waiting(options.halved ? bitmap.Halved() : std::move(bitmap)),
      opaque(TurnedForUpload(waiting)) {}

Texture::Texture(Bitmap stored, glm::ivec2 size, TextureOptions options)
    : size(size), options(options), waiting(std::move(stored)), opaque(TurnedForUpload(waiting)) {}

Texture::~Texture() {
    Heap::NoteChurn();
    Gl::Release(name, glDeleteTextures);
}

void Texture::Update(int left, int top, Bitmap part) {
    if (!Graphics::IsAvailable() || part.pixels.empty()) return;
    Graphics::MarkContentChanged();
    // Can only go from true to false: a part that fills the last hole does not bring it back.
    opaque = opaque && HasNoHoles(part);
    part.FlipRows();
    // Upload runs before the part is written, so that the part lands on top of the first pixels
    // and is not overwritten by them.
    glBindTexture(GL_TEXTURE_2D, Upload());
    // GL counts rows from the bottom: at a height of 100, a part 20 tall at top 10 starts at row
    // 70.
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, size.y - top - part.height, part.width, part.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, part.pixels.data());
    if (options.mipmaps) Gl::GenerateMipmap();
}

unsigned Texture::Upload() const {
    // Without graphics it gives 0 and keeps the pixels, so a later call can still upload them.
    if (name || !Graphics::IsAvailable()) return name;
    static constexpr GLint WRAPS[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};

    // A halved picture is stored smaller than size; a render texture has no pixels and takes the
    // whole size.
    const glm::ivec2 stored = waiting.pixels.empty() ? size : glm::ivec2(waiting.width, waiting.height);
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WRAPS[int(options.wrap)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WRAPS[int(options.wrap)]);
    // Blending two levels would double the cost of every read where there is no GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, stored.x, stored.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, waiting.pixels.data());
    if (options.mipmaps) Gl::GenerateMipmap();
    waiting = {};
    Heap::NoteChurn();
    return name;
}

RenderTexture::RenderTexture(int width, int height, bool withDepth)
    : Texture(glm::max(glm::ivec2(width, height), 1)), withDepth(withDepth) {
    if (!Graphics::IsAvailable()) return;
    const Graphics::TargetScope target(this);
    Graphics::Clear(CLEAR);
}

RenderTexture::~RenderTexture() {
    Gl::Release(framebuffer, glDeleteFramebuffers);
    Gl::Release(depthBuffer, glDeleteRenderbuffers);
}

// Built on first use. Only that call leaves the framebuffer bound, so a caller cannot count on the
// binding.
unsigned RenderTexture::Framebuffer() const {
    if (framebuffer) return framebuffer;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Upload(), 0);
    if (withDepth) {
        glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    }
    return framebuffer;
}

}  // namespace Engine
