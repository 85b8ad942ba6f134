#include "engine/core/JsonSalvage.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

using Engine::BadText;
using Engine::Json;

/// The document and where it lost parts.
struct Salvaged {
    Json value;
    Engine::LostParts lostParts;
    bool IsWhole() const { return lostParts.empty(); }
};

Salvaged SalvageJson(std::string_view text, BadText badText = BadText::Lose) {
    Salvaged salvaged;
    salvaged.lostParts = Engine::SalvageJson(text, salvaged.value, badText);
    return salvaged;
}
using testing::IsEmpty;

namespace {

/// A profile as the app writes it: indented with tabs, one member a line.
Json Profile() {
    Json slimes = Json::array();
    for (const std::string id : {"one", "two", "three"}) {
        Json points = Json::array();
        for (int i = 0; i < 4; ++i) points.push_back({{"x", i * 0.5}, {"y", -i}, {"z", 1.25}});
        slimes.push_back({{"Id", id}, {"Name", "Slime " + id}, {"Points", points}, {"Bank", "syrup"}});
    }
    return {{"Slimes", slimes}, {"Favourites", {"gold", "pink", "raspberry"}}};
}

std::string Written(const Json& json) {
    return json.dump(1, '\t');
}

TEST(JsonSalvage, ReadsASoundTextWholeInItsOrder) {
    for (const std::string& text : {Written(Profile()), Profile().dump(), Profile().dump(2)}) {
        const auto salvaged = SalvageJson(text);
        EXPECT_TRUE(salvaged.IsWhole()) << testing::PrintToString(salvaged.lostParts);
        EXPECT_EQ(salvaged.value, Profile());
    }
    EXPECT_EQ(SalvageJson(R"({"a": "\u00e9\ud83d\ude00\n", "b": -0.0, "c": 18446744073709551615, "d": [true, null]})")
                  .value.dump(),
              R"({"a":"é😀\n","b":-0.0,"c":18446744073709551615,"d":[true,null]})");
}

TEST(JsonSalvage, ABrokenValueCostsOnlyItself) {
    const std::string text = Written(Profile());
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string damaged = text;
        damaged.replace(damaged.find(from), from.size(), to);
        return damaged;
    };
    const std::string firstEntry = "[\n\t\t{\n\t\t\t\"Id\": \"one\",\n\t";
    Json unlocking = Json::object();
    unlocking["Slimes"] = Profile()["Slimes"];
    unlocking["Unlocked"] = {"ice"};
    unlocking["Favourites"] = Profile()["Favourites"];
    std::string unlocked = Written(unlocking);
    unlocked.replace(unlocked.find("\t\"Unlocked\""), 1, "}");
    const struct {
        std::string text;
        std::string lost;
        std::vector<std::string> slimes;
        std::vector<std::string> favourites;
    } cases[] = {
        // A value that is no JSON, a number too large for any type, and a byte that is no UTF-8.
        {replaced("\"Slime one\"", "NaN"), "/Slimes/0/Name", {"one", "two", "three"}, {"gold", "pink", "raspberry"}},
        {replaced("1.25", "1e400"), "/Slimes/0/Points/0/z", {"one", "two", "three"}, {"gold", "pink", "raspberry"}},
        {replaced("\"pink\"", "\"p\xFFnk\""), "/Favourites/1", {"one", "two", "three"}, {"gold", "raspberry"}},
        // A comma turned into another sign, a lost quote, and a stray bracket.
        {replaced("\"Slime two\",", "\"Slime two\";"),
         "/Slimes/1/Name/,",
         {"one", "two", "three"},
         {"gold", "pink", "raspberry"}},
        {replaced("\"Bank\": \"syrup\"", "\"Bank: \"syrup\""),
         "/Slimes/0/Bank: ",
         {"one", "two", "three"},
         {"gold", "pink", "raspberry"}},
        {replaced("\"Id\": \"two\",", "\"Id\": \"two\"},"),
         "/Slimes/2",
         {"one", "two", "three"},
         {"gold", "pink", "raspberry"}},
        {replaced("\"Id\": \"two\",", "\"Id\": \"two\"]],"),
         "/Slimes/1/?",
         {"one", "two", "three"},
         {"gold", "pink", "raspberry"}},
        // A changed first byte, and garbage in place of the last, as a changed byte in an enciphered file's last
        // block leaves.
        {"x" + text.substr(1), "/", {"one", "two", "three"}, {"gold", "pink", "raspberry"}},
        {text.substr(0, text.size() - 1) + "\x9c\x04u\xfe\x01g\xb3",
         "/?",
         {"one", "two", "three"},
         {"gold", "pink", "raspberry"}},
        // Garbage in place of the first 16 bytes, as a changed byte in an enciphered file's first block leaves: the
        // first member's name is lost with them, and so is that member. The garbage may start with a bracket, or
        // break its line.
        {"\xd3\x9aq\x0e\x81L\xc8!\xa7\x05\xf2\x7f\x1b\xe9Z\x8c" + text.substr(16),
         "/?",
         {},
         {"gold", "pink", "raspberry"}},
        {"[\x9aq\x0e\x81L\xc8!\xa7\x05\xf2\x7f\x1b\xe9Z\x8c" + text.substr(16),
         "/?",
         {},
         {"gold", "pink", "raspberry"}},
        {"{\n\x0e\x81L\xc8!\xa7\x05\xf2\x7f\x1b\xe9Z\x8c\x01" + text.substr(16),
         "/?",
         {},
         {"gold", "pink", "raspberry"}},
        // A changed byte of a member's indentation, which leaves its line at the level of the outermost members.
        {replaced("\t\t\t\"Name\": \"Slime one\"", "\t8\t\"Name\": \"Slime one\""),
         "/Slimes/0/?",
         {"one", "two", "three"},
         {"gold", "pink", "raspberry"}},
        // Zeros in place of a list's line break and its first entry's first lines: that entry is lost. Where the
        // damage happens to start as a value would, the list is read as compact text, and is lost alone.
        {replaced(firstEntry, "[" + std::string(firstEntry.size() - 1, '\0')),
         "/Slimes/0",
         {"two", "three"},
         {"gold", "pink", "raspberry"}},
        {replaced(firstEntry, "[7" + std::string(firstEntry.size() - 2, '\0')),
         "/Slimes/0",
         {},
         {"gold", "pink", "raspberry"}},
        // A changed byte of the first entry's line, which would tell the entries' indentation: the bracket's line
        // tells it instead, and that entry alone is lost.
        {replaced("[\n\t\t{", "[\n\t\xAE{"), "/Slimes/0", {"two", "three"}, {"gold", "pink", "raspberry"}},
        {replaced("[\n\t\t{", "[\n\t8{"), "/Slimes/0", {"two", "three"}, {"gold", "pink", "raspberry"}},
        // A number's next byte turned into a line break: it may have been cut short, so it is lost.
        {replaced("1.25", "1\n25"), "/Slimes/0/Points/0/z", {"one", "two", "three"}, {"gold", "pink", "raspberry"}},
        // Garbage in place of a number's last digits and of the next line's indentation, with a line break in it, as
        // a changed block of an enciphered file leaves: that line stands further out than any member, and tells no
        // level.
        {replaced("\"x\": 0.5,\n\t\t\t\t\t\"y\"", "\"x\": 0.\x9c]\xd3\n\"y\""),
         "/Slimes/0/Points/1/x",
         {"one", "two", "three"},
         {"gold", "pink", "raspberry"}},
        // A tab of a deep member's indentation turned into a line break, and a changed byte of its value: the member
        // stands at the level of the outermost ones, though the lines after it are deeper in.
        {replaced("\t\t\t\t\t\"y\": -1,", "\t\n\t\"y\": -1x,"),
         "/Slimes/0/Points/1/y",
         {"one", "two", "three"},
         {"gold", "pink", "raspberry"}},
        // A member's indentation changed into the outermost closing bracket, which only the text's last line holds.
        {unlocked, "/?", {"one", "two", "three"}, {"gold", "pink", "raspberry"}},
        // Zeros in place of the line break after a list's closing bracket and the start of the next line, and in
        // place of the text's last line: a list that closed on a line of its own was read whole.
        {replaced("\t],\n\t\"Fav", "\t]" + std::string(3, '\0') + "\"Fav"), "/Slimes/,", {"one", "two", "three"}, {}},
        {text.substr(0, text.size() - 2) + std::string(2, '\0'),
         "/",
         {"one", "two", "three"},
         {"gold", "pink", "raspberry"}},
    };
    for (const auto& [damaged, lost, slimes, favourites] : cases) {
        SCOPED_TRACE(damaged);
        const auto salvaged = SalvageJson(damaged);
        EXPECT_THAT(salvaged.lostParts, testing::Contains(lost));
        ASSERT_TRUE(salvaged.value.is_object());
        std::vector<std::string> ids;
        for (const Json& slime : salvaged.value.value("Slimes", Json::array())) {
            if (slime.contains("Id")) ids.push_back(slime["Id"]);
        }
        EXPECT_EQ(ids, slimes);
        EXPECT_EQ(salvaged.value.value("Favourites", Json::array()), Json(favourites));
    }
}

