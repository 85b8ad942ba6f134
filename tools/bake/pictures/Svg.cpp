/*
 * Paints an SVG drawing at the size asked for. The drawing's text is first recoloured by plain
 * text replacement, then parsed by librsvg and rendered through cairo into a grid of 32-bit
 * pixels, which is unpacked into an Image at the end.
 */
#include <librsvg/rsvg.h>

#include <memory>

#include "bake/paint/Painter.h"

namespace Bake {
namespace {

/// The drawing with each colour that "recolour" names put in the place of another.
std::string Recoloured(const Recipe& recipe) {
    std::string text = recipe["file"].FileBytes();
    for (const auto& [from, to] : recipe["recolour"].Fields()) {
        to.Colour();  // Fails on anything else.
        // The search resumes after the inserted text, so a new colour that contains its own key is
        // not replaced again. An empty key would match everywhere and the loop would never end.
        size_t at = text.find(from);
        if (from.empty() || at == text.npos) to.Fail("its key to be a colour of the drawing");
        for (; at != text.npos; at = text.find(from, at + to.Text().size())) text.replace(at, from.size(), to.Text());
    }
    return text;
}

Image PaintSvg(const Recipe& recipe, ivec2 size) {
    const std::string text = Recoloured(recipe);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr), g_object_unref);
    // Cairo draws into this memory without owning it, so it is declared before the surface and
    // outlives it.
    Grid<uint32_t> pixels(size);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.cells.data()), CAIRO_FORMAT_ARGB32,
                                            size.x, size.y, size.x * sizeof(uint32_t)),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(size.x), double(size.y)};
    if (!drawing || !rsvg_handle_render_document(drawing.get(), cairo.get(), &viewport, nullptr)) {
        recipe["file"].Fail("a valid SVG drawing");
    }
    cairo_surface_flush(surface.get());
    return Image::Of(size, [&](vec2 at) {
        const uint32_t argb = pixels[at];
        // ARGB32 keeps alpha in the top byte and colours already multiplied by it: 0x80400000
        // becomes about (0.25, 0, 0, 0.5).
        return vec4((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24) / 255.0f;
    });
}

const Painter SVG{"svg", PaintSvg};

}  // namespace
}  // namespace Bake
