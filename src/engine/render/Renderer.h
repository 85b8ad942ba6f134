#pragma once

#include <optional>
#include <span>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Camera;

/// Something that cameras draw: by queue, then by `sortingOrder`, then, if transparent, from far to near.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Renderer : public Component {
public:
    /// Draws all that this camera sees into the current target.
    static void DrawAll(const Camera& camera);
    static size_t EnabledCount();
    static std::span<Renderer* const> AllEnabled();

    int sortingOrder = 0;

    /// Mixes into `print` all that decides how it is drawn, beyond the materials, textures and vertices that
    /// `Graphics::ContentRevision` counts; false when the picture would change anyway, as with a shader that reads
    /// the time. Main thread.
    virtual bool AddToPrint(uint64_t& print) const;
    /// Whether what it draws is counted apart from the print, as canvases count theirs.
    virtual bool IsPrintedApart() const { return false; }
    /// Whether a camera sees one of those.
    static bool AnyPrintedApartIsSeenBy(const Camera& camera);

protected:
    /// Neighbours in drawing order whose keys are equal, and not empty, are drawn in one call.
    struct BatchKey {
        const Material* material = nullptr;
        const void* source = nullptr;  ///< A mesh or a texture.
        auto operator<=>(const BatchKey&) const = default;
    };

    virtual bool IsSeenBy(const Camera& camera) const;
    /// Where it falls in the current target, in its pixels; none when that is not known.
    virtual std::optional<Rect> PixelBounds(const Mat4& viewProjection) const {
        (void)viewProjection;
        return std::nullopt;
    }
    virtual int Queue() const { return Material::TRANSPARENT_QUEUE; }
    virtual BatchKey Key() const { return {}; }
    /// `batch` starts with this renderer.
    virtual void Draw(const Mat4& viewProjection, std::span<Renderer* const> batch) = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// Of what a material brings besides its values and textures.
    static bool AddMaterialToPrint(uint64_t& print, const Material& material);
};

}  // namespace Engine
