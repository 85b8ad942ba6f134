/*
 * Assembles the host that shows toys, with its cameras, canvas and effects, and the surface that
 * takes touches. AddHost does the work for both the real loader and the preview host, and gives
 * them the picture and slime templates to build from later. Pictures are drawn by a flat camera
 * that starts switched off, slimes by a camera that each slime brings along. Both kinds of toy get
 * a touch handler tied to the one SharedAutoPlay value, so a single switch reaches them.
 */
#include "scenes/toys/HostTemplates.h"

#include "app/debug/GameSettings.h"
#include "app/files/AppConstants.h"
#include "app/startup/DeploymentSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "play/balls/BordersCreator.h"
#include "play/host/TriggerLoader.h"
#include "play/slime/BackgroundForTransparentTriggers.h"
#include "play/slime/DeformerDebugPanel.h"
#include "play/sound/AutoPlayValue.h"
#include "play/sound/TouchHandlerByMaterial.h"
#include "play/touch/TouchInGameDetector.h"
#include "scenes/toys/EffectTemplates.h"
#include "scenes/toys/ToyLayers.h"
#include "services/analytics/AnalyticsTable.h"

using namespace Engine;

namespace Velmora {
namespace {

/// Half the height of the slime that the screen shows. The pinned edge, at 10, stays well out of sight.
constexpr float SLIME_VIEW = 8.5f;
// Height above the centre of the slime's mesh. The field of view is worked out from it, so
// changing it alters the perspective but not how much slime is seen.
constexpr float SLIME_CAMERA_HEIGHT = 30;
constexpr Vec3 LIGHT_TRAVEL{0.4f, -0.75f, -0.52f};  // From the top left, like the lamps in the slime's reflections.
constexpr float BOUNDLESS = 120;                    // A plane's side that no view reaches past.

SceneObject& FullScreenRect(SceneObject& parent, std::string name) {
    SceneObject& object = parent.CreateChild<RectTransform>(std::move(name));
    // Anchored to the parent's corners, so it follows the parent's size without being measured
    // again.
    RectTransform::Of(object).SetAnchors({0, 0}, {1, 1});
    return object;
}

TouchHandlerByMaterial& AddVoice(SceneObject& object) {
    auto& handler = object.Add<TouchHandlerByMaterial>();
    // Must be the shared value: a handler with its own would not follow the play screen's toggle.
    handler.autoPlayEnabled = SharedAutoPlay();
    return handler;
}

Background& PictureTemplate(SceneObject& parent) {
    SceneObject& object = FullScreenRect(parent, "Picture");
    auto& background = object.Add<Background>();
    background.backgroundImage = object.Add<Image>();
    // Fills the whole rect at the picture's own proportions, so whatever does not fit is cut off.
    background.backgroundImage->SetFit(Image::Fit::Cover);
    background.touchHandlerBase = AddVoice(object);
    return background;
}

// A flat collider at the centre of the slime's mesh. It gives touch rays a level surface that
// stays put while the slime bends, and it has a layer of its own, which the slime camera does not
// draw.
SceneObject& TouchPlane(SceneObject& parent) {
    SceneObject& object = parent.CreateChild("TouchPlane");
    object.layer = ToyLayers::TOUCH_PLANE;
    object.GetTransform().SetLocalPosition(MeshCreator().GetMeshBounds().GetMeshCenter());
    auto& collider = object.Add<MeshCollider>();
    collider.mesh = Mesh::Plane(BOUNDLESS);
    // Keeps the plane for rays, so that balls do not come to rest on it.
    collider.raysOnly = true;
    return object;
}

MeshDeformer& DeformerTemplate(SceneObject& parent) {
    SceneObject& object = parent.CreateChild("Surface");
    auto& deformer = object.Add<MeshDeformer>();
    deformer.flatTouchHandler = TouchPlane(object);
    deformer.physicsMaterial = {.friction = 0.8f, .bounciness = 0.1f};
    deformer.meshSmoothTimes = 1;
    object.Add<BordersCreator>();
    // The panel needs both development mode and the deployment setting. Outside development mode
    // the `&&` stops early and the setting is not even read.
    const GameSettings gameSettings{Tessavo::ApplicationUtils::AppConstants::DevelopmentMode() &&
                                    DeploymentSettings::Current().debug.slimePanel};
    if (gameSettings.IsDebugValuesEnabled()) object.Add<DeformerDebugPanel>().deformer = deformer;
    return deformer;
}

BackgroundForTransparentTriggers& BackdropTemplate(SceneObject& parent) {
    SceneObject& object = parent.CreateChild("Backdrop");
    object.Add<MeshRenderer>().mesh = Mesh::Plane(BOUNDLESS);
    return object.Add<BackgroundForTransparentTriggers>();
}

/// It shows the same part of the slime with and without perspective.
Camera& SlimeCamera(SceneObject& parent) {
    auto& camera = parent.CreateChild("SlimeCamera").Add<Camera>();
    camera.GetTransform().SetLocalPosition(MeshCreator().GetMeshBounds().GetMeshCenter() + UP * SLIME_CAMERA_HEIGHT);
    // Turns the camera to look straight down on the slime.
    camera.GetTransform().SetLocalEulerAngles({90, 0, 0});
    camera.depth = ToyLayers::TOY;
    // Touch planes and walls are left out, as they exist for rays and collisions. Held balls have
    // a separate layer and must be named too, or a ball would vanish while it is held.
    camera.cullingMask = MaskOf(ToyLayers::SLIME) | MaskOf(ToyLayers::BALLS) | MaskOf(ToyLayers::HELD_BALLS);
    camera.clearsColor = false;  // The slime or its backdrop covers every pixel.
    camera.orthographicSize = SLIME_VIEW;
    // Matches the orthographic view at the mesh's centre: 2 * atan(8.5 / 30) is about 31.6
    // degrees, which at a distance of 30 again shows 8.5 units either side of the middle.
    camera.fieldOfView = 2 * glm::degrees(glm::atan(SLIME_VIEW / SLIME_CAMERA_HEIGHT));
    // From a height of 30, the clip planes take in everything from 25 above the mesh's centre to
    // 120 below it.
    camera.nearClip = 5;
    camera.farClip = 150;
    return camera;
}

SlimeController& SlimeTemplate(SceneObject& parent) {
    SceneObject& object = parent.CreateChild("Slime");
    // Ball shadows look for this layer to find the surface they fall on.
    object.layer = ToyLayers::SLIME;
    auto& slime = object.Add<SlimeController>();
    // The deformer and the backdrop are handed over as templates for the controller to build,
    // while the camera, the light and the touch handler are made right here.
    slime.meshDeformerPrefab = DeformerTemplate;
    slime.backgroundPrefab = BackdropTemplate;
    slime.slimeCamera = SlimeCamera(object);
    slime.directionLight = object.CreateChild("Light").Add<Light>();
    slime.directionLight->GetTransform().SetLocalRotation(LookRotation(LIGHT_TRAVEL));
    slime.touchHandlerBase = AddVoice(object);
    return slime;
}

template <class Host>
Host& AddHost(SceneObject& object) {
    auto& camera = object.CreateChild("PictureCamera").Add<Camera>();
    camera.Object().layer = ToyLayers::PICTURE;
    camera.depth = ToyLayers::TOY;
    camera.cullingMask = MaskOf(ToyLayers::PICTURE);
    // Half the canvas height, so one canvas unit is one world unit and the canvas exactly fills
    // the view from top to bottom.
    camera.orthographicSize = Canvas::HEIGHT / 2;
    // Off until a picture is to be shown. It has the same depth as the slime camera, so the order
    // of the two would be unclear if both drew.
    camera.SetEnabled(false);
    SceneObject& canvas = camera.Object().CreateChild<RectTransform>("Pictures");
    canvas.Add<Canvas>().worldCamera = camera;

    auto& host = object.Add<Host>();
    host.camera2D = camera;
    host.triggers2DRoot = canvas;
    // Stands outside the picture canvas, for effects that are not made of canvas parts.
    host.triggers2DParent = object.CreateChild("Effects");
    host.triggers3DRoot = object.CreateChild("Slimes");
    host.effectsData = AllEffects();
    host.trigger2DSamplePrefab = PictureTemplate;
    host.trigger3DSamplePrefab = SlimeTemplate;
    return host;
}

}  // namespace

TriggerLoader& TriggerLoaderTemplate(SceneObject& parent) {
    auto& host = AddHost<TriggerLoader>(parent.CreateChild("TriggerLoader"));
    // Set for the real loader alone, so that a toy opened in a preview is not recorded here as the
    // last one activated.
    host.lastActivatedTriggerId = AnalyticsTable::StringParam(Params::LastActivatedTriggerId);
    return host;
}

TriggerLoaderBase& AddPreviewHost(SceneObject& object) {
    return AddHost<TriggerLoaderBase>(object);
}

SceneObject& PlaySurface(SceneObject& parent) {
    SceneObject& surface = FullScreenRect(parent, "PlaySurface");
    // Takes touches without an image, so nothing is drawn over the toy.
    surface.Add<HitArea>();
    surface.Add<Scripts::Touches::TouchInGameDetector>();
    return surface;
}

const std::shared_ptr<AutoPlayValue>& SharedAutoPlay() {
    // Built on the first call and kept until the program ends, so the state of the switch outlives
    // any one scene. Later calls return the same pointer.
    static const auto shared = [] {
        auto value = std::make_shared<AutoPlayValue>();
        value->autoPlayBegin = AnalyticsTable::Event(Events::AutoPlayBegin);
        value->autoPlayEnd = AnalyticsTable::Event(Events::AutoPlayEnd);
        value->duration = AnalyticsTable::IntParam(Params::AutoPlaySeconds);
        return value;
    }();
    return shared;
}

}  // namespace Velmora
