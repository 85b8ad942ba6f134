/*
 * Builds the three onboarding pages: a grid of tiles, a slime with pearls, and a slime with
 * pulsing drops. The entry point returns one builder per page; when run, a builder creates the
 * page box, lets a fill function add the pictures and the step component, and then sets what all
 * steps share, such as number, events, sound and the sheet of words. Constant tables place the
 * ornaments, and common helpers turn them into scene objects and give the tappable ones the same
 * spring.
 */
#include "scenes/onboarding/OnBoardingPages.h"

#include "engine/assets/Resources.h"
#include "screens/onboarding/OnBoardingAudioController.h"
#include "screens/onboarding/pages/DecorationsController.h"
#include "screens/onboarding/pages/FirstStep.h"
#include "screens/onboarding/pages/OnBoardingStep.h"
#include "screens/onboarding/pages/SecondStep.h"
#include "screens/onboarding/paging/EventSenderThroghCanvases.h"
#include "screens/widgets/TweenScaler.h"
#include "services/analytics/AnalyticsTable.h"
#include "theme/Kit.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

using OnBoarding::AnimationSettings;
using OnBoarding::BaseStep;
using OnBoarding::BouncingSlot;
using OnBoarding::DecorationAnimator;
using OnBoarding::PearlAnimation;
using OnBoarding::TriggersSlot;

constexpr float SHEET_HEIGHT = 648;
constexpr float WORDS_TOP = 88;
constexpr float WORDS_GAP = 20;
constexpr float NAME_TOP = 96;

constexpr int GRID_SIDE = 3;
constexpr float LARGEST_TILE = 320;
constexpr float GRID_MIDDLE = 788;  ///< From the top.
constexpr float HINT_RIM = 8;
constexpr float HINT_SIZE = 124;

/// `x` is a share of the width, and `y` is measured from the top.
struct Ornament {
    const char* sprite;
    float x;
    float y;
    float size;
};

// The first entry is special: it is the pearl that gets the ripples. The position in the table
// also numbers the button names, from "Pearl0" to "Pearl6".
constexpr Ornament PEARLS[] = {
    {"pearl_white", 0.51f, 692, 250}, {"pearl_pink", 0.20f, 332, 176},  {"pearl_blue", 0.48f, 172, 116},
    {"pearl_lilac", 0.77f, 300, 144}, {"pearl_white", 0.17f, 960, 152}, {"pearl_blue", 0.83f, 880, 172},
    {"pearl_gold", 0.60f, 1180, 140},
};
constexpr Ornament SEED_PEARLS[] = {
    {"pearl_white", 0.09f, 560, 40}, {"pearl_pink", 0.90f, 560, 46},   {"pearl_gold", 0.36f, 1090, 36},
    {"pearl_lilac", 0.66f, 100, 40}, {"pearl_white", 0.88f, 1230, 44},
};
// An ornament's tilt follows from its index, so inserting an entry changes the angle of those
// after it.
constexpr Ornament STARS[] = {
    {"star_lit", 0.40f, 92, 52},     {"star_lit", 0.60f, 96, 62},     {"star_lit", 0.94f, 150, 58},
    {"star_lit", 0.09f, 208, 62},    {"star_lit", 0.30f, 184, 58},    {"star_lit", 0.62f, 380, 64},
    {"star_lit", 0.06f, 404, 52},    {"star_lit", 0.74f, 500, 56},    {"star_white", 0.25f, 568, 54},
    {"star_white", 0.82f, 648, 66},  {"star_lit", 0.17f, 784, 50},    {"star_white", 0.30f, 900, 60},
    {"star_lit", 0.70f, 912, 64},    {"star_white", 0.52f, 1012, 44}, {"star_white", 0.94f, 1048, 52},
    {"star_lit", 0.15f, 1268, 46},   {"star_white", 0.31f, 1320, 56}, {"star_lit", 0.43f, 1292, 50},
    {"star_lit", 0.80f, 60, 48},     {"star_lit", 0.22f, 470, 44},    {"star_lit", 0.94f, 420, 50},
    {"star_lit", 0.30f, 700, 40},    {"star_lit", 0.92f, 760, 56},    {"star_lit", 0.56f, 880, 46},
    {"star_lit", 0.08f, 1120, 52},   {"star_lit", 0.76f, 1090, 60},   {"star_lit", 0.86f, 1330, 44},
    {"star_lit", 0.62f, 1340, 40},   {"star_white", 0.50f, 440, 40},  {"star_white", 0.06f, 640, 44},
    {"star_white", 0.44f, 1150, 48}, {"star_white", 0.97f, 1240, 40},
};
constexpr Ornament DROPS[] = {
    {"drop_pink", 0.50f, 660, 300},  {"drop_lilac", 0.22f, 340, 200}, {"drop_yellow", 0.78f, 300, 170},
    {"drop_mint", 0.20f, 1020, 180}, {"drop_blue", 0.80f, 980, 220},
};

