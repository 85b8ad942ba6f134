#pragma once

#include <memory>

#include "engine/ui/UiComponent.h"

namespace Engine {

class Drawing;

/// Something that a canvas draws, one to an object. Its geometry is built on first sight and kept until it changes.
class Graphic : public UiComponent {
public:
    Graphic();
    ~Graphic() override;

    /// Whether its rectangle takes touches, seen or not.
    bool raycastTarget = false;

    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(WithAlpha(color, alpha)); }

    void OnRectChanged() override { MarkGeometryDirty(); }

protected:
    /// In the rectangle's own space, and without `color`, which is applied afterwards.
    virtual void Build(Drawing&) {}
    /// How far outside its rectangle it may draw.
    virtual float Overhang() const { return 0; }

    void MarkGeometryDirty();
    /// Stores a value that the geometry depends on; false when that changes nothing.
    template <class T>
    bool Change(T& field, T value) {
        if (field == value) return false;
        field = std::move(value);
        MarkGeometryDirty();
        return true;
    }
    /// What `PreferredSize` gives may have changed.
    void MarkLayoutDirty();

    void OnEnable() override;

private:
    friend class CanvasMesh;

    Color color = WHITE;
    std::unique_ptr<Drawing> drawing;
    bool geometryDirty = true;
};

/// An unseen rectangle that takes touches.
class HitArea final : public Graphic {
public:
    HitArea() { raycastTarget = true; }
};

}  // namespace Engine
