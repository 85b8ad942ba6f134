/*
 * Holds a list item's id, name and lock, together with the plain settings that describe such a
 * list. A click is only logged.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// A named list item that may be locked.
class SelectionItem final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> clickButton;
    Engine::Ref<Engine::Image> lockedImage;
    Engine::Ref<Engine::Text> itemNameText;

    void Init(std::string itemName, std::string itemId, bool locked) {
        id = std::move(itemId);
        SetIsLocked(locked);
        itemNameText->SetText(std::move(itemName));
    }

    const std::string& Id() const { return id; }
    // The image's active state is the only record of the lock, so hiding the image by other means
    // also unlocks the item.
    bool IsLocked() const { return lockedImage->Object().ActiveSelf(); }
    void SetIsLocked(bool locked) { lockedImage->Object().SetActive(locked); }

private:
    void OnEnable() override {
        // Each enabling clears the lock, so a lock set before it does not last; set it once the
        // item is enabled.
        SetIsLocked(false);
        clickButton->onClick.Add(this, [] { Engine::Log::Info("ClickButton_OnClick"); });
    }
    // Pairs with the Add in OnEnable, so that repeated enabling does not pile up handlers.
    void OnDisable() override { clickButton->onClick.Remove(this); }

    std::string id;
};

struct SelectionItemSettings {
    std::string id;
    std::string itemName;
    int index = 0;
};

struct SelectionSettings {
    Engine::Template<SelectionItem> itemTemplate;
    float spacingBetweenItems = 20;
    std::vector<SelectionItemSettings> itemSettingses;
};
