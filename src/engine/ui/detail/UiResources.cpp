/*
 * Keeps the glyph atlas in memory, a texture that copies it, and four materials. New glyphs reach
 * the texture through UploadNewGlyphs, so it has to run after geometry is built and before it is
 * drawn.
 */
#include "engine/ui/detail/UiResources.h"

#include <algorithm>
#include <bit>

#include "engine/di/Scenes.h"
#include "engine/input/Screen.h"

namespace Engine {
namespace {

constexpr unsigned MIN_ATLAS_SIZE = 1024;
constexpr unsigned MAX_ATLAS_SIZE = 2048;

/// Without a GPU every instruction here is paid for at each pixel, so shapes are geometry and this stays bare.
constexpr char SHADER[] = R"(
#ifdef VERTEX
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif
#ifdef FRAGMENT
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D _MainTex;
void main() { fragColor = texture(_MainTex, vUv) * vColor; }
#else
void main() { fragColor = vColor; }
#endif
#endif
)";

}  // namespace

UiResources& UiResources::Shared() {
    return Scenes::AppRoot().GetOrAdd<UiResources>();
}

UiResources::UiResources() {
    const auto shader = std::make_shared<Shader>("ui", SHADER);
    // MaterialFor's index, textured * 2 + opaque, relies on this order: textured and opaque comes
    // last, at 3.
    for (const bool textured : {false, true}) {
        for (const Blend blend : {Blend::Alpha, Blend::Opaque}) {
            Material& material = materials.emplace_back(shader, blend);
            material.depthTest = material.depthWrite = false;
            if (textured) material.EnableKeyword("TEXTURED");
        }
    }
    FitAtlasToScreen();
}

void UiResources::FitAtlasToScreen() {
    // A width of 800 gives 1024, 1080 gives 2048, and 3000 is held at 2048.
    const int size = int(std::clamp(std::bit_ceil(unsigned(Screen::Width())), MIN_ATLAS_SIZE, MAX_ATLAS_SIZE));
    if (atlas && atlas->Size() >= size) return;
    // Counted before the old atlas goes, so that the sum moves past its last value. The texture is
    // replaced too, and drawings built earlier still point to the old one.
    if (atlas) earlierGenerations = AtlasGeneration() + 1;
    atlas = std::make_unique<GlyphAtlas>(size);
    atlas->TakeChangedRows();
    atlasTexture = std::make_unique<Texture>(Bitmap(size, size));
}

void UiResources::UploadNewGlyphs() {
    const auto [first, end] = atlas->TakeChangedRows();
    if (first >= end) return;
    const int size = atlas->Size();
    Bitmap rows(size, end - first);
    std::transform(&atlas->Pixels()[size_t(first) * size], &atlas->Pixels()[size_t(first) * size] + rows.pixels.size(),
                   rows.pixels.begin(), [](uint8_t coverage) { return Bitmap::Pixel(coverage); });
    rows.FlipRows();
    // Texture rows count from the other end: atlas rows 10 to 30 of 1024 go to row 994, flipped.
    atlasTexture->Update(0, size - end, std::move(rows));
}

}  // namespace Engine
