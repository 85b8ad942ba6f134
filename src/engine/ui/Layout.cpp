/*
 * Sizes and places rectangles from the parent down, the whole tree horizontally and then
 * vertically, so that heights can depend on settled widths. MarkDirty collects what changed, and
 * RebuildMarked turns that into the fewest roots and runs Rebuild on each. Within a pass, Arrange
 * lets each component lay out its members before it goes on to the children, which then find their
 * own size already set.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// A pass can mark more, as when a list makes its cells. What is left after this many waits for the next frame.
constexpr int MAX_ROUNDS = 4;

// Held by Ref because a rectangle may be gone by the time the marks are worked off.
std::vector<Ref<RectTransform>> marked;
uint64_t rebuildCount = 0;
/// The pass that is running reaches all that it resizes by itself, so only changes elsewhere are marked.
const RectTransform* rebuilding = nullptr;

bool FitsContent(const RectTransform& rect, int axis) {
    const auto* element = FindRunning<LayoutElement>(rect.Object());
    return element && element->fitsContent[axis];
}

float GrowShare(const RectTransform& rect) {
    const auto* element = FindRunning<LayoutElement>(rect.Object());
    return element ? element->grow : 0;
}

bool IsPlacedByGroup(const RectTransform& rect) {
    const auto* element = FindRunning<LayoutElement>(rect.Object());
    if (!rect.ParentRect() || (element && element->ignoresGroup)) return false;
    return FindRunning<LayoutGroup>(rect.ParentRect()->Object());
}

// A rectangle that does not fit its content wants the size it has. Otherwise the largest wish
// among its running components wins, or zero if none has one.
float WantedSize(const RectTransform& rect, int axis) {
    if (!FitsContent(rect, axis)) return rect.Size()[axis];
    float size = 0;
    ForEachRunning<UiComponent>(rect.Object(), [&](auto& part) { size = std::max(size, part.PreferredSize(axis)); });
    return size;
}

// A rectangle counts as within itself.
bool IsWithin(const RectTransform* rect, const RectTransform* root) {
    while (rect && rect != root) rect = rect->ParentRect();
    return rect;
}

void Arrange(RectTransform& rect, int axis) {
    // Set before the components lay out, because a group shares out its own size. A member of a
    // group is left alone here, as the group has already sized it.
    if (FitsContent(rect, axis) && !IsPlacedByGroup(rect)) rect.SetSize(axis, WantedSize(rect, axis));
    ForEachRunning<UiComponent>(rect.Object(), [axis](UiComponent& component) { component.SetLayout(axis); });
    const auto& children = rect.Object().Children();
    // By index, with the size read anew, because laying out may add children.
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = RectTransform::Find(children[i].get());
        if (child && child->Object().ActiveSelf()) Arrange(*child, axis);
    }
}

}  // namespace

// Each call refills the same vector, so a result holds only until the next call on this group,
// which PreferredSize and SetLayout also make.
const std::vector<RectTransform*>& LayoutGroup::Members() {
    members.clear();
    for (const auto& child : Object().Children()) {
        RectTransform* rect = RectTransform::Find(child.get());
        if (rect && child->ActiveSelf() && IsPlacedByGroup(*rect)) members.push_back(rect);
    }
    return members;
}

// The offset counts from the left or from the top. As y grows upwards, the vertical one is turned
// round: with the top at 100, an offset of 10 and a length of 30 start at 60.
void LayoutGroup::Place(RectTransform& member, int axis, float offset, float length) const {
    const Rect area = padding.Inside(GetRect().LocalRect());
    member.SetSpan(axis, axis == HORIZONTAL ? area.min.x + offset : area.Max().y - offset - length, length);
}

float LinearLayoutGroup::PreferredSize(int axis) {
    float size = 0;
    const auto& members = Members();
    for (const RectTransform* member : members) {
        if (axis == direction) {
            // A filler lives on spare room, so it adds nothing but its spacing.
            const bool isFiller = GrowShare(*member) > 0 && !FitsContent(*member, axis);
            size += (isFiller ? 0 : WantedSize(*member, axis)) + (member == members.front() ? 0 : spacing[axis]);
        } else if (!member->IsStretched(axis)) {
            size = std::max(size, WantedSize(*member, axis));
        }
    }
    return size + padding.Sum(axis);
}

void LinearLayoutGroup::SetLayout(int axis) {
    axis == direction ? PlaceAlong() : PlaceAcross(axis);
}

// First takes the fixed sizes and the spacing from the room, then shares out what is left, or
// squeezes if it was too little.
void LinearLayoutGroup::PlaceAlong() {
    const auto& members = Members();
    float spare = Room(direction) - spacing[direction] * (float(members.size()) - 1);
    float growShares = 0;
    float yielding = 0;
    const auto givesWay = [this](const RectTransform& rect) {
        return direction == HORIZONTAL && FitsContent(rect, direction);
    };
    for (const RectTransform* member : members) {
        growShares += GrowShare(*member);
        if (GrowShare(*member) > 0) continue;
        const float size = WantedSize(*member, direction);
        spare -= size;
        yielding += givesWay(*member) ? size : 0;
    }
    // Only members that fit their content horizontally give way. With room for 100, one fixed at
    // 60 and one wanting 80, spare is -40 and the factor 0.5, so the second gets 40.
    const float squeeze = spare < 0 && yielding > 0 ? std::max(0.0f, 1 + spare / yielding) : 1;
    spare = std::max(spare, 0.0f);

    // Growing members use up all the spare room, so alignment matters only without them.
    float offset = growShares > 0 ? 0 : spare * alignment[direction];
    for (RectTransform* member : members) {
        const float share = GrowShare(*member);
        // With 200 to spare, shares of 1 and 3 get 50 and 150.
        const float size =
            share > 0 ? spare * share / growShares : WantedSize(*member, direction) * (givesWay(*member) ? squeeze : 1);
        Place(*member, direction, offset, size);
        offset += size + spacing[direction];
    }
}

void LinearLayoutGroup::PlaceAcross(int axis) {
    const float room = Room(axis);
    for (RectTransform* member : Members()) {
        float size = member->IsStretched(axis) ? room : WantedSize(*member, axis);
        if (axis == HORIZONTAL && FitsContent(*member, axis)) size = std::min(size, room);
        Place(*member, axis, (room - size) * alignment[axis], size);
    }
}

int GridLayoutGroup::Columns() const {
    constexpr float ROUNDING = 0.5f;
    // The last column needs no spacing after it, so one spacing is added to the room: 320 wide
    // with cells of 100 and spacing of 10 gives 330.5 / 110, so 3 columns. The half unit keeps a
    // rounding error from losing one.
    return std::max(1, int((Room(HORIZONTAL) + spacing.x + ROUNDING) / (cellSize.x + spacing.x)));
}

float GridLayoutGroup::Extent(int axis, int cells) const {
    return cells > 0 ? float(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

float GridLayoutGroup::PreferredSize(int axis) {
    // Rounds up: 7 members in 3 columns need 3 rows.
    const int rows = (int(Members().size()) + Columns() - 1) / Columns();
    return Extent(axis, axis == HORIZONTAL ? Columns() : rows) + padding.Sum(axis);
}

void GridLayoutGroup::SetLayout(int axis) {
    // Aligns the grid as a block. The preferred size includes the padding, so it is compared with
    // the full size; a grid that is too large starts at zero.
    const float start = std::max(0.0f, GetRect().Size()[axis] - PreferredSize(axis)) * alignment[axis];
    const int columns = Columns();
    int index = 0;
    for (RectTransform* member : Members()) {
        const int cell = axis == HORIZONTAL ? index % columns : index / columns;
        Place(*member, axis, start + float(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    }
}

void Layout::MarkDirty(RectTransform& rect) {
    // What is inactive is not marked.
    if (!rect.Object().ActiveInHierarchy() || (rebuilding && IsWithin(&rect, rebuilding))) return;
    // Catches only the same rectangle marked twice running; other repeats are merged in
    // RebuildMarked.
    if (marked.empty() || marked.back().Get() != &rect) marked.emplace_back(rect);
}

void Layout::Rebuild(RectTransform& rect) {
    ++rebuildCount;
    // The outer pass is put back at the end, so one rebuild may run inside another.
    const RectTransform* outer = std::exchange(rebuilding, &rect);
    Arrange(rect, HORIZONTAL);
    Arrange(rect, VERTICAL);
    rebuilding = outer;
}

// Each mark climbs to the first ancestor that no group places, since a member's new size can move
// its siblings and resize the group.
void Layout::RebuildMarked() {
    static std::vector<RectTransform*> roots;
    for (int round = 0; round < MAX_ROUNDS && !marked.empty(); ++round) {
        roots.clear();
        for (const auto& handle : marked) {
            RectTransform* root = handle.Get();
            if (!root || !root->Object().ActiveInHierarchy()) continue;
            while (IsPlacedByGroup(*root)) root = root->ParentRect();
            // A root inside one already kept is dropped, and kept ones inside a new root are
            // removed, so no tree is arranged twice in a round.
            if (std::ranges::any_of(roots, [root](auto* other) { return IsWithin(root, other); })) continue;
            std::erase_if(roots, [root](auto* other) { return IsWithin(other, root); });
            roots.push_back(root);
        }
        // Emptied before the passes run, so that what they mark is kept for the next round.
        marked.clear();
        for (RectTransform* root : roots) Rebuild(*root);
    }
}

uint64_t Layout::RebuildCount() {
    return rebuildCount;
}

}  // namespace Engine
