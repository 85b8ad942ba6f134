/*
 * Renders a camera into an off-screen target, reads the pixels back into a bitmap and, where
 * wanted, encodes and writes them on a worker. The slime's variant first draws the toy's camera
 * layers into a texture of its own and then runs the base capture, during which OnPostRender
 * paints the middle of that texture. slimeRenderTexture lives only as long as that call, and its
 * presence tells OnPostRender whether to paint.
 */
#include "social/sharing/ScreenShotMaker.h"

#include "app/files/AppFilesManager.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "platform/storage/Files.h"
#include "theme/Kit.h"

using namespace Engine;
using Format = ScreenShotMaker::Format;

namespace {

std::string Encode(const Bitmap& picture, Format format) {
    if (format == Format::PNG) return picture.EncodePng();
    if (format == Format::JPG) return picture.EncodeJpeg();
    std::string rgb;
    // RAW and PPM share these bytes, three for each pixel without alpha: 882 by 668 gives
    // 1,767,528.
    for (const Bitmap::Pixel pixel : picture.pixels) rgb.append({char(pixel.r), char(pixel.g), char(pixel.b)});
    return rgb;
}

void Write(const std::string& file, const Bitmap& picture, Format format) {
    const std::string header =
        format == Format::PPM ? fmt::format("P6\n{0} {1}\n255\n", picture.width, picture.height) : "";
    const std::string bytes = Encode(picture, format);
    const auto written = Platform::Files::Replace(file, header + bytes);
    written ? Log::Info("Wrote screenshot {0} of size {1}", file, bytes.size()) : Log::Error("{}", written.Error());
}

void RenderInto(Camera& camera, std::shared_ptr<RenderTexture> target) {
    camera.targetTexture = std::move(target);
    camera.Render();
    // The target ends up null whatever it was before, so a camera with a target of its own should
    // not be passed in.
    camera.targetTexture = nullptr;
}

}  // namespace

std::shared_ptr<const Bitmap> ScreenShotMaker::CaptureScreenshot() {
    // The rectangle, target and picture are sized on first use; while they are kept, a later
    // change of captureWidth or captureHeight does not resize them.
    if (rect == Rect()) rect.size = Vec2(captureWidth, captureHeight);
    if (!renderTexture) renderTexture = std::make_shared<RenderTexture>(captureWidth, captureHeight, true);
    if (!screenShot) screenShot = std::make_shared<Bitmap>(int(rect.size.x), int(rect.size.y));

    RenderInto(ScreenShotCamera(), renderTexture);
    {
        const Graphics::TargetScope target(renderTexture.get());
        Graphics::ReadPixels(rect.min, *screenShot);
    }
    // Makes the picture opaque, whatever alpha the render left in the target.
    for (Bitmap::Pixel& pixel : screenShot->pixels) pixel.a = 255;

    // Has to come before the reset below, as it copies the picture from the field.
    if (isWriteToFile) WriteToFile();
    if (!optimizeForManyScreenshots) {
        renderTexture.reset();
        screenShot.reset();
    }
    return screenShot;
}

Camera& ScreenShotMaker::ScreenShotCamera() const {
    return *Object().Get<Camera>();
}

void ScreenShotMaker::WriteToFile() {
    if (!screenShot) return;
    if (!writer) writer.emplace(Worker::AtExit::Finish);
    // The task owns a copy of the pixels and the finished path, so the next capture can draw over
    // the shared bitmap meanwhile.
    writer->Run([file = Filename(screenShot->width, screenShot->height), picture = *screenShot, format = format] {
        Write(file, picture, format);
    });
}

std::string ScreenShotMaker::Filename(int width, int height) const {
    // Indexed by Format, so the order must follow the enum: JPG is 1 and gives "jpg".
    static constexpr const char* EXTENSIONS[] = {"raw", "jpg", "png", "ppm"};
    const std::string folder = Tessavo::ApplicationUtils::AppFilesManager::RootPath() + "/" + folderName;
    return fmt::format("{0}/screenShot_{1}x{2}.{3}", folder, width, height, EXTENSIONS[int(format)]);
}

std::shared_ptr<const Bitmap> SlimeScreenShotMaker::CaptureScreenshot(Camera& camera) {
    // Of the screen's shape, as a wider view would show the edges of the toy.
    const int height = int(std::lround(float(captureWidth) / Screen::Aspect()));
    slimeRenderTexture = std::make_shared<RenderTexture>(captureWidth, height, true);
    for (Camera* layer : Camera::All()) {
        // The toy's own camera is included, the interface's depth is not.
        const bool showsToy = layer->depth >= camera.depth && layer->depth < Theme::GUI_CAMERA_DEPTH;
        if (showsToy && !layer->targetTexture) RenderInto(*layer, slimeRenderTexture);
    }
    auto picture = ScreenShotMaker::CaptureScreenshot();
    slimeRenderTexture.reset();
    return picture;
}

void SlimeScreenShotMaker::OnPostRender() {
    if (!slimeRenderTexture) return;
    Material toy(Shader::Unlit(), Blend::Opaque);
    toy.SetMainTexture(slimeRenderTexture);
    // With a texture 1764 high and a capture of 668, the cut starts at (1764 - 668) / 2 = 548,
    // leaving equal parts above and below.
    const int bottom = (slimeRenderTexture->Height() - captureHeight) / 2;
    const Vec2 size = slimeRenderTexture->Size();
    const Graphics::Quad middle{.uv = {Vec2(0, bottom) / size, Vec2(captureWidth, captureHeight) / size}};
    Graphics::DrawQuads(toy, {&middle, 1});
}
