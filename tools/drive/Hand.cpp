/*
 * Works the interface with one synthetic finger. `Reach` turns a name into a point to touch: it
 * waits for the object to hold still, then drags the lists round it, then searches lists that
 * recycle their cells. All dragging ends in `Drag`, which runs frames, so objects may move or
 * vanish between steps; that is why places are measured again and lists are held by `Ref`.
 */
#include "drive/Hand.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/input/SyntheticInput.h"
#include "engine/ui/ListView.h"
#include "screens/scroll/RecyclingScrollRect.h"

using namespace Engine;

namespace {

/// No command's finger has a negative id.
constexpr int64_t FINGER = -2;
constexpr int DRAG_FRAMES = 12;
constexpr int REST_FRAMES = 24;
/// Long enough for a window's fade and a list's glide.
constexpr int PATIENCE_FRAMES = 150;
constexpr int MAX_STROKES = 60;
/// As a share of a list's length.
constexpr float LONGEST_STROKE = 0.45f;
constexpr float STILL_PIXELS = 0.5f;

int AxisOf(const ScrollRect& list) {
    // A list that scrolls both ways counts as vertical.
    return list.vertical ? VERTICAL : HORIZONTAL;
}

std::optional<Vec2> GripOn(const ScrollRect& list) {
    for (const Sight::Element& element : Sight::Elements()) {
        // Empty also when the list is there but covered, since `TouchPoint` then finds no place to
        // press.
        if (element.object == &list.Object()) return Sight::TouchPoint(element);
    }
    return std::nullopt;
}

/// A sliver at the edge of a list does not count.
std::optional<Vec2> PointOn(const std::string& name) {
    for (const Sight::Element& element : Sight::Named(name)) {
        const bool isInList = element.object->Parent()->GetInParent<ScrollRect>();
        // A cell 100 pixels high with 40 showing has its centre outside the seen part and is
        // passed over, which makes `Reach` scroll it further in.
        if (isInList && !element.seen.Contains(element.whole.Center())) continue;
        if (const auto point = Sight::TouchPoint(element)) return point;
    }
    return std::nullopt;
}

}  // namespace

void Hand::Tap(Vec2 point) {
    SyntheticInput::FingerDown(FINGER, point);
    // Press and release get a frame each, so the app sees them one after the other.
    driver.Frames();
    SyntheticInput::FingerUp(FINGER, point);
    driver.Frames();
}

void Hand::Drag(Vec2 from, Vec2 to, bool flings) {
    SyntheticInput::FingerDown(FINGER, from);
    driver.Frames();
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        // Moves a twelfth of the way per frame and ends exactly on `to`: a drag of 120 pixels goes
        // 10 at a time.
        SyntheticInput::FingerMove(FINGER, glm::mix(from, to, float(frame) / DRAG_FRAMES));
        driver.Frames();
    }
    // Holding still lets the finger's speed die away before it lifts.
    if (!flings) driver.Frames(REST_FRAMES);
    SyntheticInput::FingerUp(FINGER, to);
    driver.Frames();
}

Vec2 Hand::Reach(const std::string& name) {
    if (const auto point = SteadyPoint(name)) return *point;
    // Leafing is tried only if scrolling gives up, as it does at once when no object has the name.
    // Success here is not final: the point must still prove steady.
    if (ScrollToward(name) || LeafThroughLists(name)) {
        if (const auto point = SteadyPoint(name)) return *point;
    }
    throw CommandError(name + (Sight::IsShown(name) ? " takes no touches" : " is not shown"));
}

std::optional<Vec2> Hand::SteadyPoint(const std::string& name) {
    std::optional<Vec2> before;
    for (int frame = 0; frame < PATIENCE_FRAMES; ++frame) {
        const auto point = PointOn(name);
        // Two readings one frame apart must agree to within half a pixel, so at least one frame
        // always runs.
        if (point && before && glm::distance(*point, *before) < STILL_PIXELS) return point;
        before = point;
        driver.Frames();
    }
    // What never settles yields its last point, if it had one. A missing object uses up all 150
    // frames, 2.5 s of app time, before this is empty.
    return before;
}

