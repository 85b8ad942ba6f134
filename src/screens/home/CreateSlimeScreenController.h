#pragma once

#include "screens/home/FavoritesScreenController.h"

/// The tab of the user's own slimes, with the create button after the last of them. Removing a slot deletes its slime.
class CreateSlimeScreenController final : public FavoritesScreenController {
public:
    /// A sibling of the slots.
    Engine::Ref<Engine::Button> createButton;

private:
    void Awake() override;
    static void CreateButtonClick();
    const TriggerUISettingsList& TriggersList() const override;
    void BeginCreateContent() override { createButton->Object().SetActive(false); }
    void EndCreateContent() override;
    Engine::Result<> RemoveFromCatalogue(const std::string& id) override;
    const char* NotRemovedTitle() const override { return "Home/slime_not_removed_title"; }
};
