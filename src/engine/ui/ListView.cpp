/*
 * Shows a long list through a small pool of row objects that are reused as the content scrolls.
 * Both a scroll event and a refill end in one pass, which finds the items in sight and fills only
 * the slots whose item has changed. The scroll rect must be on the same object and have its
 * content before a count is set.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ListView::SetCount(int value) {
    count = value;
    RectTransform& content = *Object().Get<ScrollRect>()->content;
    content.SetSize(VERTICAL, float(count) * rowHeight + (count > 0 ? tail : 0));
    // A list that got shorter may leave the view past its end, so the content is pulled back.
    const float lowest = std::max(0.0f, content.Size().y - GetRect().Size().y);
    content.SetAnchoredPosition(glm::min(content.AnchoredPosition(), Vec2(0, lowest)));
    Refill();
}

void ListView::Refill() {
    // With no index remembered, `ShowRows` fills every visible row again but keeps its object.
    for (Row& row : rows) row.index = -1;
    ShowRows();
}

void ListView::Awake() {
    Object().Get<ScrollRect>()->onValueChanged.Add(this, [this](Vec2) { ShowRows(); });
}

void ListView::ShowRows() {
    RectTransform& content = *Object().Get<ScrollRect>()->content;
    const float viewHeight = GetRect().Size().y;
    const float scrolled = content.AnchoredPosition().y;
    const int first = std::max(0, int(scrolled / rowHeight));
    // One more than fit, as a partial scroll shows parts of two rows: a view of 500 with rows of
    // 100 needs 6.
    rows.resize(std::max(rows.size(), size_t(std::ceil(viewHeight / rowHeight)) + 1));

    for (int index = first; index < first + int(rows.size()); ++index) {
        // With 6 slots, going from items 3-8 to 4-9 refills only slot 3, now for item 9.
        Row& row = rows[index % rows.size()];
        if (!row.object && index < count) row.object = Instantiate(rowTemplate, content.Object());
        if (row.object) row.object->SetActive(index < count);
        if (index >= count) continue;

        const float top = float(index) * rowHeight;
        if (std::exchange(row.index, index) != index) {
            RectTransform& rect = RectTransform::Of(*row.object);
            rect.SetSize(VERTICAL, rowHeight);
            rect.Pin(VERTICAL, 1, -top);
            FillRow(*row.object, index);
        }
        PlaceRow(*row.object, (top + rowHeight - scrolled) / (viewHeight + rowHeight));
    }
}

}  // namespace Engine
