#pragma once

#include <string_view>

#include "play/decoration/PrefabsPreset.h"

namespace Velmora::Scripts::Decoration {

using Settings::PrefabsPresetBase;

/// Finds decoration presets for the slime and for the slot icons.
class DecorationManager {
public:
    struct DataContainer {
        std::string id;
        std::shared_ptr<const PrefabsPresetBase> preset;
    };
    struct Settings {
        std::vector<DataContainer> presetsVariants;
    };

    explicit DecorationManager(const Settings& settings) : settings(settings) {}

    /// Letter case is ignored. Null for an unknown id.
    const PrefabsPresetBase* GetPresetById(std::string_view id) const;

private:
    const Settings& settings;
};

}  // namespace Velmora::Scripts::Decoration