TEST(JsonSalvage, ACutTextKeepsWhatStandsWholeBeforeTheCut) {
    const std::string text = Written(Profile());
    size_t previousSlimes = 3;
    for (size_t length = text.size(); length-- > 0;) {
        const auto salvaged = SalvageJson(text.substr(0, length));
        ASSERT_FALSE(salvaged.IsWhole()) << length;
        const Json slimes = salvaged.value.is_object() ? salvaged.value.value("Slimes", Json::array()) : Json::array();
        // An entry of a list that was cut is left out whole, so a slime never comes back with fewer points.
        for (size_t i = 0; i < slimes.size(); ++i) EXPECT_EQ(slimes[i], Profile()["Slimes"][i]) << length;
        EXPECT_LE(slimes.size(), previousSlimes) << length;
        previousSlimes = slimes.size();
    }
    const std::string cutInNumber = R"({"a": 1, "b": 12)";
    EXPECT_EQ(SalvageJson(cutInNumber).value, Json({{"a", 1}})) << "12 may have been 1234";
}

TEST(JsonSalvage, NestingPastReasonIsReadPastAndTheRestKept) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string text = R"({"a": 1, "unknown": )" + deep + R"(, "b": [2]})";
    const auto salvaged = SalvageJson(text);
    EXPECT_EQ(salvaged.value["a"], 1);
    EXPECT_EQ(salvaged.value["b"], Json({2}));
    ASSERT_EQ(salvaged.lostParts.size(), 1);
    EXPECT_THAT(salvaged.lostParts[0], testing::StartsWith("/unknown/0/0/"));

    Json nested = "leaf";
    for (int i = 0; i < 60; ++i) nested = Json::array({nested});
    EXPECT_THAT(SalvageJson(Written({{"kept", nested}})).lostParts, IsEmpty());
}

