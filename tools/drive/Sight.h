#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RectTransform.h"

/// The user interface as a person would find it. Places are in screen pixels.
namespace Sight {

struct Element {
    Engine::SceneObject* object = nullptr;
    Engine::Rect whole;
    Engine::Rect seen;  ///< What masks and the screen's edges leave of it.

    bool IsShown() const { return seen.size.x > 0 && seen.size.y > 0; }
};

/// Every UI object that is neither switched off, faded out nor scaled to nothing, from back to front.
std::vector<Element> Elements();
/// Those of that name, frontmost first. "Parent/Child" also asks for an ancestor's name.
std::vector<Element> Named(std::string_view path);
bool IsShown(std::string_view path);

/// Its own text, or a control's label.
std::string TextOf(const Engine::SceneObject& object);
/// A text's lines as drawn, an ellipsis included, and its type size in screen pixels; none for other objects.
std::vector<std::string> LinesOf(const Element& element);
float TextSizeOf(const Element& element);
/// Whether it is itself a control that a finger can reach and that would respond.
bool IsTappable(const Element& element);
/// Where a finger would land on it or on a part of it, with nothing else in the way and nothing switched off.
std::optional<Engine::Vec2> TouchPoint(const Element& element);

}  // namespace Sight
