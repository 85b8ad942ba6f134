#pragma once

#include <optional>
#include <string>

#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Shaped text, centred vertically in its rectangle. It is drawn literally unless links are switched on.
class Text final : public Graphic {
public:
    /// UTF-8.
    const std::string& GetText() const { return source; }
    void SetText(std::string value);
    /// Shows a term's translation, and follows the translation table from then on.
    void SetTerm(std::string value);
    /// Empty after `SetText`.
    const std::string& Term() const { return term; }

    const TextFormat& Format() const { return format; }
    void SetFormat(const TextFormat& value);

    /// Reads `<link="id">` tags, and draws their words underlined in this colour. Never for text that people supply.
    void EnableLinks(Color color);
    struct Link {
        std::string id;
        std::string words;
    };
    std::optional<Link> LinkAt(Vec2 screenPixel);

    /// The characters that the layout's glyphs index: the text with any link tags taken out.
    const std::u32string& Shown() const { return marked.text; }
    /// As it is drawn now; `Origin` is where its top left corner lies in the rectangle.
    const TextLayout& GetLayout();
    Vec2 Origin();

    float PreferredSize(int axis) override;
    void OnRectChanged() override;

private:
    void Build(Drawing& drawing) override;
    float Overhang() const override;
    void Show(std::string value);
    void Invalidate();
    Rect Cell(const PlacedGlyph& glyph);
    const TextLink* LinkOf(const PlacedGlyph& glyph) const;

    std::string source;
    std::string term;
    TextFormat format;
    std::optional<Color> linkColor;
    bool followsTranslations = false;

    MarkedText marked;
    std::optional<TextLayout> unbounded;
    std::optional<TextLayout> fitted;  ///< Only when `unbounded` does not fit the rectangle.
    std::optional<Vec2> wrappedSize;   ///< The height asked for at a width.
};

}  // namespace Engine
