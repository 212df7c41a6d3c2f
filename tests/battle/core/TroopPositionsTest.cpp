#include "ManagerPartsTest.h"

#include "engine/core/Log.h"

namespace testing_support {
namespace {

using Cell = KV::IBattleManager::Cell;
using Cells = std::deque<Cell>;

class TroopPositionsTest : public ManagerPartsTest {
protected:
    void SetUp() override {
        ManagerPartsTest::SetUp();
        grid.AnalyzeDeployArea("BA|2>0>10>6");
        permissions.InitTroopsDeployPermission();
    }
    // A troop of the unit id recorded at the cell.
    KV::AUnit* Place(std::int32_t id, Cell cell) {
        KV::AUnit* unit = Build(id);
        troops.AddTroopSetPos(unit, cell.x, cell.y);
        return unit;
    }
};

TEST_F(TroopPositionsTest, ProposalsWalkTheLowerHalfOfTheArea) {
    const Cells expected{{7, 1}, {5, 1}, {9, 1}, {7, 3},  {5, 3},  {9, 3},  {7, 5}, {5, 5},
                         {9, 5}, {3, 1}, {11, 1}, {3, 3}, {11, 3}, {3, 5}, {11, 5}};
    EXPECT_EQ(troops.GetNewSetList(15, nullptr), expected);
    EXPECT_EQ(troops.GetNewSetList(40, nullptr), expected);  // nothing further fits
    EXPECT_EQ(troops.GetNewSetList(0, nullptr), Cells({{7, 1}}));
    EXPECT_EQ(troops.GetNewSetList(1, nullptr), Cells({{7, 1}}));

    // A recorded troop at a block's centre takes the block, however free the ground.
    Place(1010, {7, 1});
    EXPECT_EQ(troops.GetNewSetList(2, nullptr), (Cells{{5, 1}, {9, 1}}));

    // The hero's walk runs downward from the middle of the area.
    EXPECT_EQ(troops.GetAutoSetList(3, nullptr), (Cells{{7, 5}, {5, 5}, {9, 5}}));

    KV::BattleGrid noAreas;
    KV::TroopPositions elsewhere(access, noAreas, permissions, rules);
    EXPECT_TRUE(elsewhere.GetNewSetList(3, nullptr).empty());
}

// A base of the map in the area: the drop refuses a troop group that reaches a
// building, so no block whose group would reach the base's footprint is proposed
// (the walk's first blocks next to the base, free for a 2 x 2 footprint, among them).
TEST_F(TroopPositionsTest, ProposalsKeepTroopGroupsClearOfABaseInTheArea) {
    const KV::IBattleManager::Shape base(2, std::vector<std::int32_t>(2, 1));
    grid.SetUnitBuildAvailable(false, 6, 1, base);
    EXPECT_EQ(troops.GetNewSetList(5, nullptr), (Cells{{7, 5}, {5, 5}, {9, 5}, {3, 1}, {11, 1}}));
    EXPECT_EQ(troops.GetAutoSetList(1, nullptr), (Cells{{7, 5}}));
    grid.SetUnitBuildAvailable(true, 6, 1, base);
    EXPECT_EQ(troops.GetNewSetList(1, nullptr), (Cells{{7, 1}}));
}

TEST_F(TroopPositionsTest, RecordsRoundTripThroughTheSavedTexts) {
    Place(1010, {5, 1});
    Place(1010, {7, 3});
    Place(1030, {9, 1});
    troops.CodeAndSaveTroopsPositions();
    EXPECT_EQ(save.TroopDeployPositions, "PT|1010>5>1>7>3|1030>9>1");
    const std::string s = Build(1010)->ToSaveValue();
    EXPECT_EQ(save.TroopDeployProperties, "PT|1010>" + s + ">" + s + "|1030>" + s);
    EXPECT_EQ(saves, 0);  // the callers save

    // The next deployment reads the record and places every troop again.
    KV::TroopPositions next(access, grid, permissions, rules);
    next.AnalyseTroopsPositions(controller, false);
    EXPECT_EQ(next.Positions(), troops.Positions());
    EXPECT_EQ(next.Properties(), troops.Properties());
    ASSERT_EQ(controller.placements.size(), 3u);
    EXPECT_EQ(controller.placements[1].unitId, 1010);
    EXPECT_EQ(controller.placements[1].position, grid.LocationPosition(7, 3));
    EXPECT_EQ(controller.placements[1].save, s);
    EXPECT_EQ(controller.placements[2].unitId, 1030);

    next.CodeAndSaveTroopsPositions();
    EXPECT_EQ(save.TroopDeployPositions, "PT|1010>5>1>7>3|1030>9>1");
}

TEST_F(TroopPositionsTest, ComponentListsReadFromTheSavedStates) {
    save.TroopDeployPositions = "PT|1010>5>1>7>3";
    save.TroopDeployProperties = "PT|1010>2,31,32^SP,40>";
    troops.AnalyseTroopsPositions(controller, false);
    const auto& lists = troops.Components().at(1010);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0], (std::vector<std::int32_t>{31, 32, 40}));
    EXPECT_TRUE(lists[1].empty());
}

