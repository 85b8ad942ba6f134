#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Stored as integers.
enum class TriggerAudioType { None, Up, Tap, Scratch, FastSwipe, SlowSwipe, AutoPlay, Opening };

/// Also a record of slimes saved by the first builder.
struct TouchAudioEventInfo {
    TriggerAudioType touchType = TriggerAudioType::None;
    std::string eventName;

    bool operator==(const TouchAudioEventInfo&) const = default;
};

struct SoundItem {
    std::string soundBank;
    std::vector<TouchAudioEventInfo> audioInfos;
};

/// Which sound each kind of touch makes, bank by bank.
struct SoundsLibrary {
    /// The app's own.
    static SoundsLibrary FromResources();

    std::optional<SoundItem> defaultSoundItem;
    std::vector<SoundItem> soundItems;

    const std::string& DefaultSoundBankName() const { return DefaultItem().soundBank; }
    const std::vector<TouchAudioEventInfo>& DefaultAudioInfos() const { return DefaultItem().audioInfos; }

    /// Turns a name that no item carries into the default bank's.
    void ValidationBank(std::string& bankName) const;
    const std::vector<TouchAudioEventInfo>& GetAudioEventInfosByBankName(std::string bankName) const;
    /// The bank that holds the first known one of these sounds, else the default bank.
    const std::string& GetBank(const std::vector<TouchAudioEventInfo>& infos) const;

private:
    const SoundItem& DefaultItem() const;
    const SoundItem* FindItem(std::string_view bankName) const;
};
