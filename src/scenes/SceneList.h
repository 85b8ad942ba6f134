#pragma once

namespace Velmora {

/// Makes every scene loadable by its name.
void RegisterScenes();

}  // namespace Velmora
