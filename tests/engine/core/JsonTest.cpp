/*
 * Feeds the parser literal text and objects built by ObjectOf, then looks at the value or the
 * error that comes back. Together the tests fix what callers may rely on: the order of members,
 * the last value winning for a repeated key, a cost that grows no faster than the text, and a
 * limit on members.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

using namespace Engine;

namespace {

std::string ObjectOf(size_t members) {
    std::string text = "{";
    for (size_t i = 0; i < members; ++i) text += fmt::format("{}\"key{}\": {}", i ? "," : "", i, i);
    return text + "}";
}

TEST(Json, KeepsMembersInTheOrderWrittenAndARepeatedKeyInItsFirstPlaceWithItsLastValue) {
    const auto document = ParseJson(R"({"b": 1, "a": [true, {"z": null, "y": 2.5}], "b": "again", "c": {}})");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->dump(), R"({"b":"again","a":[true,{"z":null,"y":2.5}],"c":{}})");
    EXPECT_EQ(document->at("a").at(1).at("y"), 2.5);
}

TEST(Json, ParsesALargeObjectInTimeLinearInItsSize) {
    // Looked up member by member, 200,000 keys would take minutes.
    const auto document = ParseJson(ObjectOf(200'000));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->size(), 200'000);
    EXPECT_EQ(document->at("key199999"), 199'999);
}

TEST(Json, RefusesTextWhoseObjectsHoldTooManyMembersInAll) {
    const std::string nested = R"({"a": {"b": 1, "c": 2}, "d": [{"e": 3}]})";
    // Members count at all depths together: `nested` holds a, b, c, d and e, so a limit of 4
    // refuses it and 5 takes it.
    for (const auto& [text, maxMembers] : {std::pair{ObjectOf(11), 10}, {nested, 4}, {"[" + ObjectOf(3) + "]", 2}}) {
        EXPECT_THAT(ParseJson(text, maxMembers).Error(), testing::HasSubstr("too many members")) << text;
    }
    EXPECT_TRUE(ParseJson(ObjectOf(10), 10));
    EXPECT_TRUE(ParseJson(nested, 5));
}

}  // namespace
