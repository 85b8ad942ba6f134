/*
 * Draws a trigger's icon in a scroll slot. Built-in triggers show their own sprite, while
 * user-made ones show a material sprite in the slime's colour with decoration miniatures scattered
 * over it. The two images share the slot and are switched by alpha. Miniature images are created
 * once and reused, and clearing their colour is what hides them.
 */
#include "screens/slots/ScrollIcon.h"

#include <algorithm>

#include "app/debug/AppDebugModes.h"
#include "app/values/Extension.h"
#include "content/settings/TriggerInGameSettings.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "play/decoration/DecorationManager.h"

using namespace Engine;
using namespace Tessavo::ApplicationUtils;
using namespace Velmora::Scripts::Decoration;
using ArrayExtention::RandomObject;

namespace {

constexpr DebugTopic LOG{AppDebugModes::GAMEDATA, "Null ref"};

struct Miniature {
    std::shared_ptr<Sprite> sprite;
    Color color = CLEAR;
};

// Picks a random piece of the preset and a random colour for it. A null preset, one of another
// kind or one without pieces gives the default: no sprite and a clear colour.
Miniature RandomMiniature(const PrefabsPresetBase* preset) {
    if (const auto* flat = dynamic_cast<const Settings::PrefabsPreset2D*>(preset)) {
        const auto* piece = RandomObject(flat->decorationPrefabSetting2D);
        if (piece) return {piece->miniatureSprite, piece->colorsPreset.GetRandomColor()};
    } else if (const auto* solid = dynamic_cast<const Settings::PrefabsPreset3D*>(preset)) {
        const auto* piece = RandomObject(solid->decorationPrefabSetting3D);
        if (piece) return {piece->miniatureSprite, piece->materialsPreset.GetRandomMaterial2DColor()};
    }
    return {};
}

}  // namespace

void ScrollIcon::SetTriggerSlotIcon(const TriggerUISettingsBase* settings) {
    // The record's dynamic type chooses the overload. Null, or a record of neither type, leaves
    // the icon as it was.
    if (const auto* builtIn = dynamic_cast<const EmbededTriggerUISettings*>(settings)) SetTriggerSlotIcon(*builtIn);
    if (const auto* userMade = dynamic_cast<const UserTriggerUISettings*>(settings)) SetTriggerSlotIcon(*userMade);
}

std::shared_ptr<Sprite> ScrollIcon::GetIconSprite(const UserTriggerUISettings& settings) const {
    const auto entry = std::ranges::find(materialSpritesData, settings.material, &SpriteWithId::id);
    // A material without an entry gives no sprite, which the caller has to allow for.
    return entry == materialSpritesData.end() ? nullptr : entry->sprite.Get();
}

Color ScrollIcon::GetIconColor(const UserTriggerUISettings& settings) {
    // Full opacity is forced because this colour is applied after `SetActiveImage` has made the
    // image visible, and a translucent one would undo that.
    return WithAlpha(ShownSlimeColor(settings.color), 1);
}

void ScrollIcon::Inject(Container& container) {
    decorationManager = &container.Get<DecorationManager>();
}

void ScrollIcon::SetTriggerSlotIcon(const EmbededTriggerUISettings& settings) {
    SetActiveImage(false);
    if (oval) oval->SetAlpha(settings.triggerType == TriggerType::Photo3DTrigger ? 0 : 1);
    embeddedTriggerIconImage->SetSprite(settings.uiIconSprite);
    // Without a sprite, the image is filled with the missing-icon colour instead of being left
    // white.
    embeddedTriggerIconImage->SetColor(settings.uiIconSprite ? WHITE : missingIconColor);
}

void ScrollIcon::SetTriggerSlotIcon(const UserTriggerUISettings& settings) {
    ShowMaterial(settings);
    // Without a sprite there is no size or pivot to take over, so the rectangle keeps its old
    // ones.
    if (const auto& sprite = userTriggerIconImage->GetSprite()) {
        userTriggerIconImage->SetNativeSize();
        // The rectangle takes the sprite's pivot, and the zero position then places that point at
        // the parent's origin.
        userTriggerIconImage->GetRect().SetPivot(sprite->pivot);
        userTriggerIconImage->GetRect().SetLocalPosition(Vec3(0));
    }
    SetDecorationIcons(settings);
}

