/*
 * Supplies the templates for the effects that can lie over a toy: bubble wrap, scratchable glass
 * and whispering faces. AllEffects pairs each template with its type, and the host builds from
 * that table. Glass and Faces return closures that hold just a name, so listing an effect loads no
 * art. Overlay cameras draw without clearing, in the order set by ToyLayers, so each adds to what
 * is already there.
 */
#include "scenes/toys/EffectTemplates.h"

#include "engine/assets/Resources.h"
#include "engine/input/Screen.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "play/bubbles/BubbleWrapController.h"
#include "play/glass/ProgressErase.h"
#include "play/glass/WetGlassFXManager.h"
#include "play/whisper/WhisperEffect.h"
#include "scenes/toys/ToyLayers.h"

using namespace Engine;
using namespace Trigger2DEffects::BubbleWrap;

namespace Velmora {
namespace {

constexpr int BUBBLE_VARIANTS = 8;
constexpr float BUBBLES_UP_THE_SCREEN = 11;
// Rows of bubbles one unit wide then stand 1 - 0.134 = 0.866 apart, the row height of a hexagonal
// grid.
constexpr float BUBBLE_ROW_NESTING = -0.134f;  // Makes the grid a honeycomb.
// A hexagonal cell one unit wide has its corners about 0.577 from the centre. Colliders of
// neighbouring bubbles therefore overlap a little, since 0.58 is more than half a unit.
constexpr float BUBBLE_REACH = 0.58f;          // To the corners of its cell, so that no touch falls between bubbles.

/// The pane has the frame of the picture under it, whose sides a narrow screen cuts off.
constexpr Vec2 PANE_SIZE{Canvas::HEIGHT * Screen::MAX_ASPECT, Canvas::HEIGHT};
constexpr float PANE_MASK_RESOLUTION = 0.375f;

constexpr Vec2 FACE_SIZE{Canvas::HEIGHT / 4, Canvas::HEIGHT};

// Loads `bubble_<state>_0` to `bubble_<state>_7`. A sprite that fails to load still takes its
// place in the list, so an index means the same variant in the inflated and the popped list.
std::vector<std::shared_ptr<Sprite>> BubbleSprites(std::string_view state) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < BUBBLE_VARIANTS; ++i) {
        sprites.push_back(Resources::Load<Sprite>(fmt::format("bubble_{}_{}", state, i)));
    }
    return sprites;
}

Template<Bubble> BubbleTemplate() {
    // The sprites load here, once for a whole sheet of wrap, and the closure shares them with each
    // bubble it makes.
    return [inflated = BubbleSprites("inflated"), popped = BubbleSprites("popped")](SceneObject& parent) -> Bubble& {
        SceneObject& object = parent.CreateChild("Bubble");
        object.Add<CircleCollider2D>().radius = BUBBLE_REACH;
        auto& bubble = object.Add<Bubble>();
        bubble.bubbleSpriteRenderer = object.Add<SpriteRenderer>();
        bubble.bubbleCollisionHandler = object.Add<BubbleCollisionHandler>();
        bubble.inflatedSprites = inflated;
        bubble.deflatedSprites = popped;
        bubble.bubbleAudioHandler.gapSoundEvent = "event:/air_pockets/pop";
        return bubble;
    };
}

Camera& OverlayCamera(SceneObject& parent, std::string name, ToyLayers::CameraDepth depth, LayerMask layers) {
    auto& camera = parent.CreateChild(std::move(name)).Add<Camera>();
    camera.depth = depth;
    camera.cullingMask = layers;
    // Keeps what cameras of lower depth have drawn; clearing would wipe out the toy underneath.
    camera.clearsColor = false;
    return camera;
}

SceneObject& BubbleWrap(SceneObject& parent) {
    SceneObject& object = parent.CreateChild("BubbleWrap");
    object.layer = ToyLayers::BUBBLES;
    Camera& camera = OverlayCamera(object, "BubbleCamera", ToyLayers::OVER_TOY, MaskOf(ToyLayers::BUBBLES));
    // The orthographic size is half the height of the view, so 5.5 shows 11 units from top to
    // bottom.
    camera.orthographicSize = BUBBLES_UP_THE_SCREEN / 2;
    // One unit back, so that the bubbles in the object's own plane lie in front of the camera.
    camera.GetTransform().SetLocalPosition(-FORWARD);

    auto& wrap = object.Add<BubbleWrapController>();
    wrap.cameraForBubbles = camera;
    wrap.bubblePrefab = BubbleTemplate();
    wrap.horizontalDistanceBetweenBubbles = 0;
    wrap.verticalDistanceBetweenBubbles = BUBBLE_ROW_NESTING;
    return object;
}

