/*
 * Turns two baked JSON assets into the settings for decorations and for balls. DecorationPresets
 * picks a flat or a solid reader for each variant, and BallPresets wraps each entry in a Ball
 * template. The results hold templates, so pieces, balls and walls are made later by the managers
 * that receive them. Decoration art is loaded while the file is read, ball art when a ball is
 * made. A missing asset gives settings without presets, but a missing key in an asset that did
 * load throws.
 */
#include "scenes/toys/ToyPresets.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "play/balls/BallShadow.h"
#include "play/decoration/SingleDecoration.h"
#include "scenes/toys/ToyLayers.h"

using namespace Engine;
using namespace Velmora::Scripts::Decoration;
using namespace Velmora::Scripts::Decoration::Settings;
using namespace PhysicObjectsOnMesh;

namespace Velmora {
namespace {

constexpr PhysicsMaterial BALL_SURFACE{.friction = 0.5f, .bounciness = 0.6f};
constexpr PhysicsMaterial WALL_SURFACE{.friction = 0.1f, .bounciness = 0.9f};
// For example, a finger at 6 units a second moves 0.1 in one such frame, and 0.1 * 30 throws the
// ball at 3.
constexpr float THROW_POWER = 30;  // Half the speed of the finger, at 60 frames a second.
constexpr float WALL_THICKNESS = 2;
constexpr float SHADOW_OPACITY = 0.55f;
constexpr float SHADOW_SIZE = 1.45f;  // In ball diameters.

Color ReadColor(const Json& json) {
    // Needs at least four numbers, in the order Color takes them. `at` throws on a shorter array,
    // and anything after the fourth is ignored.
    return {json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>(), json.at(3).get<float>()};
}

/// Flat pieces lie on the skin and follow it, so they draw after the slime and whatever it holds, and over them:
/// a glossy or beaded material would otherwise show through them or bury them.
std::shared_ptr<Material> FlatPieceMaterial() {
    // One material serves all flat pieces, so a change made through any of them shows on the rest.
    // Colour therefore has to be set elsewhere than on this material.
    static const auto material = [] {
        auto made = std::make_shared<Material>();
        made->name = "FlatDecoration";
        made->queue = Material::TRANSPARENT_QUEUE + 100;
        // Without the depth test nothing in the scene can hide a piece, so the late queue alone
        // puts it on top.
        made->depthTest = false;
        return made;
    }();
    return material;
}

SingleDecorationBase& FlatPiece(SceneObject& parent) {
    auto& piece = parent.CreateChild("Decoration").Add<SingleDecoration2D>();
    // The art hangs on a child, so that it can be scaled or shifted without touching the transform
    // of the piece itself.
    SceneObject& anchor = piece.Object().CreateChild("Anchor");
    piece.anchorTransform = anchor.GetTransform();
    piece.spriteRenderer = anchor.Add<SpriteRenderer>();
    piece.spriteRenderer->material = FlatPieceMaterial();
    return piece;
}

// The mesh is loaded by the caller and captured, so the pieces of one kind share it. The scale
// goes on the anchor here, whereas flat pieces leave theirs in the settings.
Template<SingleDecorationBase> SolidPiece(std::shared_ptr<Mesh> mesh, float scale) {
    return [mesh, scale](SceneObject& parent) -> SingleDecorationBase& {
        auto& piece = parent.CreateChild("Decoration").Add<SingleDecoration3D>();
        SceneObject& anchor = piece.Object().CreateChild("Anchor");
        piece.anchorTransform = anchor.GetTransform();
        piece.anchorTransform->SetLocalScale(Vec3(scale));
        piece.meshRenderer = anchor.Add<MeshRenderer>();
        piece.meshRenderer->mesh = mesh;
        return piece;
    };
}

std::shared_ptr<PrefabsPresetBase> ReadFlatPreset(const Json& json) {
    auto preset = std::make_shared<PrefabsPreset2D>();
    for (const Json& entry : json.at("decorationPrefabSetting2D")) {
        // The reference holds for this pass of the loop only: the next emplace_back may move the
        // elements.
        DecorationPrefabSetting2D& kind = preset->decorationPrefabSetting2D.emplace_back();
        kind.decorationPrefab = FlatPiece;
        kind.miniatureSprite = Resources::Load<Sprite>(entry.at("miniatureSprite"));
        kind.sprite = Resources::Load<Sprite>(entry.at("sprite"));
        kind.scale = entry.at("scale");
        for (const Json& color : entry.at("colorsPreset").at("colors"))
            kind.colorsPreset.colors.push_back(ReadColor(color));
    }
    return preset;
}

std::shared_ptr<PrefabsPresetBase> ReadSolidPreset(const Json& json) {
    auto preset = std::make_shared<PrefabsPreset3D>();
    for (const Json& entry : json.at("decorationPrefabSetting3D")) {
        DecorationPrefabSetting3D& kind = preset->decorationPrefabSetting3D.emplace_back();
        kind.decorationPrefab = SolidPiece(Resources::Load<Mesh>(entry.at("mesh")), entry.at("scale"));
        kind.miniatureSprite = Resources::Load<Sprite>(entry.at("miniatureSprite"));
        for (const Json& finish : entry.at("materialsPreset").at("materialsWith2DColors")) {
            // Keeps each colour together with its material, so that the flat miniature and the
            // solid piece can show the same finish.
            kind.materialsPreset.materialsWith2DColors.push_back(
                {ReadColor(finish.at("color")), Resources::Load<Material>(finish.at("material"))});
        }
    }
    return preset;
}

void AddShadow(SceneObject& ball) {
    SceneObject& object = ball.CreateChild("Shadow");
    // Multiplies the ball's own scale, since the shadow is its child: on a ball scaled to 2 the
    // blot is scaled to 2.9.
    object.GetTransform().SetLocalScale(Vec3(SHADOW_SIZE));
    auto& shadow = object.Add<BallShadow>();
    // Limits the search to the slime, so a shadow does not fall on walls or on other balls.
    shadow.surfaceLayers = MaskOf(ToyLayers::SLIME);
    shadow.opacity = SHADOW_OPACITY;
    shadow.blot = object.Add<SpriteRenderer>();
    shadow.blot->sprite = Resources::Load<Sprite>("ball_shadow");
    shadow.blot->sortingOrder = 1;  // After a see-through slime.
}

/// Its art is loaded with the first ball, since most scenes have none.
Template<PhysicObjectController> Ball(std::string mesh, std::vector<std::string> materials) {
    // Captures names by value, so the template does not depend on the JSON it was read from.
    return [mesh, materials](SceneObject& parent) -> PhysicObjectController& {
        SceneObject& object = parent.CreateChild("Ball");
        // The same number as the controller's MAIN_COLLIDER_LAYER, and one that the slime camera
        // draws.
        object.layer = ToyLayers::BALLS;
        object.Add<MeshRenderer>().mesh = Resources::Load<Mesh>(mesh);
        object.Add<Rigidbody>();
        auto& ball = object.Add<PhysicObjectController>();
        for (const auto& material : materials) ball.settings.materials.push_back(Resources::Load<Material>(material));
        ball.settings.throwPowerMultiplier = THROW_POWER;
        ball.mainCollider = object.Add<SphereCollider>();
        ball.mainCollider->material = BALL_SURFACE;
        // A second sphere on the same body. It starts disabled, so a new ball collides through
        // `mainCollider` alone.
        ball.shover = object.Add<SphereCollider>();
        ball.shover->material = BALL_SURFACE;
        ball.shover->SetEnabled(false);
        AddShadow(object);
        return ball;
    };
}

SceneObject& Wall(SceneObject& parent) {
    SceneObject& object = parent.CreateChild("Wall");
    object.layer = ToyLayers::WALLS;
    auto& box = object.Add<BoxCollider>();
    box.size = {10, WALL_THICKNESS, 10};
    // Lifts the box by half its thickness, so it spans 0 to 2 along its own up axis. One face
    // passes through the object's origin, so a wall is placed by that face and not by its middle,
    // and a change of thickness leaves the face where it was.
    box.center = UP * (WALL_THICKNESS / 2);
    box.material = WALL_SURFACE;
    return object;
}

}  // namespace

DecorationManager::Settings DecorationPresets() {
    DecorationManager::Settings settings;
    const auto baked = Resources::Load<JsonAsset>("decoration_presets");
    // Without the asset there are simply no decorations; the caller gets empty settings, not an
    // error.
    if (!baked) return settings;
    for (const Json& variant : baked->value->at("PresetsVariants")) {
        const Json& json = variant.at("Preset");
        // Any kind other than "2D" is read as solid, so a misspelt kind fails in ReadSolidPreset
        // when its "decorationPrefabSetting3D" key is not found.
        auto preset = json.at("kind") == "2D" ? ReadFlatPreset(json) : ReadSolidPreset(json);
        // Fields common to both kinds are filled in here, before the pointer is moved into the
        // list and can no longer be used.
        preset->count = json.at("count");
        preset->deltaScale = json.at("deltaScale");
        settings.presetsVariants.push_back({variant.at("Id"), std::move(preset)});
    }
    return settings;
}

PhysicObjectsOnMeshManager::Settings BallPresets() {
    // The wall template is set before the asset is looked for, so it is there even when no ball
    // presets are found.
    PhysicObjectsOnMeshManager::Settings settings{.borderPrefab = Wall};
    const auto baked = Resources::Load<JsonAsset>("ball_presets");
    if (!baked) return settings;
    for (const Json& container : baked->value->at("containers")) {
        const Json& json = container.at("preset");
        // Only the names of the mesh and materials are read at this point. A wrong name therefore
        // goes unnoticed until the first ball of that container is made.
        settings.containers.push_back({container.at("id"),
                                       {.objectPrefab = Ball(json.at("mesh"), json.at("materials")),
                                        .countObjects = json.at("countObjects"),
                                        .baseSize = json.at("baseSize"),
                                        .maxDeviation = json.at("maxDeviation"),
                                        .mass = json.at("mass"),
                                        .drag = json.at("drag")}});
    }
    return settings;
}

}  // namespace Velmora
