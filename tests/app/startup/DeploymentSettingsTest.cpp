/*
 * Checks how settings files are laid over the shipped settings.json, and how faulty ones are
 * refused. Overlays apply in order, so a later file wins, and they are strict about unknown keys.
 * The user's own file goes in as a separate argument: it yields to the overlays, and its unknown
 * keys only give warnings. Results are read from shared state, Current() and Warnings(), which the
 * latest successful load has filled.
 */
#include "app/startup/DeploymentSettings.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/assets/Resources.h"
#include "fixtures/TempFolder.h"

using namespace testing;
using Velmora::DeploymentSettings;

namespace {

Engine::Result<> Load(const std::vector<std::string>& overlays) {
    return DeploymentSettings::Load(Engine::Resources::DefaultFolder() + "/settings.json", overlays);
}

TEST(Settings, TakeEachOverlayInTurnAndReturnToTheShippedValueWhenOneIsRemoved) {
    const TempFolder folder;
    // The second file overrides deepLink, and its null takes opener back to the shipped value and
    // not to the "a" of the first file. It does not mention simState, so the first file's 1 stays.
    ASSERT_TRUE(Load(
        {folder.Write("a", R"({"deepLink": "a", "device": {"opener": "a", "simState": 1}})"),
         folder.Write("b", R"({"deepLink": "b", "device": {"opener": null}, "modules": {"isEnableAds": false}})")}));
    const auto& settings = DeploymentSettings::Current();
    EXPECT_EQ(settings.deepLink, "b");
    EXPECT_EQ(settings.device.opener, "xdg-open");
    EXPECT_FALSE(DeploymentSettings::IsOverlaid(settings.device.opener));
    EXPECT_TRUE(DeploymentSettings::IsOverlaid(settings.deepLink));
    EXPECT_EQ(settings.device.simState, 1);
    EXPECT_FALSE(settings.modules.isEnableAds);
    // An overlay that names one key of a group leaves the rest of that group as shipped.
    EXPECT_TRUE(settings.modules.isEnableAnalytics);
}

TEST(Settings, ThatAreBadAreRefusedInOneLineThatNamesTheFileAndTheKey) {
    const TempFolder folder;
    // Each text is paired with a part of the message it must cause. Numbers out of range must be
    // refused and not wrapped: cut to 32 bits, 4294967396 would pass as 100, and -2147483649 as
    // 2147483647. 1e300 is whole but far too large, and 0.5 is small enough but not whole.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n", ", line 2: syntax error"},
        {"[]", "object"},
        {R"({"storage": "here"})", "\"storage\""},
        {R"({"modules": {"isEnableAds": "no"}})", "modules.isEnableAds"},
        {R"({"device": {"simState": 1.5}})", "device.simState"},
        {R"({"storage": {"downloadSeconds": 1e300}})", "\"storage.downloadSeconds\" must be a whole number"},
        {R"({"storage": {"downloadSeconds": 0.5}})", "\"storage.downloadSeconds\" must be a whole number"},
        {R"({"storage": {"downloadSeconds": 4294967396}})", "\"storage.downloadSeconds\" must be a whole number"},
        {R"({"storage": {"reserveMb": -2147483649}})", "\"storage.reserveMb\" must be a whole number"},
        {R"({"storage": {"provider": "FTP"}})", "storage.provider"},
        {R"({"storage": {"url": "ftp://example.org"}})", "storage.url"},
        {R"({"analytics": {"url": "file:///etc/passwd"}})", "analytics.url"},
        {R"({"protection": {"salt": "short"}})", "protection.salt"},
        {R"({"links": {"dravello": "https://example.org"}})", "\"links.dravello\" is not a setting"},
        {R"({"playscreen": null})", "\"playscreen\" is not a setting"},
        {R"({"ads": {"adMob": {"appID": "x"}}})", "\"ads.adMob.appID\" is not a setting"},
    };
    for (const auto& [text, naming] : cases) {
        EXPECT_THAT(Load({folder.Write("bad.json", text)}).Error(),
                    AllOf(HasSubstr("bad.json"), HasSubstr(naming), Not(HasSubstr("\n"))));
    }
    // A file that was asked for but is not there is an error, and is not skipped.
    EXPECT_THAT(Load({folder / "missing.json"}).Error(), HasSubstr("missing.json"));
    // A pipe in the file's place would hold the start for ever, past every signal's reach.
    ASSERT_EQ(mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    EXPECT_THAT(Load({folder / "pipe.json"}).Error(), AllOf(HasSubstr("pipe.json"), HasSubstr("not a regular file")));
    // The largest int is still accepted, one step inside the range that the cases above overstep.
    ASSERT_TRUE(Load({folder.Write("edge.json", R"({"storage": {"downloadSeconds": 2147483647, "reserveMb": -1}})")}));
    EXPECT_EQ(DeploymentSettings::Current().storage.downloadSeconds, 2147483647);
    // The whole message is compared here: the stray bracket stands on the third line of the text,
    // and the parser's own wording is kept on one line.
    EXPECT_EQ(Load({folder.Write("bad.json", "{\n  \"deepLink\": \"a\",\n  \"device\": {]\n}")}).Error(),
              (folder / "bad.json").string() +
                  ", line 3: syntax error while parsing object key - unexpected ']'; expected string literal");
}

TEST(Settings, OfTheUsersOwnIgnoreAndNameUnknownKeysButRefuseKnownOnesOfAnotherType) {
    const TempFolder folder;
    // Two keys are unknown, one at the top and one inside device. The empty links group is known,
    // and must cause no warning.
    const std::string usersOwn = folder.Write(
        "users.json", R"({"deepLink": "mine", "sound": 1, "device": {"openr": "x", "opener": "mine"}, "links": {}})");
    ASSERT_TRUE(DeploymentSettings::Load(Engine::Resources::DefaultFolder() + "/settings.json",
                                         {folder.Write("strict.json", R"({"device": {"opener": "strict"}})")},
                                         usersOwn));
    EXPECT_EQ(DeploymentSettings::Current().deepLink, "mine");
    EXPECT_EQ(DeploymentSettings::Current().device.opener, "strict") << "the user's own file comes first";
    EXPECT_THAT(DeploymentSettings::Warnings(),
                ElementsAre(usersOwn + ": \"sound\" is not a setting, and is ignored",
                            usersOwn + ": \"device.openr\" is not a setting, and is ignored"));

    // The unknown "a" alone would be ignored. It is the known key with a number in place of a
    // string that makes the load fail.
    const std::string wrongType = folder.Write("wrong.json", R"({"a": 1, "device": {"opener": 1}})");
    const auto wrong = DeploymentSettings::Load(Engine::Resources::DefaultFolder() + "/settings.json", {}, wrongType);
    EXPECT_EQ(wrong.Error(), wrongType + ": \"device.opener\" must be of type string");

    EXPECT_THAT(Load({usersOwn}).Error(), HasSubstr("\"sound\" is not a setting")) << "any other file stays strict";
    // The two warnings of the first load must not linger after later loads.
    EXPECT_THAT(DeploymentSettings::Warnings(), IsEmpty());
}

}  // namespace