// On appearing, the scale overshoots to 1.08 at 65 percent of half a second, about 0.33 seconds
// in, and settles at 1. The bounce curve starts and ends at 0, so it describes a departure from
// rest, not a scale.
AnimationSettings Springy() {
    return {.appearingAnimationCurve = {{{0, 0}, {0.65f, 1.08f}, {1, 1}}},
            .timeToAppear = 0.5f,
            .bounceAnimationCurve = {{{0, 0}, {0.3f, 1}, {0.65f, -0.3f}, {1, 0}}},
            .timeToClickBounce = 0.4f,
            .clickBounceScaleMultiplier = 1.12f};
}

template <class T>
Node<T> PlaceAs(Node<T> node, const Ornament& ornament) {
    // The table gives centres while `Top` places the upper edge, so half the size is taken off.
    // The first pearl, at 0.51, 692 and size 250, has its top at 567; on a screen 1000 wide it
    // lies 10 right of the middle. The centred pivot makes later scaling and turning happen about
    // that point.
    return node.Size(ornament.size)
        .Top(ornament.y - ornament.size / 2)
        .Shift((ornament.x - 0.5f) * ScreenWidth(), 0)
        .CenterPivot();
}

void Pulse(SceneObject& object, float scale, float seconds) {
    auto& scaler = object.Add<TweenScaler>();
    scaler.isPlayOnAwake = true;
    scaler.scaleCoeff = scale;
    scaler.scaleDuration = seconds;
    scaler.loopType = LoopType::Yoyo;
    scaler.easeType = Ease::InOutSine;
}

/// Rings that breathe round something to be tapped.
void AddRipples(SceneObject& parent, float diameter) {
    // Both rings hang under one box and the pulse scales that box, so they breathe together. A
    // diameter of 250 gives rings of 350 and 437.5.
    auto ripples = Box(parent, "Ripples");
    Ring(ripples, "Inner", diameter * 1.4f, 4, WithAlpha(WHITE, 0.7f));
    Ring(ripples, "Outer", diameter * 1.75f, 3, WithAlpha(WHITE, 0.4f));
    Pulse(ripples, 1.08f, 1.4f);
}

/// It starts out of sight, until its page pops it in.
template <std::derived_from<BouncingSlot> Slot>
Slot& AsSlot(Node<Button> button, Node<Image> picture) {
    button.Add<OnBoarding::EventSenderThroghCanvases>();
    button.Rect().SetLocalScale(Vec3(0));
    auto& slot = button.Add<Slot>();
    slot.button = button;
    slot.image = picture;
    slot.animationSettings = Springy();
    slot.clickButtonEvent = AnalyticsTable::Event(Events::OnboardingButtonClick);
    slot.buttonNameParam = AnalyticsTable::StringParam(Params::ButtonName);
    return slot;
}

