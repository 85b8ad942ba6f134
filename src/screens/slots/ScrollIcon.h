#pragma once

#include "content/catalogue/TriggerUISettings.h"
#include "engine/assets/LazyAsset.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"

namespace Velmora::Scripts::Decoration {
class DecorationManager;
}

struct SpriteWithId {
    std::string id;
    Engine::LazyAsset<Engine::Sprite> sprite;
};

struct DecoraionsCountsPerTier {
    int decorationsTier = 0;  ///< The slime's number of decorations, less one.
    int decorationsCount = 0;
};

/// A slot's picture: a built-in trigger's icon, or a user-made slime's material in its colour, strewn with miniatures
/// of its decorations. What is not in use is made transparent. Whatever lacks a sprite shows as a plain tinted shape.
class ScrollIcon : public Engine::Component {
public:
    Engine::Ref<Engine::Image> embeddedTriggerIconImage;
    Engine::Ref<Engine::Image> userTriggerIconImage;
    Engine::Ref<Engine::Image> oval;  ///< Optional.
    Engine::Color missingIconColor = Engine::WHITE;
    std::vector<SpriteWithId> materialSpritesData;

    Engine::Template<Engine::Image> decorationTemplate;
    /// The miniatures are scattered over a square as wide as this.
    Engine::Ref<Engine::RectTransform> decorationsParent;
    float baseScale = 0.2f;
    float deltaScale = 0.1f;
    /// The last entry has the most miniatures, and serves every tier that is not listed.
    std::vector<DecoraionsCountsPerTier> decorationsCountsPerTier;

    void SetTriggerSlotIcon(const TriggerUISettingsBase* settings);

    std::shared_ptr<Engine::Sprite> GetIconSprite(const UserTriggerUISettings& settings) const;
    static Engine::Color GetIconColor(const UserTriggerUISettings& settings);

protected:
    void Inject(Engine::Container& container) override;

    virtual void SetTriggerSlotIcon(const EmbededTriggerUISettings& settings);
    virtual void SetTriggerSlotIcon(const UserTriggerUISettings& settings);
    virtual void SetDecorationIcons(const UserTriggerUISettings& settings);
    virtual void SetupDecorationIcons(const UserTriggerUISettings& settings, int count);
    virtual void SetActiveImage(bool isUser);

    void ShowMaterial(const UserTriggerUISettings& settings);
    void ClearDecorationSlots();

    /// Made when the icon first shows a decorated slime; their places never change.
    std::vector<Engine::Ref<Engine::Image>> decorationSlots;

private:
    void InitSingleSecoration();
    void SetUpMiniature(Engine::Image& image, const std::string& decorationId) const;

    const Velmora::Scripts::Decoration::DecorationManager* decorationManager = nullptr;
};