// A tower taken from the bench stands in the record with its building text ("props",
// its component ids, its hit points, as a tower writes it): the next deployment reads
// its components, takes the hit points for no component and keeps the text whole.
TEST_F(TroopPositionsTest, ATowersBuildingTextReadsBackWithoutComplaint) {
    const struct {
        const char* what;
        std::string tower;
        std::vector<std::int32_t> components;
    } cases[] = {
        {"a tower without components", "props,hp:350", {}},
        {"a tower with components", "props,3101,3102,hp:350", {3101, 3102}},
        {"a tower that lost its hit points", "props,3101", {3101}},
    };
    engine::log::SetLevel(spdlog::level::info);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        save.TroopDeployPositions = "PT|1010>7>1|3030>5>1";
        save.TroopDeployProperties = "PT|1010>2,31|3030>" + c.tower;
        engine::log::Capture log;
        KV::TroopPositions next(access, grid, permissions, rules);
        next.AnalyseTroopsPositions(controller, false);
        EXPECT_EQ(log.Count("does not read"), 0);
        ASSERT_EQ(next.Components().at(3030).size(), 1u);
        EXPECT_EQ(next.Components().at(3030)[0], c.components);
        EXPECT_EQ(next.Components().at(1010)[0], std::vector<std::int32_t>{31});
        EXPECT_EQ(next.Properties().at(3030).front(), c.tower);
        next.CodeAndSaveTroopsPositions();
        EXPECT_EQ(save.TroopDeployProperties, "PT|1010>2,31|3030>" + c.tower);
    }
    engine::log::SetLevel(spdlog::level::off);
}

TEST_F(TroopPositionsTest, BrokenSavedTextsAreReadAsFarAsTheyGo) {
    save.TroopDeployPositions = "PT|1010>5>1>x>3>9|abc>1>1|1030>9>1|1100>3>3";
    save.TroopDeployProperties = "PT|1010>s1>s2>s3|1030|1200>s9";
    troops.AnalyseTroopsPositions(controller, false);
    EXPECT_EQ(troops.Positions().at(1010), Cells({{5, 1}}));
    EXPECT_EQ(troops.Properties().at(1010), std::deque<std::string>{"s1"});
    EXPECT_EQ(troops.Properties().at(1030), std::deque<std::string>{""});  // missing text reads as empty
    EXPECT_EQ(troops.Properties().at(1100), std::deque<std::string>{""});
    EXPECT_EQ(troops.Properties().count(1200), 0u);                        // no cell, no troop
    EXPECT_EQ(troops.Components().at(1100).size(), 1u);
    EXPECT_EQ(controller.placements.size(), 3u);
}

TEST_F(TroopPositionsTest, RemovingTakesTheFirstTroopAtTheCellAndTheLastTakesThePermission) {
    Place(1010, {5, 1});
    Place(1010, {5, 1});
    Place(1010, {7, 3});
    troops.RemoveTroopSetPos(1010, 5, 1);
    EXPECT_EQ(troops.Positions().at(1010), (Cells{{5, 1}, {7, 3}}));
    EXPECT_EQ(troops.Properties().at(1010).size(), 2u);
    EXPECT_EQ(troops.Components().at(1010).size(), 2u);
    troops.RemoveTroopSetPos(1010, 9, 9);  // no troop there
    EXPECT_EQ(troops.Positions().at(1010).size(), 2u);

    troops.RemoveTroopSetPos(1010, 5, 1);
    troops.RemoveTroopSetPos(1010, 7, 3);
    EXPECT_EQ(troops.Positions().count(1010), 0u);
    EXPECT_EQ(troops.Properties().count(1010), 0u);
    EXPECT_FALSE(permissions.IsUnitInPermission(1010));
    EXPECT_EQ(permissions.PlayerTroop().Military, (std::vector<std::int32_t>{1030, 1100}));

    // Placing an id without permission grants it; deliver units are not recorded.
    Place(1010, {3, 3});
    EXPECT_TRUE(permissions.IsUnitInPermission(1010));
    KV::doubles::FixtureTables::Unit(1500, 1000);
    Place(1500, {9, 3});
    EXPECT_EQ(troops.Positions().count(1500), 0u);
    std::vector<std::int32_t> ids;
    EXPECT_TRUE(troops.QueryTroopSetPos(3, 3, ids));
    EXPECT_EQ(ids, std::vector<std::int32_t>{1010});
    EXPECT_FALSE(troops.QueryTroopSetPos(9, 3, ids));
}

