/*
 * Tells what is on the screen and where it can be touched. `Elements` walks the canvases and
 * records each object's whole rectangle and the part that masks and the screen leave visible;
 * `Named` and `IsShown` filter that list. Whether a touch works is asked of `EventSystem` at a few
 * points of the visible part. Elements hold plain pointers, so a list should be fetched again
 * after frames have run.
 */
#include "drive/Sight.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "engine/input/Screen.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/geometry/Affine.h"
#include "engine/ui/geometry/UiMesh.h"

using namespace Engine;

namespace Sight {
namespace {

constexpr float FAINTEST_ALPHA = 0.02f;
/// As shares of the part that shows, in the order tried.
constexpr Vec2 AIMS[] = {{0.5f, 0.5f}, {0.5f, 0.75f}, {0.5f, 0.25f}, {0.25f, 0.5f}, {0.75f, 0.5f}};

// `clip` and `alpha` are copies, so what an object does to them reaches its descendants but not
// its siblings. Parents are recorded before their children.
void Collect(SceneObject& object, Rect clip, float alpha, std::vector<Element>& found) {
    const RectTransform* rect = RectTransform::Find(&object);
    const Canvas* canvas = object.Get<Canvas>();
    // Returning here drops the whole subtree, not just this object.
    if (!rect || !object.ActiveSelf() || (canvas && !canvas->Enabled())) return;
    if (const auto* group = FindRunning<CanvasGroup>(object)) alpha *= group->Alpha();
    // Alphas multiply on the way down: a group at 0.1 inside another at 0.1 gives 0.01, which is
    // too faint to count.
    if (alpha < FAINTEST_ALPHA || Affine::Of(rect->LocalToWorld()).IsFlattened()) return;

    const Rect whole = rect->ScreenRect();
    const Graphic* graphic = object.Get<Graphic>();
    // A graphic that neither shows nor takes touches is not recorded, but its children are still
    // visited. An object without a graphic is recorded.
    const bool isBlank =
        graphic && !graphic->raycastTarget && !(graphic->Enabled() && graphic->Alpha() >= FAINTEST_ALPHA);
    if (!isBlank) found.push_back({&object, whole, Intersection(whole, clip)});
    // Follows the recording, so a mask cuts its descendants and not itself.
    if (FindRunning<Mask>(object)) clip = Intersection(whole, clip);
    for (const auto& child : object.Children()) Collect(*child, clip, alpha, found);
}

bool Matches(const SceneObject& object, std::string_view path) {
    // Comes first, so that a name which itself contains a slash can match.
    if (path == object.name) return true;
    if (!path.ends_with("/" + object.name)) return false;
    // Cuts the name and its slash: "Shop/Buy" leaves "Shop", which any ancestor may match. Objects
    // in between need not be named, so a Buy inside a Panel inside Shop is found.
    path.remove_suffix(object.name.size() + 1);
    for (const SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (Matches(*ancestor, path)) return true;
    }
    return false;
}

bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
    while (object && object != ancestor) object = object->Parent();
    // An object counts as within itself. Running out of parents leaves null, which is false.
    return object;
}

bool Responds(const SceneObject* target) {
    const Selectable* control = target ? FindRunning<Selectable>(*target) : nullptr;
    // Nothing there, or nothing selectable, counts as responding. Only a control that is not
    // interactable refuses.
    return !control || control->IsInteractable();
}

template <class Test>
std::optional<Vec2> FirstAim(const Element& element, Test suits) {
    if (!element.IsShown()) return std::nullopt;
    for (const Vec2 aim : AIMS) {
        // Shares of the visible part, so a clipped area is never aimed at: from 100 with a size of
        // 200, the share 0.75 gives 250.
        const Vec2 point = element.seen.min + element.seen.size * aim;
        if (suits(point)) return point;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Element> Elements() {
    std::vector<Element> found;
    for (const Canvas* canvas : Canvas::OnScreen() | std::views::reverse) {
        Collect(canvas->Object(), {{0, 0}, Screen::Size()}, 1, found);
    }
    return found;
}

std::vector<Element> Named(std::string_view path) {
    std::vector<Element> found = Elements();
    std::erase_if(found, [path](const Element& element) { return !Matches(*element.object, path); });
    // Puts descendants before their ancestors, so callers that take the first match get the
    // deepest along a branch.
    std::ranges::reverse(found);
    return found;
}

bool IsShown(std::string_view path) {
    return std::ranges::any_of(Named(path), &Element::IsShown);
}

std::string TextOf(const SceneObject& object) {
    if (const Text* text = object.Get<Text>()) return text->GetText();
    if (!object.Get<Selectable>()) return {};
    for (const Text* text : object.GetAllInChildren<Text>()) {
        // A control without text of its own is described by the first active label inside it that
        // is not empty.
        if (text->IsActiveAndEnabled() && !text->GetText().empty()) return text->GetText();
    }
    return {};
}

std::vector<std::string> LinesOf(const Element& element) {
    Text* text = element.object->Get<Text>();
    if (!text) return {};
    const TextLayout& layout = text->GetLayout();
    const FontGlyph ellipsis = text->Format().font->GlyphFor(U'…');
    std::map<float, std::u32string> byBaseline;
    for (const PlacedGlyph& placed : layout.glyphs) {
        // Glyphs with the same pen height form a line. The ellipsis is written out directly and
        // other glyphs are looked up by their character, so the lines hold what was laid out and
        // not the full text.
        byBaseline[placed.pen.y] += placed.glyph == ellipsis ? U'…' : text->Shown()[placed.character];
    }
    std::vector<std::string> lines;
    for (const auto& [baseline, line] : byBaseline) lines.push_back(Utf8::Encode(line));
    return lines;
}

float TextSizeOf(const Element& element) {
    Text* text = element.object->Get<Text>();
    const float height = text ? text->GetRect().LocalRect().size.y : 0;
    // Scales the font by how much larger the object is on the screen: size 20 in a box 50 high
    // that covers 100 pixels gives 40. Testing the height avoids a division by zero.
    return height > 0 ? text->GetLayout().fontSize * element.whole.size.y / height : 0;
}

bool IsTappable(const Element& element) {
    const SceneObject& object = *element.object;
    if (!object.Get<IPointerDownHandler>() && !object.Get<IPointerClickHandler>()) return false;
    return Responds(&object) &&
           FirstAim(element, [&](Vec2 point) { return EventSystem::PressTargetAt(point) == &object; });
}

std::optional<Vec2> TouchPoint(const Element& element) {
    const auto pressesIt = [&](Vec2 point) {
        const SceneObject* target = EventSystem::PressTargetAt(point);
        // The target may be an ancestor, so the label of a button can be touched by its name.
        return target && IsWithin(element.object, target) && Responds(target);
    };
    const auto landsOnAPart = [&](Vec2 point) {
        // Serves containers, such as a list whose cells take the press: the touch hits something
        // inside the element.
        return IsWithin(EventSystem::Raycast(point), element.object) && Responds(EventSystem::PressTargetAt(point));
    };
    const auto point = FirstAim(element, pressesIt);
    // The second test is used only if the first fails at every point, so a place that presses the
    // element or its ancestor is preferred.
    return point ? point : FirstAim(element, landsOnAPart);
}

}  // namespace Sight
