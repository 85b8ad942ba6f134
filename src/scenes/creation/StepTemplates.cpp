/*
 * Holds the builders of the seven creation steps, which StepTemplates() hands out as functions, so
 * no page exists until one is called with a parent. Each builder starts with StepView, which makes
 * the page and its common fields, then adds its own controls and links them to the step's
 * controller. The feel, colour and decoration steps share OfferIngredients, which gives them a
 * sideways list and a drop zone over the ring. Cells, tiles and sound rows are likewise passed on
 * as functions, for the controllers to call.
 */
#include "scenes/creation/StepTemplates.h"

#include <fmt/format.h>

#include "creation/SlimeCreationController.h"
#include "creation/ingredients/ScrollRectClamped.h"
#include "creation/views/SelectColorStepController.h"
#include "creation/views/SelectDecorationStepController.h"
#include "creation/views/SelectMaterialStepController.h"
#include "creation/views/SelectNameStepController.h"
#include "creation/views/SelectSettingsStepController.h"
#include "creation/views/SelectSoundStepController.h"
#include "creation/views/SelectVibrationStepController.h"
#include "engine/di/Container.h"
#include "scenes/creation/CreationLayout.h"
#include "scenes/creation/FadeInWhenShown.h"
#include "scenes/creation/Ingredients.h"
#include "scenes/windows/WindowKit.h"
#include "services/analytics/AnalyticsTable.h"

using namespace Engine;
using namespace Theme;
using namespace Velmora::CreationLayout;
using namespace Velmora::Scripts::SlimeCreation::View;