TriggersSlot& TileTemplate(SceneObject& grid) {
    // Integer division makes 9 / 2 = 4, and the tile built when four already exist is the fifth,
    // the middle of the grid. The count must be taken before this tile is added to the grid, or
    // the hint would land on the tile before.
    const bool isHinted = grid.Children().size() == GRID_SIDE * GRID_SIDE / 2;
    auto button = TapArea(grid, "Tile");
    auto picture = Tile(button, "Picture").Fill().Shadow(TILE_SHADOW);
    if (isHinted) {
        picture.Rim(HINT_RIM);
        AddRipples(button, HINT_SIZE);
        Glyph(Panel(button, "Hint", WHITE_PILL).Size(HINT_SIZE), "Glyph", Icon::Touch, ACCENT);
    }
    return AsSlot<TriggersSlot>(button, picture);
}

BaseStep& TilesPage(Node<> page) {
    Page(page, WELCOME_PAGE);
    Label(page, "AppName", HEADLINE, "OnBoarding/name").Top(NAME_TOP);

    const float gaps = TILE_GAP * (GRID_SIDE - 1);
    // A tile takes a third of what margins and gaps leave, up to 320, floored to a whole number.
    // If 900 lies between the margins and the gaps total 40, a tile is 286 and the side is 286 * 3
    // + 40 = 898.
    const float tile = std::floor(std::min(LARGEST_TILE, (ScreenWidth() - 2 * MARGIN - gaps) / GRID_SIDE));
    const float side = tile * GRID_SIDE + gaps;
    // Taking off half the side keeps the grid's centre at the same height whatever the tile size.
    auto box = Grid(page, "Tiles", Vec2(tile)).Spacing(TILE_GAP).Size(side).Top(GRID_MIDDLE - side / 2);
    auto& grid = box.Add<OnBoarding::TriggersGrid>();
    grid.slotTemplate = TileTemplate;
    grid.animationSettings = Springy();
    // The numbers run from 0 to 8, and each one names both a sound event and a sprite, so a larger
    // grid needs more of both.
    for (int i = 0; i < GRID_SIDE * GRID_SIDE; ++i) {
        grid.slotInfos.push_back({fmt::format("event:/onboarding/tile_{}", i),
                                  Resources::Load<Sprite>(fmt::format("onboarding_tile_{}", i))});
    }

    auto& step = page.Add<OnBoarding::FirstStep>();
    step.triggersGrid = grid;
    return step;
}

// The bottom inset is one corner radius less than the sheet's height, so the picture reaches under
// the sheet and shows behind its rounded corners instead of leaving gaps there.
Node<Image> AddSlime(SceneObject& page, const std::string& sprite) {
    return Tile(page, "Slime", Resources::Load<Sprite>(sprite))
        .Round(0)
        .FillWidth()
        .FillHeight(0, SHEET_HEIGHT - SHEET_RADIUS);
}

DecorationAnimator& AddOrnaments(SceneObject& parent, std::string name, std::span<const Ornament> ornaments) {
    constexpr float DEGREES_APART = 47;
    auto group = Box(parent, std::move(name)).Fill();
    auto& animator = group.Add<DecorationAnimator>();
    animator.maxTimeBetweenTwoDecorations = 0.1f;
    for (const Ornament& ornament : ornaments) {
        auto picture = PlaceAs(Art(group, "Ornament", ornament.sprite), ornament);
        // Steps of 47 degrees wrapped at 60 scatter the tilts between -30 and just under 30, the
        // same on each run: the first four are -30, 17, 4 and -9. The index is the number of
        // entries so far, so this must come before the push below.
        const float turn = std::fmod(DEGREES_APART * float(animator.decoartionInfos.size()), 60.0f) - 30;
        picture.Rect().SetLocalEulerAngles({0, 0, turn});
        animator.decoartionInfos.push_back({picture});
    }
    return animator;
}