void ScrollIcon::SetDecorationIcons(const UserTriggerUISettings& settings) {
    // Done before the early return, so miniatures of the trigger shown before never linger on one
    // without decorations.
    ClearDecorationSlots();
    if (settings.decorationIDs.empty() || decorationsCountsPerTier.empty()) return;
    // The last tier's count serves as the upper limit. Slots are only ever added up to it, and
    // later triggers reuse them.
    const int most = decorationsCountsPerTier.back().decorationsCount;
    while (std::ssize(decorationSlots) < most) InitSingleSecoration();

    // Tiers count from zero: one decoration id is tier 0, three are tier 2.
    const int tier = int(settings.decorationIDs.size()) - 1;
    const auto entry = std::ranges::find(decorationsCountsPerTier, tier, &DecoraionsCountsPerTier::decorationsTier);
    // With counts of 3, 5 and 8 for tiers 0 to 2, two ids fill 5 of the 8 slots and the rest stay
    // clear. Four ids match no tier and fill all 8. The `min` keeps the count within the slots
    // that exist, even if an earlier tier asks for more than the last.
    SetupDecorationIcons(settings,
                         entry == decorationsCountsPerTier.end() ? most : std::min(entry->decorationsCount, most));
}

// Needs at least one decoration id and no fewer than `count` slots, both of which
// `SetDecorationIcons` ensures.
void ScrollIcon::SetupDecorationIcons(const UserTriggerUISettings& settings, int count) {
    // Each slot draws its id independently, so one decoration may appear several times and another
    // not at all.
    for (int index = 0; index < count; ++index)
        SetUpMiniature(*decorationSlots[index], *RandomObject(settings.decorationIDs));
}

void ScrollIcon::SetActiveImage(bool isUser) {
    embeddedTriggerIconImage->SetAlpha(isUser ? 0 : 1);
    userTriggerIconImage->SetAlpha(isUser ? 1 : 0);
    // Miniatures belong to user-made icons only, so they are hidden when a built-in one takes over
    // the slot.
    if (!isUser) ClearDecorationSlots();
}

void ScrollIcon::ShowMaterial(const UserTriggerUISettings& settings) {
    SetActiveImage(true);
    if (oval) oval->SetAlpha(1);
    userTriggerIconImage->SetSprite(GetIconSprite(settings));
    userTriggerIconImage->SetColor(GetIconColor(settings));
}

void ScrollIcon::ClearDecorationSlots() {
    for (const auto& miniature : decorationSlots) miniature->SetColor(CLEAR);
}

// Position, scale and rotation are drawn once, when the slot is made. Later triggers change only
// its sprite and colour.
void ScrollIcon::InitSingleSecoration() {
    // Half the parent's width serves both axes, so a width of 100 scatters miniatures from -50 to
    // 50 each way, over a square and not a circle.
    const float iconRadius = decorationsParent->Size().x / 2;
    Image& miniature = Instantiate(decorationTemplate, decorationsParent->Object());
    RectTransform& rect = miniature.GetRect();
    rect.SetAnchoredPosition({Random::Range(-iconRadius, iconRadius), Random::Range(-iconRadius, iconRadius)});
    // Multiplies the template's own scale by a factor from `baseScale` up to `baseScale` plus
    // `deltaScale`.
    rect.SetLocalScale(rect.LocalScale() * (baseScale + Random::Range(0.0f, deltaScale)));
    rect.SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
    // The slot stays invisible until a decoration is assigned to it.
    miniature.SetColor(CLEAR);
    decorationSlots.emplace_back(miniature);
}

void ScrollIcon::SetUpMiniature(Image& image, const std::string& decorationId) const {
    const Miniature miniature = RandomMiniature(decorationManager->GetPresetById(decorationId));
    if (!miniature.sprite) LOG("Cant find miniature sprite");
    image.SetSprite(miniature.sprite);
    // A decoration without a sprite still uses up its slot but is kept transparent.
    image.SetColor(miniature.sprite ? miniature.color : CLEAR);
}
