#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

/// A vertical list of equal rows, of any length, that has objects only for the rows in sight.
/// It sits beside a scroll rect whose content hangs from the top, and sets that content's height.
class ListView : public UiComponent {
public:
    Template<SceneObject> rowTemplate;
    float rowHeight = 0;
    /// Room after the last row, so that it can scroll clear of whatever floats over the view's foot.
    float tail = 0;

    int Count() const { return count; }
    /// Also fills the rows in sight again.
    void SetCount(int value);
    void Refill();

protected:
    /// A row is to show another item.
    virtual void FillRow(SceneObject& row, int index) = 0;
    /// A row has moved: 0 is just above the view, 1 just below.
    virtual void PlaceRow(SceneObject& /*row*/, float /*position*/) {}

    void Awake() override;

private:
    struct Row {
        Ref<SceneObject> object;
        int index = -1;
    };

    void ShowRows();

    int count = 0;
    std::vector<Row> rows;  ///< Item i is shown by row i modulo their number.
};

}  // namespace Engine
