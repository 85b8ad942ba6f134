#pragma once

#include <optional>

#include "engine/core/Worker.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

/// Takes a picture through the camera on its own object, which stays disabled.
class ScreenShotMaker : public Engine::Component {
public:
    enum class Format { RAW, JPG, PNG, PPM };

    int captureWidth = 882;
    int captureHeight = 668;
    /// Keeps the target and the picture between captures. Without it a capture only writes its file.
    bool optimizeForManyScreenshots = true;
    bool isWriteToFile = false;
    std::string folderName = "Screenshots";
    Format format = Format::JPG;
    Engine::Rect rect;  ///< The pixels to read; all of them when it is empty.

    /// The next capture draws over the same picture.
    std::shared_ptr<const Engine::Bitmap> CaptureScreenshot();
    std::shared_ptr<const Engine::Bitmap> ScreenShot() const { return screenShot; }
    Engine::Camera& ScreenShotCamera() const;
    /// Writes the last picture, in the background.
    void WriteToFile();
    std::string Filename(int width, int height) const;

private:
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    std::shared_ptr<Engine::Bitmap> screenShot;
    std::optional<Engine::Worker> writer;
};

/// Shows its camera the middle of the toy as it looks on screen: with its effects, and without the controls.
class SlimeScreenShotMaker final : public ScreenShotMaker {
public:
    /// `camera` is the toy's own; the cameras that draw between it and the interface are its effects'.
    std::shared_ptr<const Engine::Bitmap> CaptureScreenshot(Engine::Camera& camera);

private:
    void OnPostRender() override;

    std::shared_ptr<Engine::RenderTexture> slimeRenderTexture;
};
