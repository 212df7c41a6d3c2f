/*
 * Checks which recharge offers apply at a world and how the daily sells are rolled, saved, bought
 * and refreshed. SetUp puts a manual clock in place, links a save object and waits for the
 * database to open; Load then writes the offers, and LoadDrops the drops they roll.
 * RestructureDailySells keeps the state text of the save when it is legal and of the current day,
 * and otherwise rolls new offers and writes them back. The tests steer that choice through
 * save.DailySellState and the clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/helpers/RandomHelper.h"
#include "core/helpers/TimeHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "data/store/SaveObject.h"
#include "data/tables/TablesFixture.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/model/Model.h"
#include "support/NullServices.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

using namespace KV;

namespace {

// Noon UTC of a day, in milliseconds.
constexpr std::int64_t kDay = 86400000;
// Noon leaves half a day on either side, so a state saved an hour ago is still of today, and 86400
// seconds later is the next day.
constexpr std::int64_t kNoon = 20000 * kDay + kDay / 2;

class RechargeTableTest : public testing_support::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        clock = std::make_shared<engine::ManualWallClock>(kNoon, 0);
        engine::WallClock::Set(clock);
        TimeHelper::ResetCache();
        Model::SaveObject(save);
        Model::LinkCurrentSave();
        bool open = false;
        DataBase::On([&open] { open = true; });
        // Gives the database at most ten frames to open; if it hasn't by then, the test stops
        // here.
        for (int i = 0; i < 10 && !open; ++i) Frames(1);
        ASSERT_TRUE(open);
    }
    void TearDown() override {
        TablesTest::TearDown();
        TimeHelper::ResetCache();
    }
    // A second call in one test writes the file but finds the dictionary already docked, so the
    // caller must then run Init to have the new records read.
    RechargeVODictionary& Load(const std::string& records) {
        Write("Recharge.json", "{\"Data\": [" + records + "]}");
        auto& table = Singleton<RechargeVODictionary>::Dock();
        Settle();
        EXPECT_TRUE(table.IsLoad());
        return table;
    }
    // The drop table with one drop per reward type used by the daily sells.
    void LoadDrops() {
        // Each drop has one detail of weight 1, so a roll has a certain result: drop 50 gives type
        // 12 with 5, 51 gives 3 cards of unit 1010, 52 gives type 18 with 2 and 4, and 53 gives
        // type 16.
        Write("Drop.json", R"({"Data": [{"ID": 1, "DropID": 50, "Detail": [{"GroupID": 1, "Probability": 1}]},
                                        {"ID": 2, "DropID": 51, "Detail": [{"GroupID": 2, "Probability": 1}]},
                                        {"ID": 3, "DropID": 52, "Detail": [{"GroupID": 3, "Probability": 1}]},
                                        {"ID": 4, "DropID": 53, "Detail": [{"GroupID": 4, "Probability": 1}]}]})");
        Write("DropDetail.json", R"({"Data": [
            {"ID": 1, "GroupID": 1, "Probability": 1, "RewardType": 12, "RewardValue": 5},
            {"ID": 2, "GroupID": 2, "Probability": 1, "RewardType": 17, "RewardValue": 1010, "RewardValue2": 3},
            {"ID": 3, "GroupID": 3, "Probability": 1, "RewardType": 18, "RewardValue": 2, "RewardValue2": 4},
            {"ID": 4, "GroupID": 4, "Probability": 1, "RewardType": 16, "RewardValue": 1}]})");
        Singleton<DropVODictionary>::Dock();
        Settle();
    }

    std::shared_ptr<engine::ManualWallClock> clock;
    SaveObject save{Define::TableName::SaveTable};
};

TEST_F(RechargeTableTest, OffersThatApplyAtAWorld) {
    auto& table = Load(R"(
        {"ID": 1, "RechargeID": 5, "Type": 3, "Order": 1, "World": 2, "Amount": [10, 50, 100]},
        {"ID": 2, "RechargeID": 5, "Type": 3, "Order": 1, "World": 1, "Amount": [1]},
        {"ID": 3, "RechargeID": 6, "Type": 3, "Order": 2, "World": 1},
        {"ID": 4, "RechargeID": 5, "Type": 3, "Order": 1, "World": 3},
        {"ID": 5, "RechargeID": 7, "Type": 300, "Order": 1, "World": 0, "Amount": [99]},
        {"ID": 6, "RechargeID": 7, "Type": 300, "Order": 1, "World": 1, "Amount": [20], "CostType": [3, 0, 2], "Price": [50]},
        {"ID": 7, "RechargeID": 8, "Type": 300, "Order": 2, "World": 2, "Amount": [60], "CostType": [3], "Price": [100]},
        {"ID": 8, "RechargeID": 9, "Type": 0, "Order": 1, "World": 1},
        {"ID": 9, "RechargeID": 10, "Type": 4, "Order": 1, "World": 1})");
    // The World must match exactly here, and -1 as the order accepts any order.
    EXPECT_EQ(table.GetRechargeVo(1, RechargeType::Coin, 1)->ID, 2);
    EXPECT_EQ(table.GetRechargeVo(2, RechargeType::Coin, -1)->ID, 1);
    EXPECT_EQ(table.GetRechargeVo(1, RechargeType::Farming, -1), nullptr);
    // By RechargeID the nearest world at or below the one asked for is taken: world 9 falls back
    // to record 4 of world 3, and world 0 finds nothing.
    EXPECT_EQ(table.GetRechargeVoByRechargeID(5, 2, 1)->ID, 1);
    EXPECT_EQ(table.GetRechargeVoByRechargeID(5, 9, -1)->ID, 4);
    EXPECT_EQ(table.GetRechargeVoByRechargeID(5, 0, -1), nullptr);
    EXPECT_EQ(table.GetNearestWorldRecharge(5, RechargeType::Strength, 1)->ID, 6);  // World 0 never counts

    // The first record of an order is held whatever its world.
    RechargeVODictionary::Records mall;
    table.GetAllWorldMallByType(mall, 1, RechargeType::Coin, -1);
    ASSERT_EQ(mall.size(), 2u);
    EXPECT_EQ(mall[0]->ID, 1);
    EXPECT_EQ(mall[1]->ID, 3);
    mall.clear();
    // At world 3 the record held for order 1 gives way to record 4, whose World is 3.
    table.GetAllWorldMallByType(mall, 3, RechargeType::Coin, 1);
    ASSERT_EQ(mall.size(), 1u);
    EXPECT_EQ(mall[0]->ID, 4);
    EXPECT_EQ(table.GetAllLobbyMallConfigs(1).size(), 4u);  // card, then coins 1 and 2, then diamond
    EXPECT_EQ(table.GetAllLobbyMallConfigs(1)[0]->ID, 8);

    EXPECT_EQ(table.GetWorldStrength(1, 1), 20);
    // The count is the third CostType entry, which is 2 in record 6.
    EXPECT_EQ(table.GetWorldStrengthADCount(1, 1), 2);
    EXPECT_EQ(table.GetWorldStrengthADCount(2, 2), 0);  // fewer than three cost entries
    EXPECT_FLOAT_EQ(table.GetWorldStrengthCost(2, -1), 100.f);
    EXPECT_EQ(table.GetWorldStrength(1, 2), 0);

    // Fly particles over the amounts 10, 50, 100 of the nearest coin offer of the save's world.
    save.MaxMap = 2;
    // With MaxMap at 2 the offer is record 1 and not record 2, whose only amount is 1. Numbers
    // outside the list are covered too: 5 lies below its first amount and 500 above its last. No
    // diamond offer has order 2, so that gives 0.
    EXPECT_EQ(table.GetRechargeFLyNum(60, RechargeType::Coin, 1), 4);
    EXPECT_EQ(table.GetRechargeFLyNum(5, RechargeType::Coin, 1), 1);
    EXPECT_EQ(table.GetRechargeFLyNum(500, RechargeType::Coin, 1), 100);
    EXPECT_EQ(table.GetRechargeFLyNum(5, RechargeType::Diamond, 2), 0);
}

TEST_F(RechargeTableTest, CardOfferWeights) {
    struct Case {
        int level, lowest, highest, weight;
    };
    // Weights fall in even steps down to 300 at the highest level. The step is 400 / (highest -
    // lowest) in whole numbers: in 1..4 it is 133, so level 1 gets 300 + 3 * 133 = 699 and level 2
    // gets 300 + 2 * 133 = 566. A single level leaves nothing to divide by and gets 1.
    for (const Case& c : {Case{1, 1, 5, 700}, Case{3, 1, 5, 500}, Case{5, 1, 5, 300}, Case{1, 1, 4, 699},
                          Case{2, 1, 4, 566}, Case{4, 1, 4, 300}, Case{3, 3, 3, 1}})
        EXPECT_EQ(RechargeVODictionary::CardWeight(c.level, c.lowest, c.highest), c.weight)
            << c.level << " in " << c.lowest << ".." << c.highest;
}

TEST_F(RechargeTableTest, DailySellGroupsKeepTheRecordsOfTheirHighestWorlds) {
    LoadDrops();
    auto& table = Load(R"(
        {"ID": 1, "RechargeID": 501, "Type": 5, "World": 1, "Amount": [0, 0, 0, 0, 50, 1]},
        {"ID": 2, "RechargeID": 501, "Type": 5, "World": 2, "Amount": [0, 0, 0, 0, 50, 1]},
        {"ID": 3, "RechargeID": 501, "Type": 5, "World": 3, "Amount": [0, 0, 0, 0, 50, 1]},
        {"ID": 4, "RechargeID": 502, "Type": 5, "World": 1, "Amount": [0, 0, 0, 0, 50, 1]},
        {"ID": 5, "RechargeID": 502, "Type": 5, "World": 1, "Amount": [0, 0, 0, 0, 50, 1]},
        {"ID": 6, "RechargeID": 502, "Type": 5, "World": 2, "Amount": [0, 0, 0, 0, 50, 1]})");
    // Collects the records offered over 30 seeds. RechargeID 501 gives record 3 of world 3 and
    // nothing lower, while 502 gives records 5 and 6 but not 4.
    std::set<std::int32_t> picked;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        RandomHelper::Seed(seed);
        // Without this, the state written in the pass before would be read back as today's, and
        // nothing would be rolled.
        save.DailySellState.clear();
        table.RestructureDailySells();
        ASSERT_EQ(table.DailySells->size(), 2u);
        for (const DailySellOffer& offer : *table.DailySells) picked.insert(offer.RecordID);
    }
    EXPECT_EQ(picked, (std::set<std::int32_t>{3, 5, 6}));
}

TEST_F(RechargeTableTest, DropOffersSumWhatTheirRollsGive) {
    LoadDrops();
    auto& table = Load(R"(
        {"ID": 1, "RechargeID": 1, "Type": 5, "Order": 1, "World": 1, "Amount": [0, 0, 0, 0, 50, 2]},
        {"ID": 2, "RechargeID": 2, "Type": 5, "Order": 2, "World": 1, "Amount": [0, 0, 0, 0, 50, 1, 51, 2]},
        {"ID": 3, "RechargeID": 3, "Type": 5, "Order": 1, "World": 1, "Amount": [0, 0, 0, 0, 52, 2]},
        {"ID": 4, "RechargeID": 4, "Type": 5, "Order": 1, "World": 1, "Amount": [0, 0, 0, 0, 53, 1]},
        {"ID": 5, "RechargeID": 5, "Type": 5, "Order": 1, "World": 1, "Amount": [0, 0, 0, 0, 50, 0]})");
    table.RestructureDailySells();
    ASSERT_TRUE(table.DailySells);
    auto offer = [&](int id) { return table.GetDailySell(id); };
    ASSERT_NE(offer(1), nullptr);
    EXPECT_EQ(offer(1)->Key, 12);
    EXPECT_EQ(offer(1)->Values, std::vector<int>{10});
    EXPECT_EQ(offer(2)->Key, 17);  // 5 fragments of type 12, then 3 + 3 cards of unit 1010
    // The sum runs over both drops, 5 + 3 + 3 = 11, and the unit follows it.
    EXPECT_EQ(offer(2)->Values, (std::vector<int>{11, 1010}));
    EXPECT_EQ(offer(3)->Key, 18);
    // Two rolls don't double the 4, unlike the amounts of type 12 above.
    EXPECT_EQ(offer(3)->Values, (std::vector<int>{2, 2, 4}));
    EXPECT_EQ(offer(4)->Key, 16);
    EXPECT_EQ(offer(4)->Values, std::vector<int>{0});
    EXPECT_EQ(offer(5), nullptr);  // rolled nothing

    RechargeVODictionary::Records sells;
    // Order 1 covers records 1, 3, 4 and 5, but record 5 has no offer, so three are left; -1 adds
    // record 2 of order 2.
    table.GetAllExecutableWorldMallByType(sells, 1, RechargeType::DailySell, 1);
    EXPECT_EQ(sells.size(), 3u);
    sells.clear();
    table.GetAllExecutableWorldMallByType(sells, 1, RechargeType::DailySell, -1);
    EXPECT_EQ(sells.size(), 4u);

    // Saved: the time, then each offer.
    EXPECT_EQ(save.DailySellState, std::to_string(kNoon / 1000) + "|1:12:10|2:17:11:1010|3:18:2:2:4|4:16:0");
    // Each saved offer reads as record ID, key and values, so 2:17:11:1010 is record 2 with key 17
    // and values 11 and 1010. The time is saved in seconds, while the clock was set in
    // milliseconds.
    EXPECT_EQ(table.LastDailySellTime(), kNoon / 1000);
}

TEST_F(RechargeTableTest, BoughtOffersStayBoughtForTheDayEvenWithAnAmountOfZero) {
    LoadDrops();
    auto& table = Load(R"(
        {"ID": 1, "RechargeID": 1, "Type": 5, "Order": 1, "World": 1, "Amount": [0, 0, 0, 0, 50, 1]},
        {"ID": 4, "RechargeID": 4, "Type": 5, "Order": 1, "World": 1, "Amount": [0, 0, 0, 0, 53, 1]})");
    table.RestructureDailySells();
    // Key 16 is not an offer the state may hold: the saved state is refused next time.
    table.TickDailySells(*table.m_MapRechargeVO.Find(4));
    EXPECT_TRUE(table.GetDailySell(4)->Bought);
    // A minus before the value marks the offer as bought. It has to be kept in the text, since an
    // integer can't carry a sign on 0.
    EXPECT_EQ(save.DailySellState, std::to_string(kNoon / 1000) + "|1:12:5|4:16:-0");

    // A legal state of today comes back as it was, marks included.
    save.DailySellState = std::to_string(kNoon / 1000 - 3600) + "|1:12:0|4:19:-7";
    table.RestructureDailySells();
    ASSERT_EQ(table.DailySells->size(), 2u);
    EXPECT_FALSE(table.GetDailySell(1)->Bought);
    table.TickDailySells(*table.m_MapRechargeVO.Find(1));
    table.TickDailySells(*table.m_MapRechargeVO.Find(4));
    // Buying record 1 marks it, and buying record 4 again leaves its -7 alone. The saved time
    // stays an hour before noon, since nothing was rolled.
    EXPECT_EQ(save.DailySellState, std::to_string(kNoon / 1000 - 3600) + "|1:12:-0|4:19:-7");
    table.RestructureDailySells();
    EXPECT_TRUE(table.GetDailySell(1)->Bought);  // a bought zero reads back bought
    EXPECT_EQ(table.GetDailySell(1)->Values, std::vector<int>{0});
    EXPECT_TRUE(table.GetDailySell(4)->Bought);
    // The value keeps its sign when read back, so a bought offer can show -7 here beside its
    // Bought flag.
    EXPECT_EQ(table.GetDailySell(4)->Values, std::vector<int>{-7});

    // Another day: rolled anew, the marks gone.
    clock->AdvanceSeconds(86400);
    table.RestructureDailySells();
    EXPECT_FALSE(table.GetDailySell(1)->Bought);
    EXPECT_EQ(table.LastDailySellTime(), kNoon / 1000 + 86400);

    // Saved offers that are not legal are logged and rolled anew.
    for (const char* bad : {"|4:16:1", "|9:12:1", "|1:x:1", "|1"}) {
        SCOPED_TRACE(bad);
        // The time is of today, so the refusal comes from the offer: a key of 16, a record the
        // table lacks, a key that is no number, or missing fields.
        save.DailySellState = std::to_string(kNoon / 1000 + 86400) + bad;
        engine::log::Capture log;
        table.RestructureDailySells();
        EXPECT_TRUE(log.Contains("Data Not Legal ,Refresh DailySell"));
        EXPECT_EQ(table.GetDailySell(1)->Values, std::vector<int>{5});
        // rfind at position 0 tests how the text starts, so offers after the first aren't
        // compared.
        EXPECT_EQ(save.DailySellState.rfind(std::to_string(kNoon / 1000 + 86400) + "|1:12:5", 0), 0u);
    }
    // A saved time that is no time at all is refused before any date is made of it.
    for (const char* bad : {"99999999999999999|1:12:1", "-5|1:12:1", "x|1:12:1"}) {
        SCOPED_TRACE(bad);
        save.DailySellState = bad;
        engine::log::Capture log;
        table.RestructureDailySells();
        EXPECT_TRUE(log.Contains("is not a time"));
        // With the saved time refused, the new one comes from the clock, which was moved on by a
        // day above.
        EXPECT_EQ(table.LastDailySellTime(), kNoon / 1000 + 86400);
    }
}

TEST_F(RechargeTableTest, CardOffersDrawFromTheOpenUnitsOfTheLevelSystem) {
    Write("Unit.json", R"({"Data": [{"ID": 1010, "FunctionType": 100}, {"ID": 1030, "FunctionType": 100},
                                     {"ID": 1100, "FunctionType": 100}, {"ID": 110, "FunctionType": 100, "Subclass": 4},
                                     {"ID": 2000, "FunctionType": 10}]})");
    Write("LevelUp.json", R"({"Data": [{"ID": 1, "Type": 0, "Value": 2000, "IfLevelUp": 1}]})");
    Singleton<UnitVODictionary>::Dock();
    Singleton<LevelUpVODictionary>::Dock();
    Settle();
    // Supplies the unit levels for the card offers. Of the five entries only 1010 and 1030 can be
    // offered, with the last field, 2 and 4, as their levels.
    testing_support::TestProgressionTables().levelUpList = [](std::int32_t type) {
        EXPECT_EQ(type, 0);
        return std::vector<LevelEntryInfo>{
            {1010, 0, 1, 3, false, true, 2}, {1030, 0, 1, 0, false, true, 4},
            {1100, 0, 1, 0, true, false, 1},  // locked
            {110, 0, 1, 0, false, true, 1},   // a hero
            {2000, 0, 1, 0, false, true, 1},  // kept out of card offers
        };
    };
    // Amount asks for 2 units and 5 cards, starting from 1 card per unit and stopping at 3. The
    // two units hold 2 cards at first, and three more are shared out, which ends as 2 and 3 in
    // either order.
    auto& table = Load(R"({"ID": 7, "RechargeID": 502, "Type": 5, "World": 1, "Amount": [2, 5, 1, 3]})");
    std::set<std::int32_t> keys;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RandomHelper::Seed(seed);
        save.DailySellState.clear();
        table.RestructureDailySells();
        const DailySellOffer* offer = table.GetDailySell(7);
        ASSERT_NE(offer, nullptr);
        keys.insert(offer->Key);
        // Two units of one card each, topped up to five cards of at most three per unit.
        EXPECT_TRUE(offer->Values == std::vector<int>{2} || offer->Values == std::vector<int>{3});
    }
    // Over the seeds both candidates turn up as the key, and none of the three excluded units
    // does.
    EXPECT_EQ(keys, (std::set<std::int32_t>{1010, 1030}));

    // More units asked for than there are candidates: the draws stop at their limit.
    auto& more = Load(R"({"ID": 7, "RechargeID": 502, "Type": 5, "World": 1, "Amount": [3, 9, 1, 2]})");
    // table and more are the same dictionary, already loaded, so the rewritten file is read by
    // this call.
    more.Init("/Recharge.json");
    Settle();
    engine::log::Capture log;
    save.DailySellState.clear();
    more.RestructureDailySells();
    EXPECT_TRUE(log.Contains("Break"));
    // Levels 2 and 4: weights 700 and 300, summed in the second loop's line.
    EXPECT_TRUE(log.Contains("Break 1000"));
    ASSERT_NE(more.GetDailySell(7), nullptr);
    // Nine cards are wanted, but a unit stops at 2 and there are only two candidates, so the offer
    // holds 2.
    EXPECT_EQ(more.GetDailySell(7)->Values, std::vector<int>{2});
}

} // namespace
