#pragma once

#include <optional>
#include <vector>

#include "engine/ui/detail/DrawList.h"
#include "engine/ui/geometry/Affine.h"

namespace Engine {

class Graphic;
class Mask;
class SceneObject;

/// Turns the hierarchy below a canvas into draw calls, leaving out what is transparent, masked or wholly covered.
class CanvasMesh {
public:
    void Build(SceneObject& root);
    void Draw() const;
    /// Where the last build drew otherwise than the one before, in canvas units; none when that is everywhere.
    const std::optional<Rect>& Damage() const { return damage; }

private:
    /// What an object inherits from those above it.
    struct Context {
        Affine appearance;
        float alpha = 1;
        Rect clip;
        size_t stencilCount = 0;
    };

    /// A round or soft mask, in canvas space.
    struct Stencil {
        UiMesh mesh;
        Rect clear;
    };

    void Visit(const SceneObject& object, Context context);
    void PushMask(const Mask& mask, const Affine& toCanvas, Context& context);
    void Add(Graphic& graphic, const Affine& toCanvas, const Context& context);
    void Add(const Drawing::Layer& layer, Color color, Affine toCanvas, const Context& context);
    void Clip(const Rect& bounds, const Context& context);
    void FindDamage();

    /// A graphic as one build drew it: `state` tells apart all that shapes its pixels.
    struct Seen {
        const Graphic* graphic;
        uint64_t state;
        Rect bounds;
    };

    UiResources* resources = nullptr;
    Rect screen;
    float pixel = 1;
    DrawList drawList;
    std::vector<Stencil> stencils;
    UiMesh placed;
    UiMesh clipped;
    std::vector<Seen> seen;
    std::vector<Seen> seenBefore;
    std::optional<Rect> damage;
    bool isBuilt = false;
};

}  // namespace Engine
