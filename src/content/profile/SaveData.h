#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/settings/MeshDeformerSettings.h"
#include "content/sounds/SoundsLibrary.h"
#include "engine/core/Result.h"
#include "platform/device/Vibration.h"

namespace Velmora::Scripts::PlayerProfile {

/// One user-made slime. The fields' names are the file's.
struct TriggerContainer {
    int BuilderVersion = 0;
    std::string Id;
    std::string Name;
    std::string Material;
    Engine::Color Color{0};
    float Intensive = 0;
    MeshDeformerSettings TriggerSettings;
    std::vector<std::string> DecorationIDs;
    Brenquil::VibrationPlugin::VibrationType Vibration{};
    std::vector<TouchAudioEventInfo> TouchAudioEventInfos;  ///< Only the first builder wrote these.
    std::string BankName;

    bool operator==(const TriggerContainer&) const = default;
};

/// All that the user has made and chosen.
struct SaveData {
    struct Salvaged;

    static Engine::Result<SaveData> Parse(std::string_view text);
    /// Every part of the text that can be read, record by record: a broken or mistyped member keeps its default, a
    /// byte that is no UTF-8 reads as U+FFFD, and a slime without a readable id or feel, or an entry of a list that
    /// is not what the list holds, is left out.
    static Salvaged Salvage(std::string_view text);

    std::vector<TriggerContainer> CreativeTriggersList;
    std::vector<std::string> UnlockedTriggers;
    std::vector<std::string> FavoriteTriggers;

    std::string ToJson() const;
    /// A summary for debug lines.
    std::string ToString() const;

    bool operator==(const SaveData&) const = default;
};

struct SaveData::Salvaged {
    SaveData data;
    /// Nothing was left out or put back to its default.
    bool isWhole = true;
    /// How many of the text's slimes are left out, as far as the damage lets them be counted; `UNCOUNTED` when
    /// the damage took the list and every sign of what it held.
    int lostSlimes = 0;
    static constexpr int UNCOUNTED = -1;
};

}  // namespace Velmora::Scripts::PlayerProfile