/// A copy, since it is given this pane's mask.
std::shared_ptr<Material> OwnMaterial(const std::string& name) {
    const auto shared = Resources::Load<Material>(name);
    // Falls back to an empty material when the asset is missing, so callers always get one they
    // can write to.
    return shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
}

Template<SceneObject> Glass(std::string kind) {
    return [kind](SceneObject& parent) -> SceneObject& {
        SceneObject& object = parent.CreateChild<RectTransform>("Glass");
        RectTransform::Of(object).SetSize(PANE_SIZE);

        // An empty mask keeps scene layers out of this camera; it serves the WetGlassFX on the
        // same object. Its depth puts it before the progress camera, which therefore runs on a
        // mask already drawn for the frame.
        Camera& maskCamera = OverlayCamera(object, "MaskCamera", ToyLayers::GLASS_MASK, 0);
        auto& glass = maskCamera.Object().Add<WetGlassFX>();
        glass.renderCamera = maskCamera;
        glass.surface = RectTransform::Of(object);
        glass.scratchSurface = OwnMaterial(kind + "_surface");
        // Loaded without a copy, unlike the two materials around it, so a change made to the
        // eraser would reach other panes of this kind.
        glass.eraser = Resources::Load<Material>(kind + "_eraser");
        glass.progress = OwnMaterial("erase_progress");
        glass.maskResolution = PANE_MASK_RESOLUTION;

        OverlayCamera(object, "ProgressCamera", ToyLayers::GLASS_PROGRESS, 0).Object().Add<ProgressErase>().card =
            glass;
        // The image must use the very material that WetGlassFX holds. With a second copy, the
        // scratches would go to a material that is not on show.
        object.Add<Image>().SetMaterial(glass.scratchSurface);
        object.Add<WetGlassFXManager>().wetGlassFx = glass;
        return object;
    };
}

// `side` is the horizontal pin: 0 puts the face at the left edge and 1 at the right.
Image& Face(SceneObject& parent, std::string name, const std::string& sprite, float side) {
    auto& face = parent.CreateChild<RectTransform>(std::move(name)).Add<Image>();
    face.SetSprite(Resources::Load<Sprite>(sprite));
    face.GetRect().SetSize(FACE_SIZE);
    face.GetRect().Pin(HORIZONTAL, side, 0);
    return face;
}

Template<SceneObject> Faces(std::string voice) {
    return [voice](SceneObject& parent) -> SceneObject& {
        SceneObject& object = parent.CreateChild<RectTransform>("Faces");
        RectTransform::Of(object).SetAnchors({0, 0}, {1, 1});
        WhisperFaces& faces = object.Add<WhisperEffect>().faces;
        faces.leftFace = Face(object, "LeftFace", voice + "_left", 0);
        faces.rightFace = Face(object, "RightFace", voice + "_right", 1);
        return object;
    };
}

}  // namespace

// Bubble wrap leaves out the canvas flag because its sprites are drawn by a camera of its own; the
// others are built from rects and images, which need a canvas.
EffectsData AllEffects() {
    using Type = EffectsData::EffectsType;
    constexpr bool ON_CANVAS = true;
    return {{{BubbleWrap, Type::BubbleWrap},
             {Glass("glass"), Type::WetScratch, ON_CANVAS},
             {Glass("ice"), Type::IceScratch, ON_CANVAS},
             {Faces("whisper"), Type::Whisper, ON_CANVAS},
             {Faces("whisper_kid"), Type::WhisperKid, ON_CANVAS},
             {Faces("whisper_men"), Type::WhisperMen, ON_CANVAS},
             {Faces("whisper_cyber"), Type::WhisperCyber, ON_CANVAS},
             {Faces("whisper_phrases"), Type::WhisperPhrases, ON_CANVAS}}};
}

}  // namespace Velmora
