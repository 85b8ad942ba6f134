#pragma once

#include "engine/text/Font.h"
#include "engine/ui/Image.h"
#include "theme/Icon.h"

/// Every colour, size and style of the interface. Lengths are canvas units: the screen is 2048 high, 880 to 1536 wide.
namespace Theme {

using Engine::CLEAR;
using Engine::Color;
using Engine::Rgb;
using Engine::WHITE;

inline constexpr Color PAGE_TOP = Rgb(0xFDF8F7);
inline constexpr Color PAGE_BOTTOM = Rgb(0xF0EAFB);
inline constexpr Color TINT = Rgb(0xEDE7FC);
inline constexpr Color TINT_RIM = Rgb(0xCDBFF5);
inline constexpr Color DIVIDER = Rgb(0xE6E0F2);
inline constexpr Color IDLE = Rgb(0xC5BBE0);
inline constexpr Color WELCOME_TOP = Rgb(0xE3D9FB);
inline constexpr Color WELCOME_BOTTOM = Rgb(0xFBDDE8);

inline constexpr Color INK = Rgb(0x2B2147);
inline constexpr Color MUTED = Rgb(0x665C82);
inline constexpr Color ACCENT = Rgb(0x6546D7);
inline constexpr Color PRIMARY_TOP = Rgb(0x7757E6);
inline constexpr Color PRIMARY_BOTTOM = Rgb(0x5B3CCB);
inline constexpr Color REMOVE = Rgb(0xB82A56);
inline constexpr Color REMOVE_TINT = Rgb(0xFDE6EC);
inline constexpr Color FAVORITE = Rgb(0xFFA3C4);

/// The deep violets of glass over a toy and of the shadows that fall on the page.
inline constexpr uint32_t GLASS_HUE = 0x241650;
inline constexpr uint32_t SHADOW_HUE = 0x2B185E;

/// Over a toy. Text never sits on a toy without glass behind it.
inline constexpr Color GLASS_TINT = Rgb(GLASS_HUE, 0.76f);
inline constexpr Color SCRIM = Rgb(0x261663, 0.75f);
inline constexpr Color STRIP_FADE = Rgb(0x261663, 0.65f);
/// Under the rings of the hand that shows where to stroke.
inline constexpr Color RIPPLE_FILL = Rgb(GLASS_HUE, 0.3f);
/// The workshop's drop ring, and the flash that greets an ingredient dropped in it.
inline constexpr Color DROP_RING_FILL = Rgb(GLASS_HUE, 0.45f);
inline constexpr Color DROP_RING_FLASH = Rgb(0x7DF2C4);
/// The unfilled part of a download's progress ring.
inline constexpr Color PROGRESS_TRACK = Rgb(0xFFFFFF, 0.25f);

inline constexpr float MARGIN = 48;
inline constexpr float TILE_GAP = 32;
inline constexpr float CARD_GAP = 48;
/// Between neighbouring controls.
inline constexpr float GUTTER = 16;
inline constexpr float GLYPH_GAP = 18;
/// From the top of the screen.
inline constexpr float HEADER_TOP = 88;
inline constexpr float HEADER_TOP_OVER_TOY = 72;
inline constexpr float CONTENT_TOP = 256;

/// The least size of anything that is touched.
inline constexpr float TOUCH_SIZE = 112;
inline constexpr float GLYPH_SIZE = 56;
inline constexpr float MAX_CONTENT_WIDTH = 1056;
inline constexpr float BAR_HEIGHT = 176;
inline constexpr float BAR_BOTTOM = 40;

inline constexpr float ROUND = Engine::Image::ROUND;
inline constexpr float SHEET_RADIUS = 80;
inline constexpr float TILE_RADIUS = 56;
inline constexpr float ROW_RADIUS = 40;
inline constexpr float CHIP_RADIUS = 32;

inline constexpr Engine::Shadow CARD_SHADOW{8, 32, Rgb(0x3A2478, 0.10f)};
inline constexpr Engine::Shadow TILE_SHADOW{14, 32, Rgb(0x3A2478, 0.16f)};
inline constexpr Engine::Shadow BAR_SHADOW{20, 56, Rgb(SHADOW_HUE, 0.22f)};
inline constexpr Engine::Shadow PRIMARY_SHADOW{16, 36, Rgb(0x5B3CCB, 0.32f)};
inline constexpr Engine::Shadow GLASS_SHADOW{8, 24, Rgb(0x160F28, 0.20f)};
inline constexpr Engine::Shadow SHEET_SHADOW{-12, 56, Rgb(SHADOW_HUE, 0.18f)};
inline constexpr Engine::Shadow KNOB_SHADOW{4, 10, Rgb(SHADOW_HUE, 0.20f)};
/// Under the onboarding pearls, which float over the slime.
inline constexpr Engine::Shadow ORNAMENT_SHADOW{18, 36, Rgb(SHADOW_HUE, 0.35f)};

struct Surface {
    Color top = WHITE;
    Color bottom = top;
    float radius = 0;
    Engine::Shadow shadow;
    Engine::Rim rim;
};

inline constexpr Surface PAGE{PAGE_TOP, PAGE_BOTTOM};
inline constexpr Surface WELCOME_PAGE{WELCOME_TOP, WELCOME_BOTTOM};
inline constexpr Surface SHEET{PAGE_TOP, PAGE_BOTTOM, SHEET_RADIUS, SHEET_SHADOW};
inline constexpr Surface POPUP{WHITE, WHITE, SHEET_RADIUS, BAR_SHADOW};
inline constexpr Surface CARD{WHITE, WHITE, TILE_RADIUS, CARD_SHADOW};
inline constexpr Surface BAR{WHITE, WHITE, ROUND, BAR_SHADOW};
inline constexpr Surface WHITE_PILL{WHITE, WHITE, ROUND, CARD_SHADOW};
inline constexpr Surface TINT_PILL{TINT, TINT, ROUND};
inline constexpr Surface PRIMARY{PRIMARY_TOP, PRIMARY_BOTTOM, ROUND, PRIMARY_SHADOW};
inline constexpr Surface GLASS{GLASS_TINT, GLASS_TINT, ROUND, GLASS_SHADOW, {2, Rgb(0xFFFFFF, 0.22f)}};
inline constexpr Surface NO_SURFACE{CLEAR};

struct TextStyle {
    float size = 0;
    Color color = INK;
    Engine::FontWeight weight = Engine::FontWeight::Bold;
};

inline constexpr TextStyle TITLE{88};
inline constexpr TextStyle HEADLINE{76};
inline constexpr TextStyle POPUP_TITLE{64};
inline constexpr TextStyle LARGE_LABEL{48};
inline constexpr TextStyle LABEL{44};
inline constexpr TextStyle NAME{38};
inline constexpr TextStyle TAB_LABEL{32, MUTED};
inline constexpr TextStyle BODY{44, MUTED, Engine::FontWeight::Medium};
inline constexpr TextStyle CAPTION{36, MUTED, Engine::FontWeight::Medium};

struct ButtonStyle {
    Surface surface;
    Color content = WHITE;
    float height = TOUCH_SIZE;
    float width = 0;  ///< Of a button with words; 0 fits them.
    float textSize = LABEL.size;
};

inline constexpr ButtonStyle PRIMARY_BUTTON{PRIMARY, WHITE, 144, 720, LARGE_LABEL.size};
/// The primary look at the size of a header's controls.
inline constexpr ButtonStyle ACCENT_BUTTON{PRIMARY};
inline constexpr ButtonStyle SECONDARY_BUTTON{TINT_PILL, ACCENT, TOUCH_SIZE, 400};
inline constexpr ButtonStyle WHITE_BUTTON{WHITE_PILL, ACCENT};
inline constexpr ButtonStyle TINT_BUTTON{TINT_PILL, INK};
inline constexpr ButtonStyle GLASS_BUTTON{GLASS};
/// A white glyph alone, for a place in a glass capsule.
inline constexpr ButtonStyle BARE_BUTTON{NO_SURFACE};

/// A scene keeps the width that it started with, so a template may build on these.
float ScreenWidth();
/// Between the margins, and at most `MAX_CONTENT_WIDTH`.
float ContentWidth();
/// From the screen's edge to content of `ContentWidth` centred on it.
float ContentInset();
bool IsNarrow();
/// `HEADLINE`, or the next size down on a narrow screen.
TextStyle Headline();

const Engine::Font& TextFont(Engine::FontWeight weight);
/// White, and tinted by the image that shows it.
std::shared_ptr<Engine::Sprite> IconSprite(Icon icon);

}  // namespace Theme
