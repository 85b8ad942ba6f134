#pragma once

#include "engine/ui/Layout.h"
#include "theme/Node.h"

class PlayScreenBase;

namespace Velmora {

inline constexpr float STRIP_HEIGHT = 260;
/// Between the strip and the foot of the screen.
inline constexpr float STRIP_FOOT_MARGIN = 22;

/// Gives the panel: a column that stands on the foot of the screen, with the strip of toys in it, hidden until it is
/// filled. The screen drives the strip.
Theme::Node<Engine::LinearLayoutGroup> AddStripPanel(PlayScreenBase& screen);

}  // namespace Velmora
