/*
 * Takes the app through inviting friends from contact cards and sharing pictures and links, and
 * checks both the screen and the list of what the phone was asked to open outside the app. Several
 * tests start the app a second time on the same phone, to see what it remembers of sent
 * invitations and refused access. The first run on a phone has to pass the questions about access
 * to contacts; once access is granted, accepting the invitation leads straight to the list.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "support/Phone.h"

using Engine::Bitmap;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

class SocialJourney : public testing::Test {
protected:
    /// "Friend 00" and on, with the numbers 5550100 and on, and one card that is cut short.
    void AddFriends(int count) {
        std::string cards;
        for (int i = 0; i < count; ++i) {
            // The family name comes first in N, so 07;Friend is shown as "Friend 07", with the
            // number 5550107. Two digits keep all numbers equally long for up to 100 friends.
            cards += fmt::format("BEGIN:VCARD\nVERSION:3.0\nN:{0:02};Friend\nTEL:55501{0:02}\nEND:VCARD\n", i);
        }
        phone.folder.Write("contacts/friends.vcf", cards + "BEGIN:VCARD\nFN:Cut");
    }

    Drive& AcceptInvitation() {
        // Each call is a new start, so a second call in a test shows what outlived the first run.
        Drive& app = phone.Start();
        app.DoAll(
            {"until scene MainScene", "wait 1", "tap InviteButton", "wait 1", "tap InviteAcceptButton", "wait 1"});
        return app;
    }

    Drive& GrantContacts() {
        Drive& app = AcceptInvitation();
        app.DoAll({"tap AccessContinueButton", "wait 1", "tap AllowButton", "until shown ContactName", "wait 1"});
        return app;
    }

    Phone phone;
};

// Packs red, green and blue into one number, so that (1, 2, 3) becomes 0x010203, and counts the
// different ones. Alpha is left out.
size_t ColoursIn(const Bitmap& picture) {
    std::set<int> colours;
    for (const auto pixel : picture.pixels) colours.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
    return colours.size();
}

}  // namespace

TEST_F(SocialJourney, ASlimeAndBubbleWrapAreSharedAsPictures) {
    Drive& app = phone.Start();
    std::vector<Bitmap> pictures;
    for (const std::string toy : {"honey", "bubble_wrap"}) {
        app.DoAll({"play " + toy, "wait 1", "tap ShareButton", "until shown ShareConfirmButton", "wait 1",
                   "tap ShareConfirmButton", "until shown OpenPictureButton", "wait 1", "tap OpenPictureButton",
                   "wait 1"});
        // The list keeps growing over the loop, so the second toy needs two entries, of which the
        // last is its own.
        const std::vector<std::string> opened = phone.Opened(pictures.size() + 1);
        ASSERT_EQ(opened.size(), pictures.size() + 1);
        const auto picture = Bitmap::Decode(phone.folder.Read(opened.back()));
        ASSERT_TRUE(picture) << opened.back();
        EXPECT_EQ(glm::ivec2(picture->width, picture->height), glm::ivec2(882, 668));
        // A blank picture would have the right size too, but not this many colours.
        EXPECT_GT(ColoursIn(*picture), 500) << toy;
        pictures.push_back(*picture);
        app.Do("until shown ShareButton");
    }
    // Guards against the second share handing out the first toy's picture again.
    EXPECT_TRUE(pictures[0].pixels != pictures[1].pixels);
    EXPECT_EQ(app.Errors(), 0);
}

TEST_F(SocialJourney, ThirtyFriendsAtMostAreInvitedAndStayMarked) {
    AddFriends(33);
    Drive& app = GrantContacts();
    // Taps 32 friends, 00 to 31, which is two more than can be invited.
    for (int i = 0; i < 32; ++i) app.DoAll({fmt::format("tap Contact 55501{:02}", i), "wait 0.3"});
    app.DoAll(
        {"tap SendInvitesButton", "until shown SentMark", "tap ContactsCloseButton", "wait 1", "tap FavoritesTab"});
    // 5550129, the thirtieth number, stands right before the body, and 5550130 is absent, so the
    // two extra taps added nobody.
    EXPECT_THAT(phone.Opened(1), ElementsAre(AllOf(StartsWith("sms:5550100"), HasSubstr("5550129?body="),
                                                   Not(HasSubstr("5550130")), Not(HasSubstr(" ")))));

    Drive& again = AcceptInvitation();
    // The mark is awaited first, as proof that marks outlived the restart. Friend 31 was tapped
    // beyond the limit and must have none.
    again.DoAll({"until shown SentMark", "tap SearchField", "type friend 31", "wait 1"});
    EXPECT_THAT(again.Text("ContactName"), StartsWith("Friend 31"));
    EXPECT_FALSE(again.IsShown("SentMark"));
    EXPECT_EQ(again.Errors(), 0);
}

TEST_F(SocialJourney, TheContactListRunsUnderTheInviteButtonAndItsLastRowScrollsClearOfIt) {
    AddFriends(20);
    Drive& app = GrantContacts();
    app.DoAll({"tap Contact 5550101", "wait 0.3"});
    const Engine::Rect list = app.Place("ContactList");
    const Engine::Rect button = app.Place("SendInvitesButton");
    EXPECT_EQ(list.min.y, 0);
    // y grows downwards, so the list reaches below the button's lower edge.
    EXPECT_GT(list.Max().y, button.Max().y);

    // A tap on a row still under the button would land on the button instead.
    app.DoAll({"tap Contact 5550119", "wait 0.3"});
    EXPECT_TRUE(app.ShowsText("Invite 2 friends"));
    EXPECT_EQ(app.Errors(), 0);
}

TEST_F(SocialJourney, NobodyIsMarkedWhenNoComposerStarts) {
    AddFriends(2);
    // Nothing exists at this path, so the message cannot be handed over.
    phone.settings["device"]["opener"] = (phone.folder / "missing").string();
    GrantContacts().DoAll({"tap Contact 5550101", "wait 0.3", "tap SendInvitesButton", "until shown AlertOkButton"});

    // Looked at after a restart, so that a mark stored despite the failure would show.
    Drive& again = AcceptInvitation();
    again.Do("until shown Contact 5550101");
    EXPECT_FALSE(again.IsShown("SentMark"));
}

TEST_F(SocialJourney, RefusedContactsLeadToTheSettings) {
    AcceptInvitation().DoAll({"tap AccessContinueButton", "wait 1", "tap DenyButton", "wait 1"});
    Drive& app = AcceptInvitation();
    // No cards were written in this test, so granted access leads to the empty list, whose text
    // must name the folder that was searched.
    app.DoAll({"tap OpenSettingsButton", "wait 1", "tap ContactsPermission", "tap AppSettingsDoneButton", "wait 1",
               "tap InviteAcceptButton", "until shown NoContacts"});
    EXPECT_TRUE(app.ShowsText((phone.folder / "contacts").string()));
}

TEST_F(SocialJourney, SharingOfflineOnlyAlerts) {
    Drive& app = phone.Start();
    // The toy is opened while the network is still on, so only the sharing meets the lost
    // connection.
    app.DoAll({"play honey", "network off", "wait 4", "tap ShareButton", "until shown AlertOkButton"});
    EXPECT_FALSE(app.IsShown("ShareConfirmButton"));
}

TEST_F(SocialJourney, TheDemonstrationLogsInAndSharesTheAppsLink) {
    phone.settings["links"]["shareApp"] = "https://example.org/get";
    Drive& app = phone.Start({"--dev", "--scene", "Social"});
    app.DoAll({"wait 1", "tap OfferButton", "wait 1", "tap ShareLinkButton", "until gone ShareLinkButton"});
    EXPECT_EQ(app.Text("Output"), "Link shared = true");
    EXPECT_THAT(phone.Opened(1), ElementsAre("https://example.org/get"));
}

TEST_F(SocialJourney, TheDemonstrationWritesACaptureInEachFormat) {
    Drive& app = phone.Start({"--dev", "--scene", "Social"});
    app.DoAll({"wait 1", "tap CaptureButton", "wait 1"});
    // Read before the app quits, as the text comes from the running app.
    const auto folder = std::filesystem::path(app.Text("Output")).parent_path();
    phone.Quit();
    std::set<std::string> kinds;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // The size keeps empty or barely begun files from counting as a format. The set sorts the
        // endings, which gives the order expected below.
        if (file.file_size() > 10000) kinds.insert(file.path().extension());
    }
    EXPECT_THAT(kinds, ElementsAre(".jpg", ".png", ".ppm", ".raw"));
}
