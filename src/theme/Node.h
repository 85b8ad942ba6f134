#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "theme/Theme.h"

namespace Theme {

/// A UI object that is being built, and the component `T` that it was made for. Each call shapes it and hands it on.
/// It converts to its object, to serve as a parent, and to a `Ref` of its object, its rectangle or any component.
template <class T = Engine::RectTransform>
class Node {
    using Vec2 = Engine::Vec2;
    static constexpr int X = Engine::HORIZONTAL;
    static constexpr int Y = Engine::VERTICAL;

public:
    explicit Node(T& part) : part(&part) {}

    T& operator*() const { return *part; }
    T* operator->() const { return part; }
    Engine::SceneObject& Object() const { return part->Object(); }
    Engine::RectTransform& Rect() const { return Engine::RectTransform::Of(Object()); }
    operator Engine::SceneObject&() const { return Object(); }

    template <class U>
    operator Engine::Ref<U>() const {
        if constexpr (std::same_as<U, Engine::SceneObject>) {
            return Object();
        } else if constexpr (std::derived_from<Engine::RectTransform, U>) {
            return Rect();
        } else if constexpr (std::derived_from<T, U>) {
            return part;
        } else {
            return Object().template Get<U>();
        }
    }

    template <class U>
    U& Add() const {
        return Object().template Add<U>();
    }

    // Size. A length that is set, filled or grown no longer fits the content.

    Node Width(float width) const { return SetLength(X, width); }
    Node Height(float height) const { return SetLength(Y, height); }
    Node Size(float width, float height) const { return Width(width).Height(height); }
    Node Size(float side) const { return Size(side, side); }
    Node FitWidth() const { return Fit(X, true); }
    Node FitHeight() const { return Fit(Y, true); }
    Node FillWidth(float left, float right) const { return Stretch(X, left, right); }
    Node FillHeight(float top, float bottom) const { return Stretch(Y, bottom, top); }
    Node FillWidth(float margin = 0) const { return FillWidth(margin, margin); }
    Node FillHeight(float margin = 0) const { return FillHeight(margin, margin); }
    Node Fill(float margin = 0) const { return FillWidth(margin).FillHeight(margin); }

    // Place. It starts in the middle of its parent; an edge is held at a distance inside the parent's same edge.

    Node Left(float distance = 0) const { return Pin(X, 0, distance); }
    Node Right(float distance = 0) const { return Pin(X, 1, -distance); }
    Node Top(float distance = 0) const { return Pin(Y, 1, -distance); }
    Node Bottom(float distance = 0) const { return Pin(Y, 0, distance); }
    /// Right and up from where it is.
    Node Shift(float x, float y) const {
        Rect().SetAnchoredPosition(Rect().AnchoredPosition() + Vec2(x, y));
        return *this;
    }
    /// Makes it turn and scale about its middle, without moving it. Call it after the size is set.
    Node CenterPivot() const {
        const Vec2 min = Rect().OffsetMin();
        const Vec2 max = Rect().OffsetMax();
        Rect().SetPivot(Vec2(0.5f));
        Rect().SetOffsets(min, max);
        return *this;
    }

    // In a row or a column.

    Node Grow(float share = 1) const {
        Element().grow = share;
        return *this;
    }
    /// Placed by its own anchors, outside the line.
    Node Floating() const {
        Element().ignoresGroup = true;
        return *this;
    }

    // Of a row, a column or a grid.

    Node Padding(float left, float right, float top, float bottom) const {
        Group().padding = {left, right, top, bottom};
        return *this;
    }
    Node Padding(float sides, float topAndBottom) const { return Padding(sides, sides, topAndBottom, topAndBottom); }
    Node Padding(float all) const { return Padding(all, all); }
    Node Spacing(float gap) const {
        Group().spacing = Vec2(gap);
        return *this;
    }
    /// (0, 0) is the top left and (1, 1) the bottom right; children start out centred.
    Node AlignChildren(float x, float y) const {
        Group().alignment = {x, y};
        return *this;
    }

    // Looks. A box becomes an image at the first of these.

    Node On(const Surface& surface) const {
        if (surface.top == CLEAR && surface.bottom == CLEAR) return *this;
        Picture().SetGradient(surface.top, surface.bottom);
        return Round(surface.radius).Shadow(surface.shadow).Rim(surface.rim.width, surface.rim.color);
    }
    Node Tint(Color color) const {
        Visual().SetColor(color);
        return *this;
    }
    Node Round(float radius = ROUND) const {
        Picture().SetCornerRadius(radius);
        return *this;
    }
    Node Shadow(Engine::Shadow shadow) const {
        Picture().SetShadow(shadow);
        return *this;
    }
    Node Rim(float width, Color color = WHITE) const {
        Picture().SetRim({width, color});
        return *this;
    }
    /// Touches stop at it.
    Node Blocking() const {
        auto* graphic = Object().template Get<Engine::Graphic>();
        (graphic ? *graphic : Add<Engine::HitArea>()).raycastTarget = true;
        return *this;
    }
    Node Hidden() const {
        Object().SetActive(false);
        return *this;
    }

    // Of a label.

    /// Shown as it is, with no translation.
    Node Literal(std::string text) const {
        part->SetText(std::move(text));
        return *this;
    }
    Node Centered() const { return Reformat(&Engine::TextFormat::align, Engine::TextAlign::Center); }
    Node Wrap() const { return Reformat(&Engine::TextFormat::overflow, Engine::TextOverflow::Wrap); }
    Node ShrinkTo(float minSize) const { return Reformat(&Engine::TextFormat::minSize, minSize); }

private:
    Engine::LayoutElement& Element() const { return Object().template GetOrAdd<Engine::LayoutElement>(); }
    Engine::LayoutGroup& Group() const { return *Object().template Get<Engine::LayoutGroup>(); }
    Engine::Image& Picture() const { return Object().template GetOrAdd<Engine::Image>(); }
    Engine::Graphic& Visual() const {
        auto* text = Object().template Get<Engine::Text>();
        return text ? static_cast<Engine::Graphic&>(*text) : Picture();
    }

    Node Fit(int axis, bool fits) const {
        if (fits || Object().template Get<Engine::LayoutElement>()) Element().fitsContent[axis] = fits;
        return *this;
    }
    Node SetLength(int axis, float length) const {
        if (Rect().IsStretched(axis)) Rect().Pin(axis, 0.5f, 0);
        Rect().SetSize(axis, length);
        return Fit(axis, false);
    }
    Node Stretch(int axis, float lowMargin, float highMargin) const {
        Rect().Stretch(axis, lowMargin, highMargin);
        return Fit(axis, false);
    }
    Node Pin(int axis, float share, float position) const {
        Rect().Pin(axis, share, position);
        return *this;
    }
    template <class Value>
    Node Reformat(Value Engine::TextFormat::*field, Value value) const {
        Engine::TextFormat format = part->Format();
        format.*field = value;
        part->SetFormat(format);
        return *this;
    }

    T* part;
};

}  // namespace Theme
