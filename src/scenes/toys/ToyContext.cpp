/*
 * Fills the triggers installer with this app's decoration presets, ball presets and host template,
 * then runs it. Both preset files are read during the call, while the host is passed as a
 * template.
 */
#include "scenes/toys/ToyContext.h"

#include "installers/TriggersInstaller.h"
#include "scenes/toys/HostTemplates.h"
#include "scenes/toys/ToyPresets.h"

namespace Velmora {

void InstallToys(Engine::Container& container) {
    Scripts::DI::TriggersInstaller{.decorationInstaller = {DecorationPresets()},
                                   .physicObjectsOnMeshInstaller = {BallPresets()},
                                   .triggerLoaderPrefab = TriggerLoaderTemplate}
        .InstallBindings(container);
}

}  // namespace Velmora
