// Placement in a challenge battle with its real model, manager and controller over the
// battle tables, the challenge world shaped as the shipped ones (six placements a
// battle; soldier limits 1010 x3, 1030 x3, 1100 x2) and the shipped troops' placement
// numbers: per-unit placement permissions and their signals, the texts of component
// withdrawals, and the automatic deployment of the run's first battle and of the next.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "contracts/IBattleController.h"
#include "core/define/Define.h"
#include "data/store/SaveObject.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "progression/levels/LevelSystem.h"
#include "tests/battle/challenge/ChallengeFieldTest.h"

namespace {

using Entries = KV::UnitSetPermissions::Entries;

class PlacementTest : public testing_support::ChallengeFieldTest {
protected:
    void SetUp() override {
        ChallengeFieldTest::SetUp();
        // Units, BattleQi and times of one placement, as the shipped unit table has them.
        Numbers(1010, 5, 3, 5);
        Numbers(1030, 5, 4, 5);
        Numbers(1100, 3, 5, 3);
        KV::Singleton<KV::LevelUpVODictionary>::Dock();
        clock.Step(2);
        KV::Singleton<KV::LevelSystem>::Dock().Active();
        Save().MaxMap = 3;
    }
    void WriteMoreTables() override {
        ChallengeFieldTest::WriteMoreTables();
        Write("Campaign.json", R"({"Data":[{"ID":1001,"DefaultStage":40,"HPLevel":[40,80,120],
            "MilitaryPermission":6,"SoldierMax":[1010,3,1030,3,1100,2]}]})");
        // 1010 and 1100 are unlocked, 1030 only from world 9.
        Write("LevelUp.json", R"({"Data":[
            {"ID":1,"Type":0,"Value":1010,"UnLockType":0,"UnLockValue":1},
            {"ID":2,"Type":0,"Value":1100,"UnLockType":0,"UnLockValue":1},
            {"ID":3,"Type":0,"Value":1030,"UnLockType":0,"UnLockValue":9}]})");
    }
    static void Numbers(std::int32_t id, std::int32_t count, std::int32_t cost, std::int32_t times) {
        KV::UnitVO& vo = KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[id];
        vo.CostNum = count;
        vo.Cost = cost;
        vo.CostTime = times;
    }
    static std::vector<std::int32_t> ListOf(const KV::IBattleManager::IdLists& lists, std::int32_t id) {
        auto it = lists.find(id);
        return it == lists.end() ? std::vector<std::int32_t>{} : it->second;
    }
    std::map<std::int32_t, std::int32_t> OnField(KV::ChallengeBattleManager& manager) {
        std::map<std::int32_t, std::int32_t> counts;
        for (const auto& [uid, unit] : manager.ActiveUnits())
            if (unit && unit->Side() == KV::Combater::Player && unit->VO().FunctionType == 100) ++counts[unit->VO().ID];
        return counts;
    }
    std::map<std::int32_t, std::int32_t> Benched() {
        std::map<std::int32_t, std::int32_t> counts;
        for (const auto& [place, entry] : *Battle().Controller()->DeployCachedDataDic())
            if (entry && entry->Key > 0) ++counts[entry->Key];
        return counts;
    }
};