/// Drags each list round the object, the outermost first, to bring the object to its middle.
bool Hand::ScrollToward(const std::string& name) {
    for (int stroke = 0; stroke < MAX_STROKES && !PointOn(name); ++stroke) {
        const auto found = Sight::Named(name);
        if (found.empty()) return false;
        std::vector<Ref<ScrollRect>> lists;
        for (SceneObject* above = found.front().object->Parent(); above; above = above->Parent()) {
            // Inserting at the front while climbing puts the outermost list first.
            if (auto* list = FindRunning<ScrollRect>(*above)) lists.insert(lists.begin(), list);
        }
        const auto bringsItNearer = [&](const Ref<ScrollRect>& list) {
            // An earlier list's drag ran frames, in which this one may have gone. For the same
            // reason only the stored rectangle of the object is read here, not the object.
            if (!list) return false;
            const Rect view = list->GetRect().ScreenRect();
            const float distance = (view.Center() - found.front().whole.Center())[AxisOf(*list)];
            // Within a fifth of the view from the middle is near enough: in a view of 1000 pixels,
            // an object 150 off is left alone and one 400 off is dragged by 400.
            return std::abs(distance) > view.size[AxisOf(*list)] / 5 && Scroll(*list, distance);
        };
        // Stops at the first list that moves, so there is one drag per round and the next round
        // measures afresh.
        if (std::ranges::none_of(lists, bringsItNearer)) return false;
    }
    return true;
}

/// A list that recycles its cells has no object for what is out of sight.
bool Hand::LeafThroughLists(const std::string& name) {
    // Gathered before any drag, because the elements' plain pointers may not outlive the frames a
    // drag runs.
    std::vector<Ref<ScrollRect>> lists;
    for (const Sight::Element& element : Sight::Elements()) {
        const SceneObject& object = *element.object;
        if (object.Get<RecyclingScroll::RecyclingScrollRect>() || object.Get<ListView>()) {
            lists.emplace_back(object.Get<ScrollRect>());
        }
    }
    for (const Ref<ScrollRect>& list : lists) {
        // Goes to one end and then all the way back. A screen's height only asks for a long
        // stroke, which `Scroll` cuts to fit the list.
        for (const float direction : {-Screen::Size().y, Screen::Size().y}) {
            for (int stroke = 0; stroke < MAX_STROKES && list && Scroll(*list, direction); ++stroke) {
                if (ScrollToward(name)) return true;
            }
        }
    }
    return false;
}

bool Hand::Scroll(ScrollRect& list, float pixels) {
    const auto grip = GripOn(list);
    if (!grip) return false;
    const int axis = AxisOf(list);
    // In a list 1000 pixels long a stroke is at most 450, so a finger set down in the middle lifts
    // 50 short of the edge.
    const float longest = list.GetRect().ScreenRect().size[axis] * LONGEST_STROKE;
    Vec2 stroke(0);
    stroke[axis] = std::clamp(pixels, -longest, longest);

    // From the drag on, only this reference is used. `list` itself may be destroyed by the frames
    // that follow.
    const Ref<RectTransform> content = list.content;
    const Vec2 start = content->AnchoredPosition();
    Drag(*grip, *grip + stroke);
    Vec2 position = start;
    for (int frame = 0; frame < PATIENCE_FRAMES && content; ++frame) {
        driver.Frames();
        // `exchange` stores the new position and gives back the last one; when the two are equal,
        // the glide is over.
        if (content && std::exchange(position, content->AnchoredPosition()) == content->AnchoredPosition()) break;
    }
    // A list at its end that springs back to where it began counts as unmoved, which ends the loop
    // in `LeafThroughLists`.
    return content && glm::distance(position, start) > 1;
}
