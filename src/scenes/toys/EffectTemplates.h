#pragma once

#include "content/settings/EffectsData.h"

namespace Velmora {

/// Bubble wrap, the two glasses and the five pairs of faces. Each loads its art when it is made.
EffectsData AllEffects();

}  // namespace Velmora