TEST_F(PlacementTest, EachPlacementTakesOneOfItsUnitIdAndOneOfTheTotal) {
    // A later battle of the run whose saved positions hold no cell: nothing is placed again.
    Save().TroopDeployPositions = "PT|1100";
    KV::ChallengeBattleManager& manager = Deploy();
    KV::IBattleManager& contract = manager;
    // The controller's entry into deployment gave each id its soldier limit; the total
    // is the world's.
    const Entries limits{{1010, 3}, {1030, 3}, {1100, 2}};
    EXPECT_EQ(manager.unitsSetTimesSignals(), limits);
    EXPECT_EQ(manager.UnitAllPermittedSignal(), 6);
    EXPECT_FALSE(contract.HaveUnitInOnField());

    Entries heard;
    std::vector<std::int32_t> totals;
    contract.BindSetTimesSignalAction(KV::IBattleManager::SetTimesSignalAction(
        [&](std::int32_t id, std::int32_t left) { heard.emplace_back(id, left); }));
    contract.BindSumSetTimesSignalAction(
        KV::IBattleManager::SumSetTimesSignalAction([&](std::int32_t left) { totals.push_back(left); }));
    EXPECT_EQ(heard, limits) << "a listener bound late hears every entry in order";
    EXPECT_EQ(totals, std::vector<std::int32_t>{6});
    heard.clear();
    totals.clear();

    // The controller's placement asks first and takes one when it sets the troop.
    EXPECT_TRUE(contract.RequestUnitSetPermission(1100));
    EXPECT_TRUE(contract.GetUnitSetPermission(1100));
    EXPECT_TRUE(contract.GetUnitSetPermission(1100));
    // The world allows two placements of 1100: the third is refused and takes nothing.
    EXPECT_FALSE(contract.RequestUnitSetPermission(1100));
    EXPECT_FALSE(contract.GetUnitSetPermission(1100));
    EXPECT_EQ(heard, (Entries{{1100, 1}, {1100, 0}}));
    EXPECT_EQ(totals, (std::vector<std::int32_t>{5, 4}));
    EXPECT_EQ(contract.QueryUnitSetPermission(1100), 0);
    EXPECT_EQ(contract.QueryUnitSetPermission(1010), 3);
    EXPECT_TRUE(contract.HaveUnitInOnField());
    // Ids outside the line-up and the limits have no placements (the HUD asks for id 0).
    EXPECT_FALSE(contract.RequestUnitSetPermission(0));
    EXPECT_EQ(contract.QueryUnitSetPermission(0), 0);

    // The total runs out before the per-unit limits do: 1010 still has placements of its own.
    EXPECT_TRUE(contract.GetUnitSetPermission(1010));
    EXPECT_TRUE(contract.GetUnitSetPermission(1010));
    EXPECT_TRUE(contract.GetUnitSetPermission(1030));
    EXPECT_TRUE(contract.GetUnitSetPermission(1030));
    EXPECT_EQ(manager.UnitAllPermittedSignal(), 0);
    EXPECT_FALSE(contract.RequestUnitSetPermission(1010));
    EXPECT_FALSE(contract.GetUnitSetPermission(1010));
    EXPECT_EQ(contract.QueryUnitSetPermission(1010), 0);
    EXPECT_EQ(manager.unitsSetTimesSignals(), (Entries{{1010, 1}, {1030, 1}, {1100, 0}}));

    // A troop taken back to the bench returns one to its id and one to the total.
    heard.clear();
    totals.clear();
    contract.PushUnitSetPermission(1100, 1);
    EXPECT_EQ(heard, (Entries{{1100, 1}}));
    EXPECT_EQ(totals, std::vector<std::int32_t>{1});
    EXPECT_TRUE(contract.RequestUnitSetPermission(1100));

    // The next deployment starts the permissions again from the line-up and the limits.
    manager.Capitulate();
    clock.Step(2);
    DeployAgain(manager, 31);
    EXPECT_EQ(manager.unitsSetTimesSignals(), limits);
    EXPECT_EQ(manager.UnitAllPermittedSignal(), 6);
}

