#include "bake/core/Product.h"
#include "bake/sound/Clip.h"

namespace Bake::Sound {
namespace {

using Kind = Gesture::Kind;

constexpr int ONE_SHOT_VARIANTS = 4;
constexpr int LOOP_MARGIN = 2048;

/// What every material answers, with the number under which the app files each.
constexpr std::pair<Kind, int> TOUCH_TYPES[] = {{Kind::Up, 1},        {Kind::Tap, 2},       {Kind::Scratch, 3},
                                                {Kind::FastSwipe, 4}, {Kind::SlowSwipe, 5}, {Kind::AutoPlay, 6}};

std::string EventPath(const std::string& bank, const std::string& event) {
    return "event:/" + bank + "/" + event;
}

/// The codec blurs the two ends of a recording, so a loop runs on into itself at both, for the app to trim.
Signal WithMargins(Signal loop) {
    const std::vector<float> once = loop.samples;
    loop.samples.insert(loop.samples.begin(), once.end() - LOOP_MARGIN, once.end());
    loop.samples.insert(loop.samples.end(), once.begin(), once.begin() + LOOP_MARGIN);
    return loop;
}

/// "VBNK", the length of a JSON table of events, that table, and the events' clips end to end.
class BankFile {
public:
    explicit BankFile(std::string name) : name(std::move(name)) {}

    void AddEvent(const std::string& event, const Recipe& material, Kind kind, Product& product) {
        const std::string path = EventPath(name, event);
        Json places = Json::array();
        bool loops = false;
        const int takes = TakesOf(material, kind);
        for (int take = 0; take < (!loops ? ONE_SHOT_VARIANTS : std::max(takes, 1)); ++take) {
            const Signal sound = RenderClip(material, kind, path + std::to_string(take), takes > 0 ? take : -1);
            const std::string clip = EncodeVorbis(sound.loops ? WithMargins(sound) : sound);
            loops = sound.loops;
            places.push_back({clips.size(), clip.size()});
            clips += clip;
            if (take == 0) product.previews[name + "-" + event + ".ogg"] = clip;
        }
        const float jitter = material["pitchJitter"].Number({0, 4}, 1);
        events.push_back({{"path", path},
                          {"loop", loops},
                          {"margin", loops ? LOOP_MARGIN : 0},
                          {"gain", 0},
                          {"pitchJitter", loops ? jitter / 2 : jitter},
                          {"fadeOut", kind == Kind::Opening ? 0.4 : 0.15},
                          {"dragGated", kind == Kind::SlowSwipe || kind == Kind::Scratch},
                          {"clips", places}});
    }

    std::string Bytes() const {
        const std::string table = Json{{"name", name}, {"events", events}}.dump();
        std::string bytes = "VBNK";
        for (int shift = 0; shift < 32; shift += 8) bytes += char(table.size() >> shift);
        return bytes + table + clips;
    }

private:
    std::string name;
    Json events = Json::array();
    std::string clips;
};

/// A bank with "voices" is a material, and answers every touch. Its "events" are further sounds, each of any material.
void BakeBank(const Recipe& recipe, Product& product) {
    BankFile bank(recipe.Name());
    if (recipe["voices"]) {
        for (const auto& [kind, touchType] : TOUCH_TYPES)
            bank.AddEvent(Gesture::NAMES[int(kind)], recipe, kind, product);
    }
    for (const auto& [name, event] : recipe["events"].Fields()) {
        bank.AddEvent(name, event["material"], Kind(event["gesture"].Choice(Gesture::NAMES)), product);
        if (event["material"].IsText()) event["material"].AllowUnreadKeys();
    }
    const Shelf shelf = recipe["remote"].Flag() ? Shelf::Remote : Shelf::Shipped;
    product.BundleNamed(recipe.Name(), shelf).AddTextAsset(recipe.Name(), bank.Bytes());
}

/// The list of the materials' banks, whose first is the default, and the two banks that the app loads before any other.
void BakeLibrary(const Recipe& recipe, Product& product) {
    Json items = Json::array();
    for (const Recipe& bank : recipe["banks"].SomeItems()) {
        Json infos = Json::array();
        for (const auto& [kind, touchType] : TOUCH_TYPES) {
            infos.push_back(
                {{"touchType", touchType}, {"eventName", EventPath(bank.Text(), Gesture::NAMES[int(kind)])}});
        }
        items.push_back({{"soundBank", bank.Text()}, {"audioInfos", infos}});
        product.neededBundles[bank.Text()] = bank.Where();
    }
    product.BundleNamed("sounds", Shelf::Resources)
        .AddJsonAsset("sounds_library", {{"defaultSoundItem", items.front()}, {"soundItems", items}});

    for (const auto& [bundle, name] :
         {std::pair{"master_bank", "Master Bank"}, {"master_bank_strings", "Master Bank.strings"}}) {
        product.BundleNamed(bundle, Shelf::Shipped).AddTextAsset(name, BankFile(name).Bytes());
    }
}

const JobKind BANKS{"sounds", BakeBank};
const JobKind LIBRARY{"sound_library", BakeLibrary};

}  // namespace
}  // namespace Bake::Sound
