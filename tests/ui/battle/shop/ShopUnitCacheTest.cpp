/*
 * Checks the text that stores the shop's bench, from plain strings up to the save object. The
 * first tests pass text and place lists through Read and Write with no fixture. The fixture tests
 * then drive a cache object in the order Reload, push, Save, and compare the save object's
 * TroopDeployControllerCache with the expected text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/core/Log.h"
#include "support/FrameworkTest.h"
#include "support/battle/FixtureTables.h"
#include "ui/battle/shop/ShopUnitCache.h"

using namespace KV;

namespace {

using Place = ShopUnitCache::Place;
using Entry = ShopUnitCache::Entry;

// Each "|" opens one place, so "CT" + Bars(14) is a bench of 14 empty places.
std::string Bars(int count) { return std::string(static_cast<std::size_t>(count), '|'); }

TEST(ShopUnitCacheText, ReadsEveryPlaceAndWritesTheSameTextBack) {
    struct Case {
        std::string text;
        std::vector<Place> places;
    };
    // Four bars in the first text make four places, and the second and fourth have nothing after
    // their bar, so they read as nullopt. An id with an empty value, as in "1010:", is still an
    // entry.
    const std::vector<Case> cases = {
        {"CT|1010:0||-20:0|", {Entry{1010, "0"}, std::nullopt, Entry{-20, "0"}, std::nullopt}},
        {"CT" + Bars(14), std::vector<Place>(14)},
        // A unit's save text keeps every ":" after the key's.
        {"CT|2001:props,3005,hp:40|1010:2,3005^SP,4001", {Entry{2001, "props,3005,hp:40"}, Entry{1010, "2,3005^SP,4001"}}},
        {"CT|1010:", {Entry{1010, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShopUnitCache::Read(c.text), c.places);
        EXPECT_EQ(ShopUnitCache::Write(c.places), c.text);
    }
    // Without a "|" there is no place at all.
    for (const char* text : {"", "CT"}) EXPECT_TRUE(ShopUnitCache::Read(text).empty()) << text;
}

TEST(ShopUnitCacheText, AValueWithABarOrAPercentSurvivesTheRoundTrip) {
    // The percent sign must be escaped as well as the bar. Otherwise the literal "%7C" in the last
    // value would read back as "|".
    const std::vector<Place> places = {Entry{1010, "a|b"}, std::nullopt, Entry{-3, "50%|%7C"}};
    const std::string text = ShopUnitCache::Write(places);
    EXPECT_EQ(text, "CT|1010:a%7Cb||-3:50%25%7C%257C");
    EXPECT_EQ(ShopUnitCache::Read(text), places);
    EXPECT_EQ(ShopUnitCache::Write(ShopUnitCache::Read(text)), text);
}

TEST(ShopUnitCacheText, APlaceThatDoesNotReadIsLoggedAndLeftEmpty) {
    engine::log::SetLevel(spdlog::level::warn);
    engine::log::Capture log;
    // Only 1010:0 has both a numeric key and a ":". The other four are refused, which gives the
    // four log hits, yet they keep their places, so 1010 stays at index 1.
    const std::vector<Place> places = ShopUnitCache::Read("CT|abc|1010:0|x5:1|:3|7");
    EXPECT_EQ(places, (std::vector<Place>{std::nullopt, Entry{1010, "0"}, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(log.Count("CT"), 4);
    EXPECT_EQ(ShopUnitCache::Write(places), "CT||1010:0|||");
}

class ShopUnitCacheTest : public testing_support::FrameworkTest {};

TEST_F(ShopUnitCacheTest, PushesFillTheFirstFreePlaceAndSaveIntoTheSaveObject) {
    SaveObject& save = Model::SaveObject();
    save.TroopDeployControllerCache = "CT" + Bars(14);
    ShopUnitCache cache;
    cache.Reload();
    ASSERT_TRUE(cache.HasFreePlace());
    ASSERT_TRUE(cache.PushTroop(1030));
    cache.Save();
    EXPECT_EQ(save.TroopDeployControllerCache, "CT|1030:0" + Bars(13));
    // A component is stored under its negated id, 20 as -20, which keeps it apart from troops in
    // the same text.
    ASSERT_TRUE(cache.PushComponent(20));
    cache.Save();
    EXPECT_EQ(save.TroopDeployControllerCache, "CT|1030:0|-20:0" + Bars(12));

    // A full bench and a bench without places take nothing.
    for (const std::string& text : {std::string("CT|1010:0|-2:0"), std::string()}) {
        // The first text has two places, both taken; the empty one has no bar and so no place.
        save.TroopDeployControllerCache = text;
        cache.Reload();
        EXPECT_FALSE(cache.HasFreePlace());
        EXPECT_FALSE(cache.PushTroop(1030));
        EXPECT_FALSE(cache.PushComponent(20));
    }
    // A cleared cache writes nothing until it is loaded again.
    cache.Clear();
    // Set after Clear, so that a write from the cleared cache would replace this text and show.
    save.TroopDeployControllerCache = "CT|";
    cache.Save();
    EXPECT_EQ(save.TroopDeployControllerCache, "CT|");
}

// A bought tower or wall is saved as a new building (no components), which the
// building's own reader takes as it is; a troop keeps its star level.
TEST_F(ShopUnitCacheTest, ABoughtBuildingIsSavedAsANewBuildingAndATroopWithItsStarLevel) {
    // The unit's function decides the value after the colon: empty for the tower and the wall, "0"
    // for the warrior.
    KV::doubles::FixtureTables::Unit(3040, KV::UnitVO::FunctionTower);
    KV::doubles::FixtureTables::Unit(1, KV::UnitVO::FunctionWall);
    KV::doubles::FixtureTables::Unit(1030, KV::UnitVO::FunctionWarrior);
    SaveObject& save = Model::SaveObject();
    save.TroopDeployControllerCache = "CT" + Bars(14);
    ShopUnitCache cache;
    cache.Reload();
    for (std::int32_t id : {3040, 1, 1030}) ASSERT_TRUE(cache.PushTroop(id)) << id;
    cache.Save();
    EXPECT_EQ(save.TroopDeployControllerCache, "CT|3040:|1:|1030:0" + Bars(11));
}

} // namespace