TEST_F(PlacementTest, AWithdrawnComponentLeavesNothingOfItsEffectsInTheTexts) {
    KV::ComponentObj cost, count, times, edits;
    cost.ID = count.ID = times.ID = 2;
    cost.SummonAttributeID = 1;
    count.SummonAttributeID = 2;
    times.SummonAttributeID = 3;
    cost.Value = count.Value = times.Value = 2.9f;
    edits.ID = 13;
    edits.EditID = 50;
    KV::doubles::FixtureTables::Component(71, {cost});
    KV::doubles::FixtureTables::Component(72, {count});
    KV::doubles::FixtureTables::Component(73, {times});
    KV::doubles::FixtureTables::Component(74, {edits});
    KV::doubles::FixtureTables::Component(75, {});
    KV::doubles::FixtureTables::EditRow(501, 50, 1010, 1100, 1, 1.f);
    KV::doubles::FixtureTables::EditRow(502, 50, 1010, 1060, 1, 1.f);

    struct Case {
        std::int32_t component;
        std::string KV::SaveObject::*text;
        std::string fitted;
        std::string withdrawn;
    };
    const Case cases[] = {
        {71, &KV::SaveObject::BuildingUnitsSetCostAdd, "BUCS|1010:2", "BUCS"},
        {72, &KV::SaveObject::BuildingUnitsSetCountAdd, "BUC|1010:2", "BUC"},
        {73, &KV::SaveObject::BuildingUnitsSetTimesAdd, "BUT|1010:2", "BUT"},
        {74, &KV::SaveObject::IDVOModifies, "BM|1010:501,502", "BM|1010:"},
    };
    KV::ChallengeBattleManager& manager = Deploy();
    KV::IBattleManager& contract = manager;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        contract.PushComponentToUnitPreSet(1010, c.component);
        EXPECT_EQ(Save().*c.text, c.fitted);
    }
    EXPECT_EQ(Save().BuildingComponentState, "BC|1010:71,72,73,74");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        contract.RemoveComponentFromUnit(1010, c.component);
        EXPECT_EQ(Save().*c.text, c.withdrawn);
    }
    EXPECT_EQ(Save().BuildingComponentState, "BC|1010:");
    // A replacement withdraws the old component and fits the new one after the others.
    contract.PushComponentToUnitPreSet(1010, 71);
    contract.ReplaceComponentFromUnit(1010, 71, 75);
    EXPECT_EQ(Save().BuildingUnitsSetCostAdd, "BUCS");
    EXPECT_EQ(Save().BuildingComponentState, "BC|1010:75");
    manager.SaveData();

    // The next manager of the run reads nothing of the withdrawn components back.
    LeaveAndReenter();
    KV::ChallengeBattleManager& next = StartBattle();
    EXPECT_EQ(next.QueryUnitSetCost(1010), 3);
    EXPECT_EQ(next.QueryUnitSetCount(1010), 5);
    EXPECT_EQ(next.unitsSetTimesLimit().at(1010), 5);
    EXPECT_TRUE(ListOf(next.idVOModifies(), 1010).empty());
    EXPECT_EQ(ListOf(next.unitsPreWeaponComponents(), 1010), std::vector<std::int32_t>{75});
}

// A component fitted in one battle of the run keeps its placement bonuses through a
// Leave: the next manager of the run counts the units a placement puts down and the
// placements of the unit with them, as it counts the cost.
TEST_F(PlacementTest, AFittedComponentsBonusesSurviveLeavingTheBattleFlow) {
    KV::ComponentObj cost, count, times;
    cost.ID = count.ID = times.ID = 2;
    cost.SummonAttributeID = 1;
    count.SummonAttributeID = 2;
    times.SummonAttributeID = 3;
    cost.Value = count.Value = times.Value = 2.f;
    KV::doubles::FixtureTables::Component(76, {cost, count, times});
    KV::ChallengeBattleManager& manager = Deploy();
    KV::IBattleManager& contract = manager;
    contract.PushComponentToUnitPreSet(1010, 76);
    EXPECT_EQ(manager.QueryUnitSetCount(1010), 7);
    EXPECT_EQ(manager.unitsSetTimesLimit().at(1010), 7);
    manager.SaveData();

    LeaveAndReenter();
    KV::ChallengeBattleManager& next = StartBattle();
    EXPECT_EQ(next.QueryUnitSetCost(1010), 5);
    EXPECT_EQ(next.QueryUnitSetCount(1010), 7);
    EXPECT_EQ(next.unitsSetTimesLimit().at(1010), 7);
    EXPECT_EQ(Stored("BuildingUnitsSetCountAdd"), "BUC|1010:2");
    EXPECT_EQ(Stored("BuildingUnitsSetTimesAdd"), "BUT|1010:2");
}