namespace Velmora {
namespace {

constexpr float CELL_WIDTH = 200;
constexpr float DISC_SIZE = 168;
constexpr float DISC_TOP = 64;
constexpr float ICON_SIZE = 124;
// The disc is 32 narrower than its cell, 16 on each side. Taking those 16 off the padding puts the
// edge of the first disc, not of its cell, on the margin.
constexpr float LIST_PADDING = MARGIN - (CELL_WIDTH - DISC_SIZE) / 2;
constexpr float TILE_CELL_WIDTH = 232;
constexpr float TILE_SIZE = 184;
constexpr float TILE_RIM = 6;
constexpr float CHOSEN_TILE_SCALE = 1.4f;
constexpr float HEADING_TOP = 72;
constexpr float FIELD_HEIGHT = 144;
constexpr float SOUND_LIST_HEIGHT = 1500;
constexpr float SOUND_ROW_HEIGHT = 136;
constexpr int MAX_DECORATION_PACKS = 5;

// The key "feel" gives the term "Slime creation/feel_step". Without events, as in the vibration
// step, the show and hide events are left as the controller has them.
template <class Step>
Node<Step> StepView(SceneObject& parent, CreationState state, const std::string& key,
                    std::optional<WindowKeys> events) {
    auto& step = Box(parent, NameOf(state) + "Step").Fill().Add<Step>();
    step.state = state;
    step.stepName = Term(key + "_step");
    step.choices = SharedStepChoices();
    if (events) {
        step.showWindowStepEvent = AnalyticsTable::Event(events->show);
        step.hideWindowStepEvent = AnalyticsTable::Event(events->hide);
    }
    return Node(step);
}

Node<> AboveTabs(SceneObject& step) {
    // The panel ends level with the top of the sheet, at 580. Its foot is at BAR_HEIGHT +
    // BAR_BOTTOM, which leaves the tabs uncovered.
    return Box(step, "Panel").FillWidth().Height(PANEL_HEIGHT).Bottom(SHEET_HEIGHT - PANEL_HEIGHT);
}

/// Gives the row that the cells go in. It runs off both sides of the screen, so it needs no mask.
Node<> SidewaysList(SceneObject& area) {
    auto& scroll = Box(area, "IngredientList").Add<ScrollRectClamped>();
    SetUpScrollView(scroll, HORIZONTAL);
    ContentOf(scroll).Add<LinearLayoutGroup>();
    // This padding suits ingredient cells. The material step has wider cells and sets its own on
    // the returned node.
    return ContentOf(scroll).FitWidth().Padding(LIST_PADDING, 0);
}

SelectMaterial& MaterialTile(SceneObject& list) {
    auto cell = TapArea(list, "Tile").Width(TILE_CELL_WIDTH).FillHeight();
    auto& tile = cell.Add<SelectMaterial>();
    tile.button = cell;
    tile.scaleMultiplier = CHOSEN_TILE_SCALE;
    // What the sample gains when it is chosen: 184 * 0.4 = 73.6. A cell that widens by the same
    // amount keeps 24 free on each side of the sample, before and after.
    tile.growth = TILE_SIZE * (CHOSEN_TILE_SCALE - 1);
    tile.image = Tile(cell, "Sample").Size(TILE_SIZE).Round().Rim(TILE_RIM).Shadow(TILE_SHADOW);
    return tile;
}

SlimeCreationBaseStep& MaterialStep(SceneObject& parent) {
    auto step =
        StepView<SelectMaterialStepController>(parent, CreationState::SelectMaterial, "material",
                                               WindowKeys{Events::CreationMaterialShow, Events::CreationMaterialHide});
    auto panel = Box(step, "Panel").FillWidth().Height(SHEET_HEIGHT).Bottom();
    step->materialLabel = Label(panel, "MaterialLabel", POPUP_TITLE).Top(HEADING_TOP);
    // The row sits in the middle of the room under the heading, and its first tile, whose cell widens with it when
    // it is chosen, keeps to the margin.
    const float grown = TILE_SIZE * CHOSEN_TILE_SCALE;
    // A chosen tile is 257.6 high, so the row has TILE_GAP to spare above and below it.
    const float rowHeight = grown + 2 * TILE_GAP;
    const float room = SHEET_HEIGHT - HEADING_TOP - POPUP_TITLE.size * 1.5f;
    auto tiles = Box(panel, "Tiles").FillWidth().Height(rowHeight).Bottom((room - rowHeight) / 2);
    step->parent = SidewaysList(tiles).Padding(MARGIN - (TILE_CELL_WIDTH - TILE_SIZE) / 2, 0);
    step->prefab = MaterialTile;
    // The settings are looked up when the step is built, not when StepTemplates() is called, so
    // they need to be bound only by then. Each material's picture is its name with "_icon" added.
    for (const auto& material : parent.Context().Get<SlimeCreationSettings>().materials) {
        step->configList.push_back({material, Resources::Load<Sprite>(material.Name() + "_icon")});
    }
    return *step;
}

template <class Ingredient>
Ingredient& IngredientCell(SceneObject& list) {
    auto cell = Column(list, "Ingredient").Width(CELL_WIDTH).FillHeight().Blocking();
    cell.Padding(0, 0, DISC_TOP, 0).Spacing(GLYPH_GAP).AlignChildren(0.5f, 0);
    auto& ingredient = cell.template Add<Ingredient>();
    ingredient.image = Art(Panel(cell, "Disc", WHITE_PILL).Size(DISC_SIZE), "Icon", "drop").Size(ICON_SIZE);
    ingredient.label = Label(cell, "Label", NAME).Width(CELL_WIDTH - GUTTER).Centered().ShrinkTo(TAB_LABEL.size - 4);
    return ingredient;
}

/// `RectOverlaps` takes a pivot for a corner. The icon's is half an icon off, so the zone's is put off by as much,
/// and the two then overlap exactly when they are seen to.
Node<> DropZone(SceneObject& step) {
    auto zone = Box(step, "DropZone").Size(RING_SIZE);
    const float inset = (RING_SIZE - ICON_SIZE) / 2;
    // With a ring of 400 and an icon of 124 the pivot is at 62 / 400 = 0.155, which is 62 in from
    // the corner, just as the icon's middle is. The inset is 138, so the shift of (-138, 150)
    // brings the zone's centre back to (0, 288), the centre of the ring.
    zone->SetPivot(Vec2(ICON_SIZE / 2 / RING_SIZE));
    return zone.Shift(-inset, RING_RISE - inset);
}

// The ingredient type is deduced from the step's DragStep base, and it fixes both the cell that is
// built and the record type that the list must have.
template <class Ingredient>
void OfferIngredients(DragStep<Ingredient>& step, std::vector<typename Ingredient::Record> records) {
    step.records = std::move(records);
    step.prefab = IngredientCell<Ingredient>;
    step.parent = SidewaysList(AboveTabs(step.Object()));
    step.dragTarget = DropZone(step.Object());
}

SlimeCreationBaseStep& FeelStep(SceneObject& parent) {
    auto step = StepView<SelectSettingsStepController>(parent, CreationState::MaterialSettings, "feel",
                                                       WindowKeys{Events::CreationFeelShow, Events::CreationFeelHide});
    OfferIngredients(*step, Ingredients::Feels());
    return *step;
}

SlimeCreationBaseStep& ColourStep(SceneObject& parent) {
    auto step = StepView<SelectColorStepController>(parent, CreationState::SelectColor, "colour",
                                                    WindowKeys{Events::CreationColourShow, Events::CreationColourHide});
    OfferIngredients(*step, Ingredients::Colours());
    return *step;
}

SlimeCreationBaseStep& DecorationStep(SceneObject& parent) {
    auto step =
        StepView<SelectDecorationStepController>(parent, CreationState::DecorationSettings, "decor",
                                                 WindowKeys{Events::CreationDecorShow, Events::CreationDecorHide});
    auto counter = Row(step, "PackCounter").Height(TOUCH_SIZE).Padding(TILE_GAP, 0).Spacing(GLYPH_GAP).On(GLASS);
    // Centres the counter on the height of the Next button, which starts at the same ABOVE_SHEET.
    // A counter 96 high would start at 620 + 16 = 636.
    counter.Left(MARGIN).Bottom(ABOVE_SHEET + (NEXT_HEIGHT - TOUCH_SIZE) / 2);
    Glyph(counter, "Glyph", Icon::Sparkles);
    step->limitationLabel = Label(counter, "PackCount", LABEL).Tint(WHITE);
    // The limit is below the twelve packs on offer, so the counter has something to tell.
    step->maxDecorationPack = MAX_DECORATION_PACKS;
    OfferIngredients(*step, Ingredients::Decorations());
    return *step;
}

SlimeCreationBaseStep& VibrationStep(SceneObject& parent) {
    auto step = StepView<SelectVibrationStepController>(parent, CreationState::SelectVibro, "vibration", std::nullopt);
    auto panel = Column(AboveTabs(step), "Controls").Width(ContentWidth()).FillHeight();
    const auto row = SwitchRow<Tessavo::UI::ToggleSliderControl>(panel, "VibrationSwitch", Icon::Vibration,
                                                                 Term("vibration_tab"), Term("vibration_pattern"));
    // The switch starts on, set quietly so that building the page does not count as a change by
    // the player.
    row->slider->SetValueWithoutNotify(1);
    step->toggleIsOnVibro = row;
    // The label is found by its name, so the switch row must keep a child called "Caption" that
    // has a Text.
    step->vibroTypeLabel = row.Object().Find("Caption")->Get<Text>();

    const auto slider = SliderBar(panel, "VibrationSlider").Width(ContentWidth() - 2 * TILE_GAP);
    // Whole steps from 1 to PATTERN_COUNT, so each stop is one pattern. The range has to be set
    // before the value, which is read from maxValue.
    slider->wholeNumbers = true;
    slider->minValue = 1;
    slider->maxValue = SelectVibrationStepController::PATTERN_COUNT;
    slider->SetValueWithoutNotify(slider->maxValue);  // The pattern of a new slime.
    step->vibrationSlider = slider;
    step->switchVibrationsClickEvent = AnalyticsTable::Event(Events::CreationVibrationSwitch);
    step->enabledVibrationsValueParam = AnalyticsTable::IntParam(Params::IsVibrationOn);
    return *step;
}

SelectSound& SoundRow(SceneObject& list) {
    auto row =
        Row(list, "Sound").FillWidth().Height(SOUND_ROW_HEIGHT).Padding(TILE_GAP, 0).Spacing(TILE_GAP).Blocking();
    // Built before the glyph and the label, so it lies behind them. The tick is its child, so the
    // toggle shows and hides both through onMark.
    auto highlight = Shape(row, "Highlight", TINT).Fill().Floating().Round(ROW_RADIUS).Rim(2, TINT_RIM);
    Glyph(highlight, "Tick", Icon::CheckCircle, ACCENT).Right(TILE_GAP);
    Glyph(row, "Glyph", Icon::Music, ACCENT);

    auto& sound = row.Add<SelectSound>();
    sound.soundText = Label(row, "Label", LABEL).Grow();
    sound.toggleButton = row.Add<Toggle>();
    sound.toggleButton->onMark = highlight;
    sound.soundClickEvent = AnalyticsTable::Event(Events::CreationSoundClick);
    sound.soundNameParam = AnalyticsTable::StringParam(Params::SoundName);
    return sound;
}

void AddSoundList(SelectSoundStepController& step) {
    auto popup = Box(step.Object(), "SoundPopup").Fill().Hidden();
    popup.Add<FadeInWhenShown>();
    auto& scrim = Scrim(popup).Add<Button>();
    // The scrim fills the screen and serves as a close button. A scale of 1 keeps it from
    // shrinking under the finger and baring the edges.
    scrim.pressedScale = 1;
    auto sheet = Sheet(popup, "Sheet", SOUND_LIST_HEIGHT);
    auto header = Row(sheet, "Header").Width(ContentWidth()).Top(MARGIN);
    Label(header, "Title", Headline(), Term("sounds_title")).Grow();
    auto close = IconButton(header, "CloseSoundsButton", Icon::Close, TINT_BUTTON);
    // The space left at the top is for the header: its margin, a row as high as a touch target,
    // and a gap.
    auto list = ScrollList(sheet, "SoundList").Width(ContentWidth()).FillHeight(MARGIN + TOUCH_SIZE + TILE_GAP, 0);

    step.popup = popup;
    step.closeButtons = {scrim, close};
    step.parent = ContentOf(*list).Padding(0, 0, 0, MARGIN);
    // The group is what ties the rows' toggles together, so that one sound is chosen at a time.
    step.popupToggleGroup = list.Add<ToggleGroup>();
    step.prefab = SoundRow;
}

SlimeCreationBaseStep& SoundStep(SceneObject& parent) {
    auto step = StepView<SelectSoundStepController>(parent, CreationState::SelectSound, "sound",
                                                    WindowKeys{Events::CreationSoundShow, Events::CreationSoundHide});
    auto panel = Column(AboveTabs(step), "Controls").Width(ContentWidth()).FillHeight(GUTTER, 0).Spacing(TILE_GAP);
    auto button = Row(panel, "SoundButton").FillWidth().Height(BAR_HEIGHT).Padding(ROW_RADIUS, 0).Spacing(TILE_GAP);
    IconChip(button, "Chip", Icon::Music);
    step->buttonText = Label(button, "SoundName", LABEL).Grow();
    Glyph(button, "Chevron", Icon::ChevronUp, MUTED);
    step->setButton = button.On(CARD).Blocking().Add<Button>();
    Label(panel, "Hint", CAPTION, Term("sound_hint"));

    // Added after the panel, so the popup covers it when it opens.
    AddSoundList(*step);
    step->category = "Sounds";
    step->showSoundListAnalyticEvent = AnalyticsTable::Event(Events::CreationSoundListShow);
    step->hideSoundListAnalyticEvent = AnalyticsTable::Event(Events::CreationSoundListHide);
    return *step;
}

SlimeCreationBaseStep& NameStep(SceneObject& parent) {
    auto step = StepView<SelectNameStepController>(parent, CreationState::EnterName, "name",
                                                   WindowKeys{Events::CreationNameShow, Events::CreationNameHide});
    // The name step has no tab, so like the material step it uses the full height of the sheet and
    // not AboveTabs.
    auto panel = Column(step, "Panel").Size(ContentWidth(), SHEET_HEIGHT).Bottom().Spacing(TILE_GAP);
    Label(panel, "Heading", POPUP_TITLE, Term("name_heading"));
    const auto field = TextField(panel, "NameField", "", Icon::Edit).Height(FIELD_HEIGHT);
    // Taken from the controller, so the field and the controller cannot disagree on the longest
    // name.
    const size_t limit = Velmora::Scripts::SlimeCreation::SlimeCreationController::MAX_NAME_CHARACTERS;
    field->characterLimit = limit;
    // Fixed text for a full field, not a running count: a limit of 12 would read "12/12".
    field->limitMark = Label(field, "LimitMark", {CAPTION.size, ACCENT}).Literal(fmt::format("{}/{}", limit, limit));
    Paragraph(panel, "Hint", CAPTION, Term("name_hint"));
    step->inputFieldTriggerName = field;
    step->placeholder = field->placeholder->Object().Get<Text>();
    return *step;
}

}  // namespace

// Listed in the order of stepsOrderList in CreationScene.cpp.
std::vector<Template<SlimeCreationBaseStep>> StepTemplates() {
    return {MaterialStep, FeelStep, ColourStep, DecorationStep, VibrationStep, SoundStep, NameStep};
}

// StepView gives this pair to every step and StepAnalytics gives it to the StepsController, so
// both report choices under the same parameters.
StepChoices SharedStepChoices() {
    return {AnalyticsTable::IntParam(Params::SettingsIconClickCount),
            AnalyticsTable::StringParam(Params::ChosenSettingsIcon)};
}

}  // namespace Velmora
