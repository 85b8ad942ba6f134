#pragma once

#include "screens/scroll/RecyclingScrollRect.h"
#include "screens/slots/TriggerUISlot.h"
#include "services/analytics/AnalyticEventParam.h"

class DataCommutator;
class SelectTriggerController;
class TriggerScrollSlot;

struct ScrollSettings {
    float distanceBetweenItems = 79;
    float slotSize = 164;
    float activeScaleMultiplier = 1.3f;
};

/// The strip under the toy: the list that the user came from, or else every trigger. Its mark follows the trigger being
/// played, and it hides when there is nothing to switch to.
class TriggerScrollController final : public Engine::Component, public ITriggerUISlotSelector {
public:
    static inline TriggerPickEvent OnNewItemClick;

    Engine::Ref<RecyclingScroll::RecyclingScrollRect> scrollRect;
    /// The cells that the strip gives to its scroll view and fills.
    Engine::Template<TriggerScrollSlot> cellTemplate;
    ScrollSettings scrollSettings;
    /// Holds the id of the marked trigger, so that the events that carry it report that trigger.
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> lastTriggerId;

    void Setup();
    int ScrollLength() const { return scrollRect->ItemCount(); }
    const TriggerRecord& ScrollSettingsByScrollIndex(int index) const { return triggers[index]; }
    const std::string& LastSelectedSlotId() const { return lastTriggerId->Value; }

    /// Centres and marks a trigger at once. With `activatesSlot` it is also tapped, and an id that is not listed stands
    /// for the first trigger; without, such an id leaves nothing marked.
    void SelectTriggerWithId(const std::string& triggerId, bool activatesSlot) override;
    /// Selects the first trigger, without counting a tap.
    void ActivateInitialSlot();
    /// Moves the mark to a trigger, and the trigger to the centre, with animation.
    void FollowTrigger(const std::string& triggerId);

    void ClickOnSlot(TriggerUISlot& scrollSlot);

private:
    void Awake() override;
    void Inject(Engine::Container& container) override;
    void FillCell(TriggerScrollSlot& cell, int index);
    std::optional<int> IndexOf(const std::string& triggerId) const;
    void MoveMark(const std::string& triggerId, bool isImmediate);
    void OpenBuiltInSlimeIfRefused(bool isSelected);

    DataCommutator* dataCommutator = nullptr;
    SelectTriggerController* selectTriggerController = nullptr;
    TriggerUISettingsList triggers;
    Engine::Ref<TriggerUISlot> selectedSlot;
};