TEST_F(PlacementTest, TheRunsFirstBattleDeploysTheLineUpOnProposedCellsAndBenchesTheRest) {
    // The deployment starts without deploy resource: the line-up is placed all the same.
    const std::int32_t startQi = KV::Define::Setting::DefaultQi;
    KV::Define::Setting::DefaultQi = 0;
    KV::ChallengeBattleManager& manager = Deploy();
    KV::Define::Setting::DefaultQi = startQi;
    // Six placements and the line-up's sequence 1010 x5, 1030 x5, 1100 x3 (each id's
    // times): the walk proposes six cells from the top of the deploy area, so the first
    // seven of the sequence go to the bench, the locked 1030 left out, and 1030 x3 and
    // 1100 x3 are placed on the cells.
    EXPECT_EQ(Save().TroopDeployPositions, "PT|1030>7>7>5>7>9>7|1100>7>5>5>5>9>5");
    const auto benched = Benched();
    EXPECT_EQ(benched.count(1030), 0u);
    EXPECT_EQ(benched.at(1010), 5);
    EXPECT_EQ(OnField(manager)[1100], 3 * 3);
    EXPECT_EQ(OnField(manager).count(1010), 0u);
}

TEST_F(PlacementTest, WithoutADeployAreaNothingIsProposedAndTheUnlockedTroopsWaitOnTheBench) {
    InfoLines info;
    engine::log::Capture log;
    KV::ChallengeBattleManager& manager = Deploy(34);
    for (const std::string& line : log.LinesAtOrAbove(spdlog::level::err))
        EXPECT_EQ(line.find("BattleManager"), std::string::npos) << line;
    EXPECT_TRUE(manager.GetAutoSetList(6, nullptr).empty());
    EXPECT_TRUE(manager.GetNewSetList(1, nullptr).empty());
    EXPECT_TRUE(OnField(manager).empty());
    EXPECT_EQ(Benched(), (std::map<std::int32_t, std::int32_t>{{1010, 5}, {1100, 3}}));
    EXPECT_EQ(Save().TroopDeployPositions, "");
    EXPECT_EQ(manager.UnitAllPermittedSignal(), 6);
    EXPECT_TRUE(log.Contains("no deploy area"));
}

TEST_F(PlacementTest, ALaterBattlePlacesOneTroopPerOccurrenceOnTheFirstSavedCellsAndKeepsTheRest) {
    // 1100 stands once in the sequence (one placement a battle), 1010 five times with one cell.
    Numbers(1100, 3, 5, 1);
    Save().TroopDeployPositions = "PT|1100>7>7>9>7|1010>5>5|1010>3>3";
    KV::ChallengeBattleManager& manager = Deploy();
    EXPECT_EQ(manager.Positions().Positions(),
              (KV::TroopPositions::Queues<KV::IBattleManager::Cell>{{1010, {{5, 5}}}, {1100, {{7, 7}, {9, 7}}}}));
    const auto field = OnField(manager);
    EXPECT_EQ(field.at(1100), 3) << "one placement of 1100";
    EXPECT_EQ(field.at(1010), 5) << "one placement of 1010";
    // Confirming writes every saved cell back, the one not placed too.
    manager.CodeAndSaveTroopsPositions();
    EXPECT_EQ(Save().TroopDeployPositions, "PT|1010>5>5|1100>7>7>9>7");

    // A component mounted on a placed troop moves its cell to the end of the queue.
    KV::IUnit* troop = nullptr;
    for (const auto& [uid, unit] : manager.ActiveUnits())
        if (unit && unit->Side() == KV::Combater::Player && unit->VO().ID == 1100) troop = unit;
    ASSERT_NE(troop, nullptr);
    manager.ReSetTroopSetPos(troop, 7, 7);
    EXPECT_EQ(manager.Positions().Positions().at(1100), (std::deque<KV::IBattleManager::Cell>{{9, 7}, {7, 7}}));
    // Troops leaving the field leave the run's line-up as it is, and their emptied queue.
    manager.RemoveTroopSetPos(1100, 7, 7);
    manager.RemoveTroopSetPos(1100, 9, 7);
    EXPECT_TRUE(manager.Positions().Positions().at(1100).empty());
    EXPECT_TRUE(manager.IsUnitInPermission(1100));
    manager.CodeAndSaveTroopsPositions();
    EXPECT_EQ(Save().TroopDeployPositions, "PT|1010>5>5|1100");
}

} // namespace
