/*
 * Builds the flow for inviting friends: a welcome screen, a screen that asks for contacts access,
 * the contact list with its send button, and a popup for refused access. `AddInviteFlow` appends
 * their templates to the GUI manager and puts the flow's controller on the manager's object. The
 * first two screens share one layout, and the third scrolls rows that fade out beneath the send
 * button. The fade depends on the same sizes that lay out the list, so those constants have to
 * change together.
 */
#include "scenes/social/InviteTemplates.h"

#include "engine/assets/Resources.h"
#include "engine/text/Localization.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Mask.h"
#include "platform/contacts/ContactsReader.h"
#include "platform/device/Device.h"
#include "scenes/windows/WindowKit.h"
#include "services/analytics/AnalyticsTable.h"
#include "social/invite/InviteFriendsController.h"
#include "social/invite/InviteFriendsSteps.h"
#include "social/invite/InviteFriendsThirdStep.h"

using namespace Engine;
using namespace Theme;

namespace Velmora {
namespace {

constexpr float HERO_SIZE = 640;
constexpr float HERO_RIM = 16;
constexpr float HERO_BADGE_SIZE = 208;
constexpr float HERO_GLYPH_SIZE = 104;
constexpr float HERO_GAP = 72;
constexpr float BUTTON_BOTTOM = 84;
constexpr float ROW_HEIGHT = 184;
constexpr float ROW_PADDING = 36;
constexpr float MARK_SIZE = 72;
constexpr float MARK_RING = 5;
constexpr float SEARCH_TOP = CONTENT_TOP - GUTTER;
constexpr float LIST_TOP = SEARCH_TOP + TOUCH_SIZE + TILE_GAP;
/// The list runs to the foot of the screen, under the send button; this much of it is the button's.
constexpr float UNDER_BUTTON = BUTTON_BOTTOM + PRIMARY_BUTTON.height + TILE_GAP;
constexpr float LIST_HEIGHT = Canvas::HEIGHT - LIST_TOP;

/// Where the list view reports a row whose foot is this far above the list's: 0 just above, 1 just below.
constexpr float ListPosition(float rowFoot) {
    // A row whose foot is at the list's top edge gives 0, and one whose foot is a row's height
    // below the list's foot gives 1. The row's height is added to the divisor because a row
    // travels that much further than the list is high.
    return (LIST_HEIGHT - rowFoot) / (LIST_HEIGHT + ROW_HEIGHT);
}

Node<Button> CloseButton(SceneObject& screen, std::string name) {
    return IconButton(screen, std::move(name), Icon::Close, WHITE_BUTTON).Top(HEADER_TOP).Right(MARGIN);
}

Node<Button> MainButton(SceneObject& screen, std::string name, std::string term, Icon icon) {
    return TextButton(screen, std::move(name), std::move(term), PRIMARY_BUTTON, icon).Bottom(BUTTON_BOTTOM);
}

/// A round toy with ornaments and a badge, over a title and a message.
void AddWelcome(SceneObject& screen, const std::string& picture, Icon icon, const std::string& terms) {
    // The two callers differ in picture, badge icon and terms: "Invite friends/intro" leads to
    // "Invite friends/intro_title" and "Invite friends/intro_message".
    Page(screen, WELCOME_PAGE);
    auto column = Column(screen, "Welcome").FillWidth(2 * MARGIN).Spacing(TILE_GAP).Shift(0, TOUCH_SIZE);
    auto hero = Panel(column, "Hero", BAR).Size(HERO_SIZE);
    // Inset by the rim on each side, which leaves a picture 640 - 2 * 16 = 608 across and a 16
    // wide border of the panel.
    Tile(hero, "Toy", Resources::Load<Sprite>(picture)).Fill(HERO_RIM).Round();
    // A negative offset lets an ornament hang over the edge: the pearl by 8, the heart below by
    // 12.
    Art(hero, "Pearl", "pearl_pink").Size(132).Top(8).Left(-8);
    Art(hero, "Star", "star_lit").Size(92).Top(24).Right(8);
    Art(hero, "Heart", "heart").Size(116).Bottom(40).Left(-12);
    Glyph(Panel(hero, "Badge", PRIMARY).Size(HERO_BADGE_SIZE).Bottom().Right(), "Glyph", icon).Size(HERO_GLYPH_SIZE);
    Gap(column, HERO_GAP - TILE_GAP);
    Paragraph(column, "Title", Headline(), terms + "_title");
    Paragraph(column, "Message", BODY, terms + "_message");
}

BaseGUIScreen& FirstStepTemplate(SceneObject& parent) {
    auto screen = ScreenWindow<InviteFriendsFirstStep>(parent, "InviteScreen", ScreenTypes::InviteFriendsStep1);
    ReportWindow(*screen, {Events::InviteShow, Events::InviteHide});
    AddWelcome(screen, "onboarding_colours_page", Icon::Invite, "Invite friends/intro");
    screen->closeButton = CloseButton(screen, "InviteCloseButton");
    screen->inviteFriendsButton = MainButton(screen, "InviteAcceptButton", "Invite friends/invite", Icon::Message);
    screen->inviteFriendsAnalyticEvent = AnalyticsTable::Event(Events::InviteAccept);
    screen->closeAnalyticEvent = AnalyticsTable::Event(Events::InviteClose);
    return *screen;
}

BaseGUIScreen& SecondStepTemplate(SceneObject& parent) {
    auto screen = ScreenWindow<InviteFriendsSecondStep>(parent, "InviteAccessScreen", ScreenTypes::InviteFriendsStep2);
    ReportWindow(*screen, {Events::InviteAccessShow, Events::InviteAccessHide});
    AddWelcome(screen, "onboarding_pearls_page", Icon::Contacts, "Invite friends/access");
    screen->closeButton = CloseButton(screen, "AccessCloseButton");
    screen->applyButton = MainButton(screen, "AccessContinueButton", "Invite friends/continue", Icon::Check);
    // The field speaks of notifications, but the event it gets here is the one for asking for
    // contacts access.
    screen->turnOnNotificationsAnalyticEvent = AnalyticsTable::Event(Events::InviteAccessAsk);
    screen->closeAnalyticEvent = AnalyticsTable::Event(Events::InviteAccessClose);
    return *screen;
}

// The outer cell is what the list scrolls and fades. The inner row holds the looks and the
// contact's data, and is inset so that neighbouring cells can touch while their rows stay apart.
SceneObject& ContactRowTemplate(SceneObject& content) {
    auto cell = Box(content, "ContactCell").FillWidth();
    // Half a gutter is left above and below, which makes a whole gutter between two rows.
    auto row = Row(cell, "ContactRow").FillWidth().FillHeight(GUTTER / 2).Padding(ROW_PADDING, 0).Spacing(TILE_GAP);
    row.On({.radius = ROW_RADIUS});
    IconChip(row, "Chip", Icon::Person);

    auto& contact = row.Add<InviteFriendsContact>();
    auto words = Column(row, "Words").Grow().AlignChildren(0, 0.5f);
    contact.contactName = Label(words, "ContactName", LABEL).FillWidth();
    contact.contactNumber = Label(words, "ContactNumber", CAPTION).FillWidth();

    // Keeps 144 of the row's width free, so that the name and number do not run under the ring or
    // the sent mark.
    auto mark = Box(row, "Mark").Size(2 * MARK_SIZE, MARK_SIZE);
    contact.sentText = Label(mark, "SentMark", {NAME.size, ACCENT}, "Invite friends/sent").Right();
    // Covers the whole row without taking part in its layout, so a tap on the name selects the
    // contact too. The ring and the tick are its children, placed from the right by the row's own
    // padding to fall within the space kept above.
    auto choice = TapArea(row, "Contact").Fill().Floating();
    // A scale of 1 keeps the ring and tick from shrinking under the finger.
    choice->pressedScale = 1;
    Ring(choice, "Ring", MARK_SIZE, MARK_RING, IDLE).Right(ROW_PADDING);
    auto tick = Panel(choice, "Selected", {PRIMARY_TOP, PRIMARY_BOTTOM, ROUND}).Size(MARK_SIZE).Right(ROW_PADDING);
    Glyph(tick, "Glyph", Icon::Check).Size(MARK_SIZE * 2 / 3);
    // Group and toggle are one object, so switching the group off takes the ring, the tick and the
    // tap area with it.
    contact.unSentGroup = choice;
    contact.toggle = choice;
    contact.selectImage = tick;

    auto& friendCell = cell.Add<ScrollFriendCell>();
    friendCell.contactView = contact;
    // Sits on the cell, so that one alpha fades the chip, the words and the mark together.
    friendCell.canvasGroup = cell.Add<CanvasGroup>();
    // Rows fade out as they pass under the send button, and are gone by its middle.
    const float underButton = ListPosition(UNDER_BUTTON);
    // A position is given by a row's foot, so the row's height is subtracted to say where its top
    // meets the middle of the button.
    const float buttonMiddle = ListPosition(BUTTON_BOTTOM + PRIMARY_BUTTON.height / 2 - ROW_HEIGHT);
    // Pairs of position and alpha, in rising order of position: a row appears over the first 0.08,
    // stays opaque until its foot comes within a tile gap of the button, and is transparent from
    // the button's middle on.
    friendCell.scroll = {{{0, 0}, {0.08f, 1}, {underButton, 1}, {buttonMiddle, 0}, {1, 0}}};
    return cell;
}

Node<LinearLayoutGroup> NoContactsNote(SceneObject& screen) {
    auto note = Column(screen, "NoContacts").FillWidth(2 * MARGIN).Spacing(TILE_GAP).Hidden();
    const DialogWords words =
        DialogHead(note, Icon::Contacts, "Invite friends/empty_title", "Invite friends/no_folder");
    // With no folder to name, the note keeps the "no_folder" message. Otherwise the folder is put
    // into the other message. It is read once, as the note is built, and the device's contacts
    // must be set by then.
    if (const std::string folder = screen.Context().Get<Platform::Device>().contacts->Location(); !folder.empty()) {
        words.message.SetText(Localization::Format("Invite friends/empty_message", folder));
    }
    return note;
}

BaseGUIScreen& ThirdStepTemplate(SceneObject& parent) {
    auto screen = ScreenWindow<InviteFriendsThirdStep>(parent, "ContactsScreen", ScreenTypes::InviteFriendsStep3);
    ReportWindow(*screen, {Events::InviteContactsShow, Events::InviteContactsHide});
    Page(screen);
    Label(screen, "Title", TITLE, "Invite friends/contacts_title")
        .Height(TOUCH_SIZE)
        .Top(HEADER_TOP)
        .Left(ContentInset());
    screen->closeButton = CloseButton(screen, "ContactsCloseButton");
    screen->inputField =
        TextField(screen, "SearchField", "Invite friends/search", Icon::Search).Width(ContentWidth()).Top(SEARCH_TOP);

    auto list = Box(screen, "ContactList");
    SetUpScrollView(list.Add<ScrollRect>(), VERTICAL);
    // The mask cuts rows off at the list's edges, or they would scroll up over the search field.
    list.Width(ContentWidth()).FillHeight(LIST_TOP, 0).Add<Mask>();
    auto& view = list.Add<ScrollContactsView>();
    view.rowTemplate = ContactRowTemplate;
    // Must be the height that `ListPosition` reckons with, or rows would fade in the wrong place.
    view.rowHeight = ROW_HEIGHT;
    // Extra room after the last row, so that it can be scrolled clear of the send button.
    view.tail = UNDER_BUTTON;
    screen->scrollContactsView = view;

    // The spinner, the empty note and the send button start hidden, which leaves the title, search
    // field and list in view until the screen shows them.
    screen->loaderImage = Spinner(screen, "ContactsLoader").Hidden();
    screen->emptyNote = NoContactsNote(screen);
    auto send = MainButton(screen, "SendInvitesButton", "", Icon::Send).Hidden();
    screen->applyButton = send;
    // Whatever the field's name suggests, this is the send button's own label, given to the screen
    // to fill.
    screen->getDaysText = LabelOf(send);
    screen->applyAnalyticEvent = AnalyticsTable::Event(Events::InviteSend);
    screen->closeAnalyticEvent = AnalyticsTable::Event(Events::InviteContactsClose);
    return *screen;
}

BaseGUIPopup& ContactsAccessPopupTemplate(SceneObject& parent) {
    auto popup = PopupWindow<ContactsAccessPopup>(parent, "ContactsAccessPopup", PopupTypes::ContactAccess);
    ReportWindow(*popup, {Events::ContactsAccessShow, Events::ContactsAccessHide});
    auto card = Dialog(popup);
    DialogHead(card, Icon::Contacts, "Invite friends/refused_title", "Invite friends/refused_message");
    // Shares its words with the gallery access popup, so a change to that term shows in both.
    popup->openButton = DialogButton(card, "OpenSettingsButton", "GalleryAccess/open");
    popup->closeButton = TextButton(card, "NotNowButton", "Common/not_now", SECONDARY_BUTTON);
    popup->closeButton->Object().Add<BackKey>();
    return *popup;
}

}  // namespace

void AddInviteFlow(GUIManagerBase& manager) {
    // Appended in the order of the steps, after any screens that the manager already has. A scene
    // that assigns these lists must do so before this call.
    for (const auto screen : {FirstStepTemplate, SecondStepTemplate, ThirdStepTemplate})
        manager.screenTemplates.push_back(screen);
    manager.popupTemplates.push_back(ContactsAccessPopupTemplate);
    manager.Object().Add<InviteFriendsController>().guiManagerBase = manager;
}

// The returned object is the button itself, with the message component on it, so the caller can go
// on to place it.
SceneObject& AddInviteButton(SceneObject& parent) {
    return IconButton(parent, "InviteButton", Icon::Invite, WHITE_BUTTON).Add<InviteFriendsMessage>().Object();
}

}  // namespace Velmora
