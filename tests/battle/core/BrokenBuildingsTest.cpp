/*
 * Checks that recorded buildings are written as JSON in the order added and can be parsed back.
 */
#include <gtest/gtest.h>

#include "battle/core/BrokenBuildings.h"

namespace {

TEST(BrokenBuildingsTest, TheRecordIsStoredAsCompactJsonAndReadBack) {
    KV::BrokenBuildings record;
    // Close before Start yields an empty text, not an empty JSON object.
    EXPECT_EQ(record.Close(), "");
    record.Start();
    record.Add({2002, 6, 2, "props,hp:500,ix:6,iz:2"});
    record.Add({1001, 3, 4, ""});
    const std::string text = record.Close();
    EXPECT_EQ(text, R"({"brokenBuildings":[{"id":2002,"x":6,"z":2,"state":"props,hp:500,ix:6,iz:2"},)"
                    R"({"id":1001,"x":3,"z":4,"state":""}]})");
    auto back = KV::BrokenBuildings::Parse(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->brokenBuildings.size(), 2u);
    EXPECT_EQ(back->brokenBuildings[0].state, "props,hp:500,ix:6,iz:2");
    // Unreadable text may give no record or an empty one; either way no building comes from it.
    for (const char* bad : {"", "[1]", "{\"brokenBuildings\":", "{\"brokenBuildings\":[{\"id\":\"x\"}]}"}) {
        auto parsed = KV::BrokenBuildings::Parse(bad);
        EXPECT_TRUE(!parsed || parsed->brokenBuildings.empty()) << bad;
    }
}

} // namespace
