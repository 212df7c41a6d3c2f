/*
 * Checks how the placement rules combine the unit records with saved additions, and how they count
 * down the placements a player has left. Analysis reads a kind's saved text on top of the records,
 * Push and Remove change the values in memory, and CodeAndSave writes back only what lies above
 * the record. The signal part works apart from that: it needs a line-up and a starting total, and
 * it reports changes to bound listeners.
 */
#include <limits>
#include <string>

#include "ManagerPartsTest.h"

namespace testing_support {
namespace {

using Kind = KV::PlacementRules::Kind;

class PlacementRulesTest : public ManagerPartsTest {
protected:
    void SetUp() override {
        ManagerPartsTest::SetUp();
        // Each field feeds one kind: CostNum gives Count, Cost gives Cost and CostTime gives
        // Times.
        KV::UnitVO& a = KV::doubles::FixtureTables::Unit(1010, 100);
        a.CostNum = 3;
        a.Cost = 5;
        a.CostTime = 2;
        KV::doubles::FixtureTables::Unit(2000, 100).Subclass = 4;
    }
    void ReadAll() {
        rules.Analysis(Kind::Times);
        rules.Analysis(Kind::Count);
        rules.Analysis(Kind::Cost);
    }
};

TEST_F(PlacementRulesTest, AFreshRunStartsFromTheRecordsAndSavesOnlyAdditions) {
    ReadAll();
    EXPECT_EQ(rules.Query(Kind::Count, 1010), 3);
    EXPECT_EQ(rules.Query(Kind::Cost, 1010), 5);
    EXPECT_EQ(rules.Get(Kind::Times).at(1010), 2);
    EXPECT_EQ(rules.Query(Kind::Count, 9999), 0);
    // Reading an empty save leaves the bare heading of each kind in the text, but asks for no
    // write.
    EXPECT_EQ(save.BuildingUnitsSetCountAdd, "BUC");
    EXPECT_EQ(save.BuildingUnitsSetCostAdd, "BUCS");
    EXPECT_EQ(save.BuildingUnitsSetTimesAdd, "BUT");
    EXPECT_EQ(saves, 0);

    rules.Push(Kind::Count, 1010, 2);
    rules.CodeAndSave(Kind::Count);
    // The value is now 3 + 2 = 5, and only the 2 above the record is saved.
    EXPECT_EQ(save.BuildingUnitsSetCountAdd, "BUC|1010:2");
    rules.Remove(Kind::Count, 1010, 9);  // not below 0, and below the record it is not saved
    EXPECT_EQ(rules.Query(Kind::Count, 1010), 0);
    rules.CodeAndSave(Kind::Count);
    EXPECT_EQ(save.BuildingUnitsSetCountAdd, "BUC");
    rules.Remove(Kind::Count, 9999, 1);
    // Taking from an unknown id must not create an entry for it.
    EXPECT_EQ(rules.Get(Kind::Count).count(9999), 0u);
}

TEST_F(PlacementRulesTest, SavedAdditionsAddToTheRecordsAndBrokenEntriesAreSkipped) {
    // Two entries can be read, 1010:2 and 555:4. The others fail by a key that is no number, a
    // missing value and one part too many.
    save.BuildingUnitsSetCountAdd = "BUC|1010:2|x:3|1030|1030:1:1|555:4";
    save.BuildingUnitsSetCostAdd = "BUCS|1010:1";
    ReadAll();
    EXPECT_EQ(rules.Query(Kind::Count, 1010), 5);
    EXPECT_EQ(rules.Query(Kind::Count, 1030), 0);
    EXPECT_EQ(rules.Query(Kind::Count, 555), 4);  // not in the table: the addition alone
    EXPECT_EQ(rules.Query(Kind::Cost, 1010), 6);
    rules.Reset(Kind::Count);
    EXPECT_TRUE(rules.Get(Kind::Count).empty());
    // A reset empties the text completely, heading included, unlike a fresh read.
    EXPECT_EQ(save.BuildingUnitsSetCountAdd, "");

    // Additions that add up past the int range stop at its top, and are saved back as
    // what they hold above the record.
    save.BuildingUnitsSetCostAdd = "BUCS|2000:2001010010|2000:2001010010";
    rules.Analysis(Kind::Cost);
    EXPECT_EQ(rules.Query(Kind::Cost, 2000), std::numeric_limits<std::int32_t>::max());
    rules.CodeAndSave(Kind::Cost);
    const std::int32_t record = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(2000).Cost;
    EXPECT_EQ(save.BuildingUnitsSetCostAdd,
              "BUCS|2000:" + std::to_string(std::numeric_limits<std::int32_t>::max() - record));
}

TEST_F(PlacementRulesTest, PermissionSignalsCountPlacementsDown) {
    KV::Troop troop(2000, {1010, 2000}, {}, {});
    bool heroOnField = false;
    rules.SetLineUp(&troop, troop.Hero, [&] { return heroOnField; });
    rules.ResetSignals(1);

    std::vector<std::pair<std::int32_t, std::int32_t>> heard;
    std::vector<std::int32_t> totals;
    KV::IBattleManager::SetTimesSignalAction perUnit(
        [&](std::int32_t id, std::int32_t value) { heard.emplace_back(id, value); });
    KV::IBattleManager::SumSetTimesSignalAction total([&](std::int32_t t) { totals.push_back(t); });
    // Binding reports the current values at once, which is why both units are heard before
    // anything has changed.
    rules.BindSetTimesSignalAction(perUnit);
    EXPECT_EQ(heard, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1010, 1}, {2000, 1}}));
    rules.BindSumSetTimesSignalAction(total);
    EXPECT_EQ(totals, std::vector<std::int32_t>{1});

    heard.clear();
    heroOnField = true;
    // Request and take together spend the single placement once: the total goes from 1 to 0 with
    // one report.
    EXPECT_TRUE(rules.RequestUnitSetPermission());
    EXPECT_TRUE(rules.GetUnitSetPermission());
    EXPECT_EQ(rules.Total(), 0);
    EXPECT_TRUE(rules.HaveUnitInOnField(1));
    EXPECT_EQ(heard, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1010, 0}, {2000, 0}}));
    heard.clear();
    // With nothing left the take is refused, and the listeners hear nothing.
    EXPECT_FALSE(rules.GetUnitSetPermission());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(totals, (std::vector<std::int32_t>{1, 0}));

    // Given back (a merge); a push below zero stops at zero.
    rules.PushUnitSetPermission(2);
    EXPECT_EQ(rules.Total(), 2);
    rules.PushUnitSetPermission(-5);
    EXPECT_EQ(rules.Total(), 0);
    EXPECT_EQ(totals, (std::vector<std::int32_t>{1, 0, 2, 0}));

    // Unbinding is given the same action objects that were bound, so they have to be kept by
    // whoever binds them.
    rules.DeBindSetTimesSignalAction(perUnit);
    rules.UnBindSumSetTimesSignalAction(total);
    heard.clear();
    rules.PushUnitSetPermission(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(totals.size(), 4u);
    // The silent push above left the total at 1, and binding again reports it as the fifth entry.
    rules.BindSumSetTimesSignalAction(total);
    rules.ResetSignals(3);  // drops the listeners
    rules.PushUnitSetPermission(1);
    // The reset dropped the listener without a report, so the count stays at 5 while the total
    // moves on to 3 + 1 = 4.
    EXPECT_EQ(totals.size(), 5u);
    EXPECT_EQ(rules.Total(), 4);
}

} // namespace
} // namespace testing_support
