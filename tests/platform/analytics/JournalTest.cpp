/*
 * Writes 700 events of over a thousand characters each into a journal, closes it by leaving the
 * block, and reads the file back line by line.
 */
#include "platform/analytics/Journal.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fixtures/TempFolder.h"
#include "platform/analytics/EventPoster.h"

using Platform::Journal;

namespace {

TEST(Journals, StayUnderTheirCapByDroppingTheOldestWholeLines) {
    constexpr int EVENTS = 700;
    const TempFolder folder;
    Platform::EventPoster poster("");
    {
        Journal journal(folder / "analytics", "service", poster);
        for (int i = 0; i < EVENTS; ++i)
            journal.Write("event", {{"i", i}, {"text", std::string(1000, 'x') + "\n\xFF"}});
    }
    const std::string text = folder.Read("analytics/service.jsonl");
    EXPECT_LE(text.size(), Journal::MAX_BYTES);

    std::vector<int> kept;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) kept.push_back(nlohmann::json::parse(line)["parameters"]["i"]);
    ASSERT_GT(kept.size(), 100);
    EXPECT_EQ(kept.back(), EVENTS - 1);
    // The numbers run on without a gap: if 300 lines are left, the first must be event 400. A
    // half-dropped line would already have failed to parse.
    EXPECT_EQ(kept.front(), EVENTS - int(kept.size()));
}

}  // namespace
