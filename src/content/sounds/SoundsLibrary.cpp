/*
 * Reads the sound table from a JSON asset and answers lookups by bank name or by event name. A
 * lookup that misses ends at the default item, or at a shared empty one when there is no default,
 * so callers get a reference in either case. Those references point into the library itself and
 * last only while its items stay unchanged.
 */
#include "content/sounds/SoundsLibrary.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace {

SoundItem ReadItem(const Engine::Json& json) {
    SoundItem item{json.at("soundBank")};
    for (const auto& info : json.at("audioInfos"))
        item.audioInfos.push_back({info.at("touchType"), info.at("eventName")});
    return item;
}

}  // namespace

SoundsLibrary SoundsLibrary::FromResources() {
    SoundsLibrary library;
    // Without the asset the library stays empty, and lookups then give an empty bank name and no
    // events.
    if (const auto asset = Engine::Resources::Load<Engine::JsonAsset>("sounds_library")) {
        library.defaultSoundItem = ReadItem(asset->value->at("defaultSoundItem"));
        for (const auto& item : asset->value->at("soundItems")) library.soundItems.push_back(ReadItem(item));
    }
    return library;
}

const SoundItem& SoundsLibrary::DefaultItem() const {
    if (defaultSoundItem) return *defaultSoundItem;
    Engine::Log::Error("Check setting for Sounds Library: defaultSoundItem = null");
    // Static, because the caller keeps a reference after this method has returned.
    static const SoundItem none;
    return none;
}

const SoundItem* SoundsLibrary::FindItem(std::string_view bankName) const {
    const auto item = std::ranges::find(soundItems, bankName, &SoundItem::soundBank);
    return item == soundItems.end() ? nullptr : &*item;
}

void SoundsLibrary::ValidationBank(std::string& bankName) const {
    if (!FindItem(bankName)) bankName = DefaultSoundBankName();
}

const std::vector<TouchAudioEventInfo>& SoundsLibrary::GetAudioEventInfosByBankName(std::string bankName) const {
    ValidationBank(bankName);
    const SoundItem* item = FindItem(bankName);
    // The second lookup can still miss, since nothing requires the default bank to be listed in
    // `soundItems` too.
    return item ? item->audioInfos : DefaultAudioInfos();
}

// The order of `infos` outweighs the order of the banks. With infos {b, a}, bank X holding a and
// bank Y holding b, the answer is Y. Touch types are not compared.
const std::string& SoundsLibrary::GetBank(const std::vector<TouchAudioEventInfo>& infos) const {
    for (const TouchAudioEventInfo& info : infos) {
        for (const SoundItem& item : soundItems) {
            if (std::ranges::count(item.audioInfos, info.eventName, &TouchAudioEventInfo::eventName)) {
                return item.soundBank;
            }
        }
    }
    return DefaultSoundBankName();
}