TEST(JsonSalvage, ABadByteInTextIsLostOrReadAsAReplacement) {
    const std::string text = "{\"name\": \"Gl\xC3\xB6p \xFF\xC3\", \"lone\": \"\\ud800\"}";
    EXPECT_EQ(SalvageJson(text, BadText::Lose).value, Json::object());
    const auto replaced = SalvageJson(text, BadText::Replace);
    EXPECT_EQ(replaced.value, Json({{"name", "Gl\xC3\xB6p \xEF\xBF\xBD\xEF\xBF\xBD"}, {"lone", "\xEF\xBF\xBD"}}));
    EXPECT_THAT(replaced.lostParts, testing::ElementsAre("/name", "/lone")) << "they are kept, but not as written";
    const auto kept = SalvageJson(text, BadText::Keep);
    EXPECT_EQ(kept.value["name"].get<std::string>(), "Gl\xC3\xB6p \xFF\xC3");
    EXPECT_EQ(kept.value["lone"], "\xEF\xBF\xBD");
    const auto badName = SalvageJson("{\"n\xFFme\": 1, \"b\": 2}", BadText::Keep);
    EXPECT_EQ(badName.value, Json({{"b", 2}})) << "no name of the app's is anything but UTF-8";
    EXPECT_EQ(badName.lostParts.size(), 1);
}

TEST(JsonSalvage, NothingReadableGivesNull) {
    for (const std::string& text : {std::string(), std::string("   "), std::string(64, '\0')}) {
        const auto salvaged = SalvageJson(text);
        EXPECT_FALSE(salvaged.IsWhole());
        EXPECT_TRUE(salvaged.value.is_null() || salvaged.value.empty());
    }
}

}  // namespace
