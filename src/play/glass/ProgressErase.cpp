/*
 * After a render in which a finger wipes, reads the wiped share back from the pixel and raises it,
 * then raises completion once.
 */
#include "play/glass/ProgressErase.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

void ProgressErase::Awake() {
    Camera* camera = Object().Get<Camera>();
    if (!camera) return Log::Error("Camera not found!");
    camera->targetTexture = std::make_shared<RenderTexture>(1, 1);
}

void ProgressErase::OnPostRender() {
    if (isCompleted || !card->IsScratching()) return;
    const Graphics::Quad whole[1];
    Graphics::DrawQuads(*card->progress, whole);
    Graphics::ReadPixels({0, 0}, pixel);
    currentProgress = float(pixel.At(0, 0).r) / 255;
    // Only a red value of 255 completes; 254 gives about 0.996.
    isCompleted = currentProgress == 1;
    OnProgress.Raise(currentProgress);
    if (isCompleted) OnCompleted.Raise(1);
}
