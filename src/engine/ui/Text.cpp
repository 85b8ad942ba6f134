/*
 * Lays out a string, draws its glyphs and finds the link under a point. A change of text, format
 * or link colour ends in `Invalidate`, which parses the source again and drops the cached layouts;
 * they are made again when `GetLayout` or `PreferredSize` asks. Drawing and hit tests share
 * `GetLayout` and `Origin`, so a link is touched where it is drawn.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/text/Localization.h"
#include "engine/text/Utf8.h"
#include "engine/ui/detail/Drawing.h"

namespace Engine {
namespace {

/// Both in ems.
constexpr float UNDERLINE_DROP = 0.17f;
constexpr float UNDERLINE_WIDTH = 0.06f;

/// Far more than a screen holds: a bound on the work that a text from outside can cause.
constexpr size_t MAX_SHOWN_BYTES = 8192;

}  // namespace

void Text::SetText(std::string value) {
    term.clear();
    Show(std::move(value));
}

void Text::SetTerm(std::string value) {
    term = std::move(value);
    Show(Localization::Translate(term));
    // One listener is enough for later terms too; `SetText` silences it by clearing the term.
    if (std::exchange(followsTranslations, true)) return;
    Localization::Changed.Add(this, [this] {
        if (!term.empty()) Show(Localization::Translate(term));
    });
}

void Text::SetFormat(const TextFormat& value) {
    if (Change(format, value)) Invalidate();
}

void Text::EnableLinks(Color color) {
    linkColor = color;
    Invalidate();
}

std::optional<Text::Link> Text::LinkAt(Vec2 screenPixel) {
    const Vec2 point = GetRect().ScreenToLocal(screenPixel);
    for (const PlacedGlyph& glyph : GetLayout().glyphs) {
        const TextLink* link = LinkOf(glyph);
        if (!link || !Cell(glyph).Contains(point)) continue;
        // Link ranges count decoded characters, not bytes, so the words are cut from `marked.text`
        // and then encoded.
        return Link{link->id, Utf8::Encode(marked.text.substr(link->begin, link->end - link->begin))};
    }
    return std::nullopt;
}

const TextLayout& Text::GetLayout() {
    const Vec2 box = GetRect().Size();
    // `PreferredSize` must run first, as it fills `unbounded`, which the rest reads. A single line
    // that is too tall still counts as fitting.
    const bool fits = PreferredSize(HORIZONTAL) <= box.x && (unbounded->lineCount == 1 || unbounded->size.y <= box.y);
    if (fits || format.overflow == TextOverflow::Spill) return *unbounded;
    if (!fitted) fitted = LayOutText(marked.text, format, box, marked.links);
    return *fitted;
}

Vec2 Text::Origin() {
    const Rect rect = GetRect().LocalRect();
    const Vec2 size = GetLayout().size;
    // With 100 units of width, 40 of text and a share of 0.5, the text starts 30 in.
    return {rect.min.x + (rect.size.x - size.x) * LeadingShare(format.align), rect.Center().y + size.y / 2};
}

float Text::PreferredSize(int axis) {
    if (!unbounded) unbounded = LayOutText(marked.text, format, Vec2(UNBOUNDED), marked.links);
    const float width = GetRect().Size().x;
    if (axis == HORIZONTAL || format.overflow != TextOverflow::Wrap || unbounded->size.x <= width) {
        return unbounded->size[axis];
    }
    // The height depends on the width, so the cached one holds for that width alone.
    if (!wrappedSize || wrappedSize->x != width) {
        wrappedSize = Vec2(width, LayOutText(marked.text, format, {width, UNBOUNDED}, marked.links).size.y);
    }
    return wrappedSize->y;
}

void Text::OnRectChanged() {
    Graphic::OnRectChanged();
    // `unbounded` ignores the rectangle and `wrappedSize` carries its own width, so both can stay.
    fitted.reset();
}

void Text::Build(Drawing& drawing) {
    const TextLayout& layout = GetLayout();
    const Vec2 origin = Origin();
    UiMesh& words = drawing.AddGlyphLayer();
    // Trim keeps its own colour when the canvas applies the graphic's, and takes on only the
    // alpha.
    UiMesh* linked = marked.links.empty() ? nullptr : &drawing.AddGlyphLayer(Drawing::Role::Trim);
    UiMesh* underlines = linked ? &drawing.AddLayer({}, Drawing::Role::Trim) : nullptr;

    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Vec2 pen = origin + glyph.pen * Vec2(1, -1);
        if (!LinkOf(glyph)) {
            drawing.AddGlyph(words, glyph.glyph, layout.fontSize, pen);
            continue;
        }
        drawing.AddGlyph(*linked, glyph.glyph, layout.fontSize, pen, *linkColor);
        const float thickness = std::max(UNDERLINE_WIDTH * layout.fontSize, drawing.Pixel());
        const Rect underline{pen - Vec2(0, UNDERLINE_DROP * layout.fontSize), {glyph.advance, thickness}};
        underlines->AddRect(underline, WHOLE_TEXTURE, *linkColor);
    }
}

float Text::Overhang() const {
    // Spilling text is allowed a whole font size per character: ten at size 20 may reach 200 past
    // the rectangle.
    return format.overflow == TextOverflow::Spill ? format.size * float(marked.text.size()) : format.size;
}

void Text::Show(std::string value) {
    if (Change(source, std::move(value))) Invalidate();
}

void Text::Invalidate() {
    // `GetText` still returns the whole string; only what is shown is cut.
    const std::string_view shown = std::string_view(source).substr(0, MAX_SHOWN_BYTES);
    marked = linkColor ? ParseMarkup(shown) : MarkedText{Utf8::Decode(shown)};
    unbounded.reset();
    fitted.reset();
    wrappedSize.reset();
    MarkGeometryDirty();
    MarkLayoutDirty();
}

Rect Text::Cell(const PlacedGlyph& glyph) {
    const float size = GetLayout().fontSize;
    const float height = format.font->LineHeight() * size;
    const Vec2 pen = Origin() + glyph.pen * Vec2(1, -1);
    // At size 10, a baseline of 0.8 and a line height of 1.2 make a cell from 4 below the pen to 8
    // above it.
    return {{pen.x, pen.y + format.font->Baseline() * size - height}, {glyph.advance, height}};
}

const TextLink* Text::LinkOf(const PlacedGlyph& glyph) const {
    const auto link = std::ranges::find_if(marked.links, [&](auto& each) { return each.Contains(glyph.character); });
    return link == marked.links.end() ? nullptr : &*link;
}

}  // namespace Engine
