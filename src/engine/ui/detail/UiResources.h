#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {

/// What all canvases share. It lives on the app's root, so it outlasts scenes and goes before the GL context does.
class UiResources final : public Component {
public:
    static UiResources& Shared();

    UiResources();

    /// Makes the atlas as large as the screen's size calls for.
    void FitAtlasToScreen();
    GlyphAtlas& Atlas() { return *atlas; }
    const Texture& AtlasTexture() const { return *atlasTexture; }
    /// Changes whenever the glyphs handed out so far become void.
    int AtlasGeneration() const { return earlierGenerations + atlas->Generation(); }
    void UploadNewGlyphs();

    const Material& MaterialFor(bool textured, bool opaque) const { return materials[textured * 2 + opaque]; }

private:
    std::unique_ptr<GlyphAtlas> atlas;
    std::unique_ptr<Texture> atlasTexture;
    int earlierGenerations = 0;
    std::vector<Material> materials;
};

}  // namespace Engine
