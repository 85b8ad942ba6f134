/*
 * Shows a slot's picture by switching whole objects on and off around what ScrollIcon draws. A
 * built-in trigger takes its border from the icon loader, so Inject must run before one is shown
 * on an icon with an oval. A user-made trigger takes the border set on the component, then its
 * material, then its decorations.
 */
#include "screens/slots/ScrollIconOptimized.h"

#include "app/state/GameConstants.h"
#include "content/bundles/IconsLoader.h"
#include "engine/di/Container.h"

void ScrollIconOptimized::Inject(Engine::Container& container) {
    ScrollIcon::Inject(container);
    iconsLoader = &container.Get<Velmora::Scripts::Triggers::IconsLoader>();
}

void ScrollIconOptimized::SetTriggerSlotIcon(const EmbededTriggerUISettings& settings) {
    if (oval) oval->SetSprite(iconsLoader->GetSpriteByName(GameConstants::TRIGGER_BORDER_SPRITE_NAME));
    ScrollIcon::SetTriggerSlotIcon(settings);
    decorationsParent->Object().SetActive(false);
}

void ScrollIconOptimized::SetTriggerSlotIcon(const UserTriggerUISettings& settings) {
    if (oval) oval->SetSprite(borderForCreatedTrigger);
    ShowMaterial(settings);
    SetDecorationIcons(settings);
}

void ScrollIconOptimized::SetDecorationIcons(const UserTriggerUISettings& settings) {
    decorationsParent->Object().SetActive(!settings.decorationIDs.empty());
    ScrollIcon::SetDecorationIcons(settings);
}

void ScrollIconOptimized::SetupDecorationIcons(const UserTriggerUISettings& settings, int count) {
    ScrollIcon::SetupDecorationIcons(settings, count);
    // Comes after the base call, so slots added there are covered too. With five slots and a count
    // of 3, slots 0 to 2 are on and 3 and 4 are off.
    for (int index = 0; index < std::ssize(decorationSlots); ++index)
        decorationSlots[index]->Object().SetActive(index < count);
}

void ScrollIconOptimized::SetActiveImage(bool isUser) {
    embeddedTriggerIconImage->Object().SetActive(!isUser);
    userTriggerIconImage->Object().SetActive(isUser);
    if (!isUser) ClearDecorationSlots();
}
