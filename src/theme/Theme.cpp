/*
 * Derives layout measures from the canvas width, which is read again at each call, and looks up
 * the fonts and icon sprites.
 */
#include "theme/Theme.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace Theme {
namespace {

constexpr float NARROW_WIDTH = 1000;

}  // namespace

float ScreenWidth() {
    return Engine::Canvas::Size().x;
}

float ContentWidth() {
    return std::min(ScreenWidth() - 2 * MARGIN, MAX_CONTENT_WIDTH);
}

// On a screen 880 wide the content is 784 and the inset 48, the margin itself; at 1536 the content
// stops at 1056 and the inset is 240.
float ContentInset() {
    return (ScreenWidth() - ContentWidth()) / 2;
}

bool IsNarrow() {
    return ScreenWidth() < NARROW_WIDTH;
}

TextStyle Headline() {
    return IsNarrow() ? POPUP_TITLE : HEADLINE;
}

const Engine::Font& TextFont(Engine::FontWeight weight) {
    // The medium weight is installed as a family of its own.
    return Engine::Font::Named(weight == Engine::FontWeight::Medium ? "Quicksand Medium" : "Quicksand", weight);
}

std::shared_ptr<Engine::Sprite> IconSprite(Icon icon) {
    return Engine::Sprite::OfGlyph(Engine::Font::Named("Material Icons"), char32_t(icon), GLYPH_SIZE);
}

}  // namespace Theme