TEST_F(TroopPositionsTest, AnEmptyRecordWritesEmptyTextsAtOnce) {
    save.TroopDeployPositions = "PT|1";
    troops.CodeAndSaveTroopsPositions();
    EXPECT_EQ(save.TroopDeployPositions, "");
    EXPECT_EQ(save.TroopDeployProperties, "");
    EXPECT_EQ(saves, 1);
}

TEST_F(TroopPositionsTest, FirstBattleDeploysTheDefaultLineUpOntoFreeCells) {
    // The first proposed block is not free: a terrain piece covers its centre.
    KV::IntGrid view(14, 24, 1);
    view(7, 1) = -1;
    LinkField(view);
    ASSERT_EQ(permissions.PlayerTroop().Military, (std::vector<std::int32_t>{1010, 1030, 1100}));

    troops.AnalyseTroopsPositions(controller, true);
    ASSERT_EQ(controller.placements.size(), 3u);
    EXPECT_EQ(troops.Positions().at(1010), Cells({{5, 1}}));
    EXPECT_EQ(troops.Positions().at(1030), Cells({{9, 1}}));
    EXPECT_EQ(troops.Positions().at(1100), Cells({{7, 3}}));
    EXPECT_EQ(controller.placements[0].position, grid.LocationPosition(5, 1));
    EXPECT_FALSE(controller.placements[0].save);
    EXPECT_EQ(save.TroopDeployPositions, "PT|1010>5>1|1030>9>1|1100>7>3");
    EXPECT_EQ(saves, 1);
}

// The default line-up costs more than the deploy resource holds at the first
// deployment: what the controller refuses waits on the bench, none of it is lost.
TEST_F(TroopPositionsTest, TheFirstDeploymentBenchesWhatTheFieldRefuses) {
    LinkField(KV::IntGrid(14, 24, 1));
    controller.build = [this](std::int32_t id) -> KV::IUnit* { return id == 1100 ? nullptr : Build(id); };
    troops.AnalyseTroopsPositions(controller, true);
    ASSERT_EQ(controller.placements.size(), 3u);
    for (const auto& placement : controller.placements) EXPECT_TRUE(placement.charged) << placement.unitId;
    EXPECT_EQ(controller.benched, std::vector<std::int32_t>{1100});
    EXPECT_EQ(troops.Positions().count(1100), 0u);
    EXPECT_EQ(troops.Positions().size(), 2u);

    // Placed again at the next deployment, the recorded troops pay nothing.
    controller.placements.clear();
    KV::TroopPositions next(access, grid, permissions, rules);
    next.AnalyseTroopsPositions(controller, false);
    ASSERT_EQ(controller.placements.size(), 2u);
    for (const auto& placement : controller.placements) EXPECT_FALSE(placement.charged) << placement.unitId;
}

TEST_F(TroopPositionsTest, OnlyTheVeryFirstBattleDeploysTheWholeLineUp) {
    using KV::BattleType;
    const KV::Troop heroless(-1, {1010}, {}, {});
    const KV::Troop withHero(2000, {1010, 2000}, {}, {});
    EXPECT_TRUE(KV::TroopPositions::IsFirstBattle(BattleType::NormalBattle, heroless, 1, 1));
    EXPECT_FALSE(KV::TroopPositions::IsFirstBattle(BattleType::NormalBattle, withHero, 1, 1));
    EXPECT_FALSE(KV::TroopPositions::IsFirstBattle(BattleType::NormalBattle, heroless, 2, 1));
    EXPECT_FALSE(KV::TroopPositions::IsFirstBattle(BattleType::NormalBattle, heroless, 1, 2));
    EXPECT_FALSE(KV::TroopPositions::IsFirstBattle(BattleType::ChallengeBattle, heroless, 1, 1));
}

TEST_F(TroopPositionsTest, LaterBattlesDeployOnlyTheHero) {
    KV::doubles::FixtureTables::Unit(2000, 100).Subclass = 4;
    permissions.PushTroopDeployPermission(2000, 1);
    permissions.RefreshTroopDeploySet();
    troops.AnalyseTroopsPositions(controller, false);
    ASSERT_EQ(controller.placements.size(), 1u);
    EXPECT_EQ(controller.placements[0].unitId, 2000);
    EXPECT_EQ(troops.Positions().at(2000), Cells({{7, 5}}));

    KV::DeployPermissions heroless(access, rules, modifiers);
    heroless.InitTroopsDeployPermission();
    KV::TroopPositions none(access, grid, heroless, rules);
    save.TroopDeployPositions.clear();
    controller.placements.clear();
    none.AnalyseTroopsPositions(controller, false);
    EXPECT_TRUE(controller.placements.empty());
    EXPECT_EQ(save.TroopDeployPositions, "");
}

} // namespace
} // namespace testing_support
