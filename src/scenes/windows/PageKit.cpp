#include "scenes/windows/PageKit.h"

#include "screens/widgets/MaskChecker.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

/// Above the content, where it fades away once it is scrolled.
constexpr float FADE_HEIGHT = 40;

}  // namespace

Node<LinearLayoutGroup> PageHeader(SceneObject& page) {
    return Row(page, "Header").FillWidth(MARGIN).Height(TOUCH_SIZE).Top(HEADER_TOP).Spacing(GUTTER);
}

Node<> PageList(SceneObject& page, std::string name) {
    // The list reaches below the screen by as much as it fades, which leaves its lower edge hard.
    auto list = ScrollList(page, std::move(name)).FillHeight(CONTENT_TOP - FADE_HEIGHT, -FADE_HEIGHT);
    auto content = ContentOf(*list).Padding(0, 0, FADE_HEIGHT, FADE_HEIGHT + BAR_BOTTOM + BAR_HEIGHT + TILE_GAP);
    Mask& mask = *list.Object().Get<Mask>();
    mask.softness.y = FADE_HEIGHT;
    content.Add<MaskChecker>().softMask = mask;
    return content;
}

}  // namespace Velmora
