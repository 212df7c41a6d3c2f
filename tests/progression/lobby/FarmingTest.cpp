/*
 * Checks a farm that grows coins and unit cards over time, collects them in a barn and pays them
 * out on harvest. The fixture writes small recharge, unit, level-up and drop tables, and the tests
 * move a manual clock, so expected amounts follow from the seconds chosen. The usual path is
 * Fresh, Advance and Refresh, which fills HarvestBarn, then Submit, which credits records, level
 * entries and equipment and starts the farm again. The farm, the level system and the database are
 * process-wide singletons, so a test that plays a new run calls Restart and then Tables before it
 * reads the farm again.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "LobbyFixture.h"
#include "contracts/Services.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/drop/DropVODictionary.h"
#include "support/NullServices.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "platform/DesktopDeviceBridge.h"
#include "platform/DeviceNotifications.h"
#include "platform/SDK.h"
#include "progression/levels/EquipObj.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"
#include "progression/lobby/Farming.h"

using namespace KV;
using Item = Farming::HarvestItem;

namespace {

// Three open warriors at levels 1, 3 and 5, and units that never get farm cards: a
// hero, a unit without levels, one opened in a later world, a building.
constexpr const char* kUnits = R"({"ID": 1010, "FunctionType": 100}, {"ID": 1030, "FunctionType": 100},
    {"ID": 1050, "FunctionType": 100}, {"ID": 110, "FunctionType": 100, "Subclass": 4},
    {"ID": 1060, "FunctionType": 100}, {"ID": 1070, "FunctionType": 100}, {"ID": 2000, "FunctionType": 10})";
// Units 1010, 1030 and 1050 unlock at 1, the World of the farm offer. Unit 110 has the same unlock
// value, so only its Subclass 4 in kUnits sets it apart; 1060 differs by IfLevelUp, 1070 by
// unlocking at 3, and 2000 by its FunctionType. Row 8, of Type 1, gives 1010 a second entry, the
// one that takes evolution cards.
constexpr const char* kLevelUps = R"({"ID": 1, "Type": 0, "Value": 1010, "UnLockValue": 1},
    {"ID": 2, "Type": 0, "Value": 1030, "UnLockValue": 1}, {"ID": 3, "Type": 0, "Value": 1050, "UnLockValue": 1},
    {"ID": 4, "Type": 0, "Value": 110, "UnLockValue": 1}, {"ID": 5, "Type": 0, "Value": 1060, "IfLevelUp": 1},
    {"ID": 6, "Type": 0, "Value": 1070, "UnLockValue": 3}, {"ID": 7, "Type": 0, "Value": 2000},
    {"ID": 8, "Type": 1, "Value": 1010})";

class FarmingTest : public testing_support::LobbyTest {
protected:
    // The base SetUp has to run first: it creates the Config folder the tables are written into
    // and opens the store.
    void SetUp() override {
        LobbyTest::SetUp();
        Tables();
    }
    // `amount` is the farm offer's card step; `price` its coins and card steps per hour.
    void Tables(const std::string& amount = "[1, 2, 1, 2]", const std::string& price = "[100, 3]") {
        // With the default price, 100 coins an hour and 3 card steps an hour make one step every
        // 3600 / 3 = 1200 seconds.
        Table("Recharge.json", R"({"ID": 1, "RechargeID": 200, "Type": 200, "World": 1, "Price": )" + price +
                                   R"(, "Amount": )" + amount + "}");
        Table("Unit.json", kUnits);
        Table("LevelUp.json", kLevelUps);
        Table("Drop.json", R"({"ID": 1, "DropID": 50, "Detail": [{"GroupID": 7, "Probability": 1}]})");
        // Row order matters within a group, because barn items from special drops name a detail by
        // its position: in group 7 position 1 is row 71, in group 8 position 1 is row 81.
        Table("DropDetail.json", R"({"ID": 70, "GroupID": 7, "Probability": 1, "RewardType": 16},
            {"ID": 71, "GroupID": 7, "Probability": 1, "RewardType": 12, "RewardValue": 5},
            {"ID": 80, "GroupID": 8, "Probability": 1, "RewardType": 18, "RewardValue": 2, "RewardValue2": 4},
            {"ID": 81, "GroupID": 8, "Probability": 1, "RewardType": 17, "RewardValue": 1010, "RewardValue2": 3})");
        // The files must be written before this call, which creates the table services and runs
        // two frames so their loads finish.
        LoadTables<RechargeVODictionary, UnitVODictionary, LevelUpVODictionary, DropVODictionary>();
        // The farm pays its cards into the level system's entries.
        Singleton<LevelSystem>::Dock().Active();
        // The list names all seven units, including the four that must get no farm cards, so their
        // absence from the barn has to come from the tables and not from a missing level entry.
        testing_support::TestProgressionTables().levelUpList = [](std::int32_t) {
            std::vector<LevelEntryInfo> list;
            for (auto [unit, level] : std::vector<std::pair<int, int>>{
                     {1010, 1}, {1030, 3}, {1050, 5}, {110, 1}, {1060, 1}, {1070, 1}, {2000, 1}})
                list.push_back({unit, 0, 1, 0, false, true, level});
            return list;
        };
    }
    // A farm started now.
    Farming& Fresh() {
        // The farm is a singleton and a test may call this several times, so the time point, both
        // counters and the barn are reset together. A counter left over from an earlier case would
        // make the farm believe part of the new yield was already given.
        Farming& farm = Singleton<Farming>::Dock();
        farm.FarmHarvestTimePoint = Now();
        farm.CertainCoinGetCount = farm.CertainCardGetCount = 0;
        farm.HarvestBarn.clear();
        return farm;
    }
    // Adds up the items of type 2, whose Id is a unit and whose Value is its number of cards.
    // Other kinds of item are left out.
    static std::int32_t Cards(const Farming& farm) {
        std::int32_t cards = 0;
        for (const Item& item : farm.HarvestBarn)
            if (item.Type == 2) cards += item.Value;
        return cards;
    }
    // Coins sit in an item of type 1 whose Id is the record type. The first match is returned, and
    // a barn without coins answers 0.
    static std::int32_t Coins(const Farming& farm) {
        for (const Item& item : farm.HarvestBarn)
            if (item.Type == 1 && item.Id == static_cast<int>(RecordType::Coin)) return item.Value;
        return 0;
    }

    // The cards of the level system's entries of one entry type, by unit.
    static std::map<int, int> EntryCards(std::int32_t type) {
        // Entries are keyed with the entry type as the second part: type 0 holds ordinary unit
        // cards, type 1 evolution cards.
        std::map<int, int> cards;
        for (const auto& [key, entry] : Singleton<LevelSystem>::Dock().Entries())
            if (key.second == type) cards[entry.UnitId] = entry.Card;
        return cards;
    }
    static int Sum(const std::map<int, int>& cards) {
        int sum = 0;
        for (const auto& [unit, n] : cards) sum += n;
        return sum;
    }
    // The equipment items as (equipment id, quality, level).
    static std::vector<std::array<int, 3>> Weapons() {
        std::vector<std::array<int, 3>> items;
        for (const EquipSystem::Item& item : Singleton<EquipSystem>::Dock().AllWeapons())
            items.push_back({item->EquipID, item->Quality, item->Level});
        return items;
    }
};

} // namespace

TEST_F(FarmingTest, AccruesCoinsByTheMinuteAndCardsByTheStepForSixHours) {
    // Expected yields count whole minutes and whole steps: 2500 seconds are 41 minutes, 41 * 100 /
    // 60 = 68 coins, and 2500 / 1200 = 2 steps. Seven hours are cut to 21600 seconds, which gives
    // 600 coins and 18 steps.
    struct Case {
        std::int64_t passed;
        bool firstStep, farming;
        float process;
        std::int32_t coins, cardSteps;
    };
    for (const Case& c : {Case{3600, false, true, 1.f / 6, 100, 3}, Case{7 * 3600, false, false, 1.f, 600, 18},
                          Case{90, true, true, 90.f / 21600, 1, 0}, Case{2500, true, true, 2500.f / 21600, 68, 2},
                          Case{59, true, true, 59.f / 21600, 0, 0}}) {
        SCOPED_TRACE(c.passed);
        Farming& farm = Fresh();
        EXPECT_EQ(farm.SingleHarvestCardTimeInterval(), 1200);
        Advance(c.passed);
        EXPECT_EQ(farm.isInFarmingFirstStep(), c.firstStep);
        EXPECT_EQ(farm.isInFarming(), c.farming);
        EXPECT_FLOAT_EQ(farm.TimeProcess(), c.process);
        EXPECT_EQ(farm.TimeFromLastHarvest(), std::min<std::int64_t>(c.passed, 21600));
        farm.Refresh();
        EXPECT_EQ(Coins(farm), c.coins);
        EXPECT_EQ(farm.CertainCardGetCount, c.cardSteps);
        // Each step gives one unit one card, topped up to two.
        EXPECT_EQ(Cards(farm), 2 * c.cardSteps);
        // Refresh has just taken in everything due at this second, so nothing may be pending
        // before the clock moves.
        EXPECT_FALSE(farm.NeedRefresh());
        Advance(3600);
        if (c.passed >= 21600) {
            farm.Refresh();
            EXPECT_EQ(Coins(farm), c.coins);  // nothing more past the cap
        }
    }
}

TEST_F(FarmingTest, ASecondRefreshWithNothingDueWritesNothing) {
    Farming& farm = Fresh();
    // 2520 seconds are exactly 42 minutes and two card steps, the second of which ended at 2400.
    Advance(2520);
    CountWrites("Farming", "Type");
    farm.Refresh();
    // Writes are queued, so the database is flushed before the written rows are read. Reading them
    // also empties the list, which lets the later check see only what the second Refresh wrote.
    Singleton<DataBase>::Dock().Flush();
    EXPECT_FALSE(WrittenRows().empty());
    Advance(30);  // still in the same minute and card step
    EXPECT_FALSE(farm.NeedRefresh());
    const auto barn = farm.HarvestBarn;
    farm.Refresh();
    Singleton<DataBase>::Dock().Flush();
    EXPECT_TRUE(WrittenRows().empty());
    EXPECT_EQ(farm.HarvestBarn, barn);
}

TEST_F(FarmingTest, CardsGoToOpenWarriorsByTheirWeights) {
    Farming& farm = Fresh();
    // A fixed seed makes the draws repeatable, so the comparisons between units below cannot vary
    // from run to run.
    RandomHelper::Seed(7);
    Advance(21600);
    std::map<int, int> perUnit;
    for (int round = 0; round < 40; ++round) {
        // Each round pretends the last harvest was six hours ago, the full span, and therefore
        // gives 18 steps without moving the clock.
        farm.FarmHarvestTimePoint = Now() - 21600;
        farm.CertainCardGetCount = farm.CertainCoinGetCount = 0;
        farm.HarvestBarn.clear();
        farm.Refresh();
        for (const Item& item : farm.HarvestBarn)
            if (item.Type == 2) perUnit[item.Id] += item.Value;
    }
    // Only the three open warriors; the least advanced most often (weights 700, 500, 300).
    ASSERT_EQ(perUnit.size(), 3u);
    EXPECT_GT(perUnit[1010], perUnit[1030]);
    EXPECT_GT(perUnit[1030], perUnit[1050]);
    // 40 rounds of 18 steps with two cards each are 1440 cards; by weight about 672, 480 and 288
    // of them go to the three units.
    EXPECT_EQ(perUnit[1010] + perUnit[1030] + perUnit[1050], 40 * 18 * 2);
}

TEST_F(FarmingTest, SpecialDropsLandInTheBarnByGroupAndPosition) {
    // The last pair of the amount adds the special drop: drop 50, rolled twice per step. Advancing
    // 1200 seconds makes exactly one step.
    Tables("[1, 1, 1, 1, 50, 2]");
    Farming& farm = Fresh();
    RandomHelper::Seed(3);
    Advance(1200);
    farm.Refresh();
    // Two rolls of drop 50 (group 7): the fragment detail (position 1) counts, the other type does not.
    std::int32_t fragments = 0;
    for (const Item& item : farm.HarvestBarn) {
        if (item.Type < 0) {
            // The type is the negated group and the Id the position in it. The value counts hits,
            // not fragments, so two rolls add at most 2 although the detail is worth 5.
            EXPECT_EQ(item, (Item{-7, 1, item.Value}));
            fragments += item.Value;
        }
    }
    EXPECT_LE(fragments, 2);
}

TEST_F(FarmingTest, HarvestPaysEverythingAndRestarts) {
    Farming& farm = Fresh();
    Advance(3600);
    farm.Refresh();
    // Type 3 names a drop detail by its ID, while a negative type names a group and a position.
    // Detail 80 pays equipment 2 at quality 4, detail 71 pays 5 fragments a piece, and group 8
    // position 1 is detail 81, worth 3 evolution cards for unit 1010.
    farm.HarvestBarn.push_back({3, 80, 3});   // equipment: three items, not one
    farm.HarvestBarn.push_back({-8, 1, 2});   // evolution cards 2 x 3
    farm.HarvestBarn.push_back({3, 71, 4});   // fragments 4 x 5
    const std::int32_t cards = Cards(farm);
    farm.Save();
    // Balances are taken before Submit so that the checks compare what the harvest added, not what
    // the entries already held.
    const std::int32_t coinsBefore = RecordCentre::CheckRecord(RecordType::Coin);
    const int unitCardsBefore = Sum(EntryCards(0));
    const int evolutionCardsBefore = EntryCards(1)[1010];

    // Ten seconds stay inside the same minute, so the coins remain 100, yet they move the clock so
    // that the new time point can be told from the last refresh.
    Advance(10);
    farm.Submit();
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), coinsBefore + 100);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::EquipFrag0), 20);
    EXPECT_EQ(Sum(EntryCards(0)) - unitCardsBefore, cards);
    EXPECT_EQ(EntryCards(1)[1010] - evolutionCardsBefore, 6);
    // Three items of equipment 2 at quality 4, each a fresh level-1 item.
    EXPECT_EQ(Weapons(), (std::vector<std::array<int, 3>>(3, {2, 4, 1})));
    EXPECT_TRUE(farm.HarvestBarn.empty());
    EXPECT_EQ(farm.FarmHarvestTimePoint, Now());
    EXPECT_EQ(farm.CertainCoinGetCount, 0);
    EXPECT_EQ(Model::SaveObject().FarmHarvestTime, std::to_string(Now()));
    Singleton<DataBase>::Dock().Flush();
    EXPECT_TRUE(Singleton<DataBase>::Dock().SelectFullTableData("Farming").empty());
}

TEST_F(FarmingTest, AHarvestStoppedBeforeItsEffectEndsKeepsTheCoins) {
    Farming& farm = Fresh();
    Advance(1800);
    farm.Refresh();
    ASSERT_EQ(Coins(farm), 50);
    // The harvest is credited before the page can show it; the process stops before
    // any effect arrives.
    const Farming::Harvest paid = farm.Submit();
    // The returned harvest lists pairs of record type and amount; 2 is the coin record and 50 is
    // half an hour at 100 an hour.
    EXPECT_EQ(paid.records, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 50}}));
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), 50);
    Restart();
    // Restart drops the services along with the loaded tables, so they are loaded again before the
    // farm is used.
    Tables();
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), 50);
    Farming& again = Singleton<Farming>::Dock();
    EXPECT_TRUE(again.HarvestBarn.empty());
    EXPECT_EQ(again.FarmHarvestTimePoint, Now());
}

TEST_F(FarmingTest, CardsOfAUnitWithoutALevelEntryStayInTheBarn) {
    Farming& farm = Fresh();
    Advance(1200);
    farm.Refresh();
    const std::int32_t cards = Cards(farm);
    ASSERT_GT(cards, 0);
    const int before = Sum(EntryCards(0));
    farm.HarvestBarn.push_back({2, 4040, 3});  // unit 4040 has no level entry
    farm.Submit();
    // 1200 seconds are 20 minutes, and 20 * 100 / 60 rounds down to 33 coins. They are paid even
    // though one item cannot be delivered.
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), 33);
    EXPECT_EQ(Sum(EntryCards(0)) - before, cards);
    ASSERT_EQ(farm.HarvestBarn.size(), 1u);
    EXPECT_EQ(farm.HarvestBarn[0], (Item{2, 4040, 3}));
    Restart();
    Tables();
    // The undelivered item must also have been stored, otherwise the cards would be lost with the
    // process.
    EXPECT_EQ(Singleton<Farming>::Dock().HarvestBarn.size(), 1u);
}

TEST_F(FarmingTest, TheBarnAndTheTimePointSurviveARestart) {
    Farming& farm = Fresh();
    Advance(2500);
    farm.Refresh();
    const auto barn = farm.HarvestBarn;
    Restart();
    Tables();
    Farming& again = Singleton<Farming>::Dock();
    EXPECT_EQ(again.HarvestBarn, barn);
    EXPECT_EQ(again.FarmHarvestTimePoint, kStart);
    EXPECT_EQ(again.CertainCardGetCount, 2);
    // The clock keeps its time across the restart and the counters are restored, so the same
    // minutes and steps are not granted twice.
    EXPECT_FALSE(again.NeedRefresh());
}

TEST_F(FarmingTest, AHarvestTimeFarInThePastIsAFullFarm) {
    // INT64_MIN cannot simply be subtracted from the current time, as the difference does not fit
    // into 64 bits. The last value lies exactly on the cap, where farming already counts as over.
    for (std::int64_t point : {INT64_MIN, std::int64_t{-9'000'000'000'000'000'000}, Now() - Farming::MaxFarmingTime}) {
        SCOPED_TRACE(point);
        Farming& farm = Fresh();
        farm.FarmHarvestTimePoint = point;
        EXPECT_EQ(farm.TimeFromLastHarvest(), Farming::MaxFarmingTime);
        EXPECT_FALSE(farm.isInFarming());
    }
    Farming& farm = Fresh();
    farm.FarmHarvestTimePoint = Now() - 100;
    EXPECT_EQ(farm.TimeFromLastHarvest(), 100);
}

TEST_F(FarmingTest, WithoutAFarmOfferNothingAccrues) {
    Table("Recharge.json", R"({"ID": 1, "RechargeID": 5, "Type": 3, "World": 1})");
    // SetUp has loaded a table with the farm offer, so the service is initialised again from the
    // new file and given two frames to load it.
    Singleton<RechargeVODictionary>::Dock().Init("/Recharge.json");
    Frames(2);
    Farming& farm = Fresh();
    Advance(7200);
    farm.Refresh();
    EXPECT_TRUE(farm.HarvestBarn.empty());
}

TEST_F(FarmingTest, TheReminderIsADeviceNotificationWithANonNegativeDelay) {
    Services::Install<ILocalNotifications>(std::make_unique<DeviceNotifications>());
    Farming& farm = Fresh();
    DesktopDeviceBridge& device = *Singleton<SDK>::Dock().DesktopBridge();
    Advance(600);
    farm.LocalNotification();
    ASSERT_EQ(device.Notifications().size(), 1u);
    const LocalNotification set = device.Notifications().begin()->second;
    EXPECT_EQ(set.id, farm.NotificationId());
    // The reminder is due an hour after the harvest: 3600 - 600 = 3000 seconds from now.
    EXPECT_EQ(set.delay, 3000);
    farm.CancelNotification();
    EXPECT_TRUE(device.Notifications().empty());
    EXPECT_EQ(farm.NotificationId(), 0);

    // Now 5600 seconds have passed, so the hour is over and the delay is held at 0 instead of
    // becoming -2000.
    Advance(5000);
    farm.LocalNotification();
    EXPECT_EQ(device.Notifications().begin()->second.delay, 0);
}

// A harvest made while the device clock ran two days ahead: once the clock is back
// the farm does not stand still until that date, it grows again from now.
TEST_F(FarmingTest, AHarvestMadeWhileTheClockRanAheadGrowsAgainOnceTheClockIsBack) {
    Farming& farm = Fresh();
    const std::int64_t real = Now();
    Advance(2 * 86400);
    farm.Refresh();
    farm.Submit();
    ASSERT_EQ(farm.FarmHarvestTimePoint, real + 2 * 86400);

    Advance(-2 * 86400);
    farm.Refresh();
    // Refresh finds a time point in the future and pulls it back to the present. Without that the
    // elapsed time would stay negative for two days.
    EXPECT_EQ(farm.FarmHarvestTimePoint, real);
    EXPECT_EQ(Model::SaveObject().FarmHarvestTime, std::to_string(real));
    Advance(3600);
    EXPECT_EQ(farm.TimeFromLastHarvest(), 3600);
    farm.Refresh();
    EXPECT_EQ(Coins(farm), 100);
    EXPECT_EQ(farm.CertainCardGetCount, 3);
}
