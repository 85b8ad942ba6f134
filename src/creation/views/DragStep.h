/*
 * Builds one ingredient for each record and, while the step is enabled, passes their drag events
 * on to the subclass. A subclass supplies OnDropped to change the slime, and may extend
 * OnDragEnded, which counts the try.
 */
#pragma once

#include "creation/ingredients/DraggableIngredients.h"
#include "creation/views/SlimeCreationBaseStep.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// A step whose ingredients are dragged from a list onto the ring.
template <class Ingredient>
class DragStep : public SlimeCreationBaseStep {
public:
    using Record = typename Ingredient::Record;

    Engine::Template<Ingredient> prefab;
    Engine::Ref<Engine::SceneObject> parent;
    Engine::Ref<Engine::RectTransform> dragTarget;
    std::vector<Record> records;

    Engine::Transform& FirstIngredientTransform() const override {
        // With no records, or before Awake has built the list, the step's own transform stands in.
        return firstIngredient ? firstIngredient->image->GetTransform() : GetTransform();
    }

protected:
    // Called for a completed drop; the change to the slime belongs here.
    virtual void OnDropped(const Record& record) = 0;
    /// On the ring or not.
    virtual void OnDragEnded(const Record&) { choices.CountTry(); }

    void Awake() override {
        for (const Record& record : records) {
            Ingredient& ingredient = Engine::Instantiate(prefab, *parent);
            ingredient.SetDragTarget(*dragTarget);
            ingredient.Initialization(record);
            // Only the first record's ingredient is kept, for FirstIngredientTransform.
            if (!firstIngredient) firstIngredient = ingredient;
        }
    }

    void OnEnable() override {
        SlimeCreationBaseStep::OnEnable();
        // The events belong to the ingredient type, not to one ingredient, so a single
        // subscription hears them all. Both handlers are virtual, so the subclass's overrides run.
        Ingredient::DropEndEvent.Add(this, &DragStep::OnDragEnded);
        Ingredient::DropCompleteEvent.Add(this, &DragStep::OnDropped);
    }

    void OnDisable() override {
        // Matches OnEnable, so a hidden step does not react to drags.
        Ingredient::DropEndEvent.Remove(this);
        Ingredient::DropCompleteEvent.Remove(this);
        SlimeCreationBaseStep::OnDisable();
    }

private:
    Engine::Ref<Ingredient> firstIngredient;
};

}  // namespace Velmora::Scripts::SlimeCreation::View
