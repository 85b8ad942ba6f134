/*
 * Defines the records behind the draggable ingredients and the cells that show them.
 * `DraggableSetting` runs the drag itself; the template here turns its two end hooks into events
 * that carry the cell's record. The events are static members of a template, so each record type
 * has its own pair, and a listener for colours hears nothing of decorations. The concrete classes
 * differ only in how they draw the icon.
 */
#pragma once

#include "creation/SlimeCreationController.h"
#include "creation/ingredients/DraggableSetting.h"
#include "engine/ui/Text.h"

namespace Velmora::Scripts::SlimeCreation::View {

struct IngredientData {
    std::string localizationKey;  ///< Also names its object.
};

struct FeelContainer : IngredientData {
    std::vector<ContainerForSettings> forSettingses;
    std::shared_ptr<Engine::Sprite> sprite;
};

struct DragColorContainer : IngredientData {
    Engine::Color color = Engine::WHITE;
    float intensive = 0.01f;
};

struct DecorationUiContainer : IngredientData {
    std::string id;  ///< Of a decoration preset.
    std::shared_ptr<Engine::Sprite> sprite;
    // When set, `DragDecoration` leaves the icon's tint as it is and does not apply `baseColor`.
    bool isIgnoredColor = false;
    Engine::Color baseColor = Engine::WHITE;
};

/// A labelled icon that announces its record when it is dragged. Only the step that is shown listens.
template <class RecordType>
class DraggableIngredient : public DraggableSetting, public IIngredient<RecordType> {
public:
    using Record = RecordType;

    /// After every drag; then, for a drop on the zone, `DropCompleteEvent`.
    static inline Engine::Event<const Record&> DropEndEvent;
    static inline Engine::Event<const Record&> DropCompleteEvent;

    Engine::Ref<Engine::Text> label;
    // The first half of the label's term, read once in `Initialization`, so another category has
    // to be set before that.
    std::string categoryInLocalization = "Slime creation";

    void Initialization(const Record& record) final {
        // Stores the record that `Data()` returns, which both drop events pass on.
        IIngredient<Record>::Initialization(record);
        Object().name = record.localizationKey;
        image->Object().name = record.localizationKey + "_icon";
        label->SetTerm(categoryInLocalization + "/" + record.localizationKey);
        ShowIcon(record);
    }

private:
    // Called last in `Initialization`, when the record is stored and the objects are named.
    virtual void ShowIcon(const Record& record) = 0;
    void EndDrag() final { DropEndEvent.Raise(this->Data()); }
    void CompleteDragAndDrop() final { DropCompleteEvent.Raise(this->Data()); }
};

class DragMaterialSettings final : public DraggableIngredient<FeelContainer> {
    void ShowIcon(const Record& record) override { image->SetSprite(record.sprite); }
};

class DragColorSetting final : public DraggableIngredient<DragColorContainer> {
    void ShowIcon(const Record& record) override { image->SetColor(record.color); }
};

class DragDecoration final : public DraggableIngredient<DecorationUiContainer> {
    void ShowIcon(const Record& record) override {
        image->SetSprite(record.sprite);
        if (!record.isIgnoredColor) image->SetColor(record.baseColor);
    }
};

}  // namespace Velmora::Scripts::SlimeCreation::View