// Seed pearls, stars and sparkles are children of the slime picture, whose controllers animate
// them. The tappable pearls belong to the page itself and are made after the slime.
BaseStep& PearlsPage(Node<> page) {
    auto slime = AddSlime(page, "onboarding_pearls_page");
    slime.Add<OnBoarding::BackgroundController>();
    auto& decorations = slime.Add<OnBoarding::DecorationsController>();
    decorations.pearlsAnimator = AddOrnaments(slime, "SeedPearls", SEED_PEARLS);
    decorations.starsAnimator = AddOrnaments(slime, "Stars", STARS);
    auto& sparkles = Box(slime, "Sparkles").Fill(MARGIN).Add<ParticleSystem>();
    sparkles.sprite = Resources::Load<Sprite>("sparkle");
    decorations.particleSystems = {sparkles};

    auto& step = page.Add<OnBoarding::SecondStep>();
    for (const Ornament& pearl : PEARLS) {
        auto button = PlaceAs(TapArea(page, fmt::format("Pearl{}", step.pearlSlots.size())), pearl);
        // The list is empty just for the first pearl, so this check has to precede the line that
        // adds the slot.
        if (step.pearlSlots.empty()) AddRipples(button, pearl.size);
        // This disc is there to cast the shadow. It is inset and made before the picture, which
        // covers it.
        Shape(button, "Shadow", WHITE).Fill(GUTTER).Round().Shadow(ORNAMENT_SHADOW);
        step.pearlSlots.emplace_back(AsSlot<PearlAnimation>(button, Art(button, "Picture", pearl.sprite).Fill()));
    }
    return step;
}

BaseStep& ColoursPage(Node<> page) {
    AddSlime(page, "onboarding_colours_page");
    auto drops = Layer(page, "Drops");
    // The drops share one layer so that the step, which receives it as its canvas group, can
    // reveal them together.
    drops->SetAlpha(0);
    for (const Ornament& drop : DROPS) {
        auto disc = PlaceAs(Panel(drops, "Drop", BAR), drop);
        Art(disc, "Picture", drop.sprite).Size(drop.size * 0.74f);
        // Larger drops pulse more slowly: size 300 takes 2.5 seconds and size 170 about 1.4, which
        // keeps them out of step.
        Pulse(disc, 1.06f, drop.size / 120);
    }
    auto& step = page.Add<OnBoardingStep>();
    step.canvasGroup = drops;
    return step;
}

}  // namespace

// The returned builders copy `terms` but keep a reference to `sounds`, so the audio controller
// must outlive them. No page exists until a builder is called with its strip.
std::vector<Template<BaseStep>> OnBoardingPages(const std::string& terms, OnBoardingAudioController& sounds) {
    std::vector<Template<BaseStep>> pages;
    // The order here decides each page's number, and with it the step type, the sound and the
    // terms: the third page uses "page_3", "title_3" and "text_3". Reordering the pages means
    // reordering those as well.
    for (const auto fill : {TilesPage, PearlsPage, ColoursPage}) {
        // The number is fixed when the lambda is created, before it is pushed, so the pages count
        // from 1.
        pages.push_back([=, &sounds, number = pages.size() + 1](SceneObject& strip) -> BaseStep& {
            auto page = Box(strip, fmt::format("Page{}", number));
            // The fill function runs before the sheet is added, so the sheet comes after the
            // page's pictures and lies over the slime's lower edge.
            BaseStep& step = fill(page);
            step.onBoardingStepType = OnBoarding::OnBoardingStep(number);
            step.showOnBoardingStepEvent = AnalyticsTable::Event(Events::OnboardingPageShow);
            step.hideOnBoardingStepEvent = AnalyticsTable::Event(Events::OnboardingPageHide);
            step.stepSound = fmt::format("event:/onboarding/page_{}", number);
            step.onBoardingAudioController = sounds;

            auto sheet = Sheet(page, "Sheet", SHEET_HEIGHT);
            sheet.Object().GetInChildren<Image>()->SetShadow({});  // It would fall on the next page.
            auto words = Column(sheet, "Words").FillWidth(MARGIN).Top(WORDS_TOP).Spacing(WORDS_GAP);
            Paragraph(words, "Title", Headline(), fmt::format("{}title_{}", terms, number));
            // One line, which a narrow screen sets a little smaller rather than leave a word alone below.
            Label(words, "Message", BODY, fmt::format("{}text_{}", terms, number))
                .FillWidth()
                .Centered()
                .ShrinkTo(CAPTION.size);
            return step;
        });
    }
    return pages;
}

}  // namespace Velmora
