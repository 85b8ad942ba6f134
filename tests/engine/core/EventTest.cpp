/*
 * Pins down what a raise does when a handler changes the listeners or destroys objects halfway,
 * and which texts ParseJson answers with an error.
 */
#include "engine/core/Event.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

using namespace Engine;

TEST(Event, ChangesDuringARaiseAffectLaterRaisesOnly) {
    Tracked first, second, third;
    Event<> event;
    std::string heard;
    event.Add(&first, [&] {
        heard += 'a';
        event.Remove(&first);
        event.Remove(&second);
        event.Add(&third, [&] { heard += 'c'; });
    });
    event.Add(&second, [&] { heard += 'b'; });

    // The first handler removes second before its turn, yet second still hears this raise, while
    // third, added meanwhile, waits for the next.
    event.Raise();
    EXPECT_EQ(heard, "ab");
    event.Raise();
    EXPECT_EQ(heard, "abc");
}

TEST(Event, SurvivesTheDeathOfItselfAndOfAListenerInTheMiddleOfARaise) {
    Tracked survivor;
    auto victim = std::make_unique<Tracked>();
    auto event = std::make_unique<Event<int>>();
    std::vector<int> heard;
    event->Add(&survivor, [&](int) {
        victim.reset();
        event.reset();
    });
    // Unlike a listener that was merely removed, one whose Tracked has died is skipped within the
    // same raise.
    event->Add(victim.get(), [&](int) { heard.push_back(-1); });
    event->Add(&survivor, [&](int value) { heard.push_back(value); });

    event->Raise(7);
    EXPECT_THAT(heard, testing::ElementsAre(7));
}

TEST(Json, RefusesMalformedAndAbsurdlyNestedTextButNotBracketsInStrings) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string("{\"a\":"), std::string(), std::string("1e999"), deep}) {
        EXPECT_THAT(ParseJson(text).Error(), testing::Not(testing::IsEmpty())) << text.substr(0, 20);
    }
    // The escaped quote does not end the string, so the 500 brackets after it add no nesting.
    EXPECT_TRUE(ParseJson("\"\\\"" + std::string(500, '[') + "\""));
}
