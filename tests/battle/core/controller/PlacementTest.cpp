#include "tests/battle/core/controller/DeployFieldTest.h"

#include "support/battle/ControllerTest.h"

namespace {

using testing_support::DeployField;
using testing_support::DeployFieldTest;

struct OffsetCase {
    std::int32_t unitId;
    std::int32_t count;
    std::vector<glm::vec2> offsets;
};

class PlacementTest : public DeployFieldTest {};

TEST_F(PlacementTest, OffsetsFollowTheCountAndTheFootprint) {
    // 1010 stands on one cell, 1030 (hit radius 0.6) on two columns.
    const std::vector<OffsetCase> cases = {
        {1010, 1, {{0.f, 0.f}}},
        {1010, 2, {{-0.5f, 0.f}, {0.5f, 0.f}}},
        {1010, 3, {{-0.5f, 0.75f}, {0.5f, 0.75f}, {-0.5f, -0.75f}}},
        {1010, 6, {{-1.f, 0.75f}, {0.f, 0.75f}, {-1.f, -0.75f}, {0.f, -0.75f}, {1.f, 0.75f}, {1.f, -0.75f}}},
        {1010, 9, {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}},
        {1030, 2, {{-1.f, 0.f}, {1.f, 0.f}}},
        {1030, 4, {{-1.f, 1.5f}, {1.f, 1.5f}, {-1.f, -1.5f}, {1.f, -1.5f}}},
        {1030, 5, {{-2.f, 1.5f}, {0.f, 1.5f}, {-2.f, -1.5f}, {0.f, -1.5f}, {2.f, 1.5f}}},
        {1030, 8, {{-2, 3}, {0, 3}, {2, 3}, {-2, 0}, {0, 0}, {2, 0}, {-2, -3}, {0, -3}}},
        {1010, 0, {}},
        {1030, 10, {}},
    };
    const glm::vec3 at{1.f, 0.f, 3.f};
    for (const OffsetCase& c : cases) {
        controller->SelectTroopIdToSet(c.unitId);
        const auto positions = controller->UpdateToSetPoses(at, c.count);
        ASSERT_TRUE(positions) << c.unitId << " x" << c.count;
        ASSERT_EQ(positions->size(), c.offsets.size()) << c.unitId << " x" << c.count;
        for (std::size_t i = 0; i < c.offsets.size(); ++i)
            EXPECT_EQ((*positions)[i], at + glm::vec3(c.offsets[i].x, 0.f, c.offsets[i].y))
                << c.unitId << " x" << c.count << " unit " << i;
    }
    controller->CancelSelectTroop();
    EXPECT_FALSE(controller->UpdateToSetPoses(at, 1));
}

struct CornerCase {
    const char* name;
    std::int32_t unitId;
    std::vector<glm::ivec2> open;
    bool settable;
    // From the corner of the cell (5, 2).
    float dz = 0.f;
};

TEST_F(PlacementTest, CornerPairsDecideTheSettableTest) {
    // The point is (near) the corner of cell (5, 2); the corners tested lie in columns 4
    // and 5 and rows 1 and 2 around it.
    const std::vector<CornerCase> cases = {
        {"small: both corners of pair A", 1010, {{4, 1}, {5, 1}}, true},
        {"small: both corners of pair B", 1010, {{4, 1}, {4, 2}}, true},
        {"small: one corner of pair B only", 1010, {{4, 2}}, false},
        {"small: one corner of each pair", 1010, {{5, 1}, {4, 2}}, false},
        {"large: one corner of pair A", 1030, {{4, 1}}, true},
        {"large: one corner of pair B", 1030, {{4, 2}}, true, 0.5f},
        {"large: pair A alone lies lower", 1030, {{4, 2}}, false},
        {"large: nothing left of the point", 1030, {{5, 0}, {5, 1}, {5, 2}}, false},
    };
    for (const CornerCase& c : cases) {
        field.open = [&](glm::ivec2 cell) { return std::find(c.open.begin(), c.open.end(), cell) != c.open.end(); };
        const KV::UnitVO vo = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(c.unitId);
        const glm::vec3 at = Corner(5, 2) + glm::vec3(0.f, 0.f, c.dz);
        EXPECT_EQ(controller->IsSelectedTroopSettable(at, true, &vo, 0, 1), c.settable) << c.name;
    }
}

TEST_F(PlacementTest, FlyingTroopsAreTestedAtOnePointAgainstTheEnemyBaseAreasAlone) {
    KV::UnitVO& flyer = KV::doubles::FixtureTables::Unit(1040, 100);
    flyer.Subclass = 2;
    field.open = [](glm::ivec2) { return false; };
    // q = p - (0.6, 0, 0.75): the cell left of and below the corner of (5, 2).
    field.denied = [](glm::ivec2 cell) { return cell == glm::ivec2(4, 1); };
    EXPECT_FALSE(controller->IsSelectedTroopSettable(Corner(5, 2), true, &flyer, 0, 1));
    EXPECT_TRUE(controller->IsSelectedTroopSettable(Corner(6, 2), true, &flyer, 0, 1));
    // Not deniable: the variant without the delay areas.
    EXPECT_TRUE(controller->IsSelectedTroopSettable(Corner(5, 2), false, &flyer, 0, 1));
}

TEST_F(PlacementTest, APlacementBuildsTheUnitsRecordsTheTroopAndPaysOnce) {
    field.costs[1010] = 3;
    field.counts[1010] = 3;
    const auto units = Place(1010, Corner(5, 3), std::string("2"));
    ASSERT_TRUE(units);
    ASSERT_EQ(units->size(), 3u);
    EXPECT_EQ(dynamic_cast<KV::AUnit*>(units->front())->StarLevel, 2);
    EXPECT_EQ(Qi(), 2);
    EXPECT_EQ(field.pool, 2);
    EXPECT_TRUE(Tips().empty());
    ASSERT_EQ(controller->SetTroopsHistory().size(), 1u);
    for (const auto& [handle, troop] : controller->SetTroopsHistory()) {
        EXPECT_EQ(troop.Kind, 1);
        EXPECT_EQ(troop.UnitId, 1010);
        EXPECT_EQ(troop.Cell, glm::ivec2(5, 3));
        EXPECT_EQ(troop.Units.size(), 3u);
    }
    // The selection and its preview are gone.
    EXPECT_EQ(controller->Placement().SelectedId(), -1);
    EXPECT_TRUE(controller->Placement().SetPreview().empty());
}

struct RefusalCase {
    const char* name;
    std::int32_t unitId;
    std::function<void(DeployField&)> arrange;
    std::vector<std::int32_t> tips;
};

TEST_F(PlacementTest, ARefusedPlacementBuildsNothingAndTakesNeitherQiNorAPermission) {
    const std::vector<RefusalCase> cases = {
        {"Qi short", 1010, [](DeployField& f) { f.costs[1010] = 6; }, {}},
        {"no permission left", 1010, [](DeployField& f) { f.pool = 0; }, {}},
        {"unsettable point", 1010, [](DeployField& f) { f.open = [](glm::ivec2) { return false; }; }, {910007}},
        {"count above 9", 1010, [](DeployField& f) { f.counts[1010] = 10; }, {}},
        {"count 0", 1010, [](DeployField& f) { f.counts[1010] = 0; }, {}},
        {"no unit record", 4242, [](DeployField&) {}, {}},
    };
    for (const RefusalCase& c : cases) {
        field.costs = {{1010, 1}};
        field.counts.clear();
        field.pool = 3;
        field.open = [](glm::ivec2) { return true; };
        Tips().clear();
        c.arrange(field);
        const std::int32_t pool = field.pool;
        const auto units = Place(c.unitId, Corner(5, 3));
        EXPECT_FALSE(units) << c.name;
        EXPECT_EQ(Qi(), 5) << c.name;
        EXPECT_EQ(field.pool, pool) << c.name;
        EXPECT_TRUE(field.built.empty()) << c.name;
        EXPECT_EQ(Tips(), c.tips) << c.name;
        EXPECT_EQ(controller->SetTroopsHistory().size(), 0u) << c.name;
        EXPECT_EQ(controller->Placement().SelectedId(), -1) << c.name;
        EXPECT_TRUE(controller->Placement().SetPreview().empty()) << c.name;
    }
}

// A new placement pays its cost once and is refused when the deploy resource is short,
// save text or not; a troop that stood on the field is placed again without paying.
TEST_F(PlacementTest, NewPlacementsPayOnceAndTroopsPlacedAgainPayNothing) {
    field.costs[1010] = 4;
    ASSERT_TRUE(Place(1010, Corner(2, 2), std::string("1")));
    EXPECT_EQ(Qi(), 1);
    EXPECT_FALSE(Place(1010, Corner(6, 2), std::string("1")));
    EXPECT_FALSE(Place(1010, Corner(6, 2)));
    EXPECT_EQ(Qi(), 1);
    EXPECT_EQ(field.pool, 2);

    controller->SelectTroopIdToSet(1010);
    controller->ShowSelectToSet(Corner(6, 2), KV::ControllerShowUnitFor::Set, std::string("1"));
    const auto again = controller->SetPlacedTroop(Corner(6, 2), true, std::string("1"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size(), 1u);
    EXPECT_EQ(Qi(), 1);
    EXPECT_EQ(field.pool, 1);
}

TEST_F(PlacementTest, NothingBuiltIsNotPaid) {
    field.costs[3001] = 2;
    field.failBuilds = true;
    const auto units = Place(3001, Corner(5, 3));
    ASSERT_TRUE(units);
    EXPECT_TRUE(units->empty());
    EXPECT_EQ(Qi(), 5);
    EXPECT_EQ(field.pool, 3);
    EXPECT_EQ(controller->SetTroopsHistory().size(), 0u);
}

// A building stands with its footprint's lower-left corner a cell below and left of the
// drop point. The settable test looks at the ground there; the normal battle builds
// only where the ground under the drop point is free as well, the challenge battle
// (its rule) builds wherever the settable test lets the drop through.
TEST_F(PlacementTest, ABuildingIsTestedWhereItStandsUnderTheChallengeRule) {
    const glm::vec3 point = Corner(5, 3);
    const glm::vec3 stands = field.SnapMapGrid(point - glm::vec3(0.5f, 0.f, 0.75f));
    const glm::ivec2 footprint = field.CellOf(stands);
    const glm::ivec2 dropped = field.CellOf(point);
    ASSERT_NE(footprint, dropped);
    const KV::UnitVO tower = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(3001);
    const struct {
        const char* what;
        bool whereItStands;
        std::vector<glm::ivec2> open;
        bool settable;
        bool builds;
    } cases[] = {
        {"challenge: free where it stands", true, {footprint}, true, true},
        {"challenge: free only under the drop point", true, {dropped}, false, false},
        {"normal: free where it stands", false, {footprint}, true, false},
        {"normal: free there and under the drop point", false, {footprint, dropped}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        controller->Placement().rules.testsBuildingWhereItStands = c.whereItStands;
        field.open = [&](glm::ivec2 cell) { return std::find(c.open.begin(), c.open.end(), cell) != c.open.end(); };
        field.built.clear();
        EXPECT_EQ(controller->IsSelectedTroopSettable(point, true, &tower, 1, 1), c.settable);
        const auto units = Place(3001, point);
        ASSERT_EQ(units.has_value() && !units->empty(), c.builds);
        EXPECT_EQ(field.built.size(), c.builds ? 1u : 0u);
        if (!c.builds) continue;
        const glm::vec3 at = dynamic_cast<KV::AUnit*>(units->front())->TF()->position();
        EXPECT_EQ(glm::vec2(at.x, at.z), glm::vec2(stands.x, stands.z));
    }
}

TEST_F(PlacementTest, WithoutAPreviewTheSelectionIsDeniable) {
    // Open ground, but an enemy base's deny area over the point.
    field.denied = [](glm::ivec2 cell) { return cell.x >= 4 && cell.x <= 5; };
    controller->SelectTroopIdToSet(1010);
    EXPECT_FALSE(controller->SetSelectTroop(Corner(5, 3), true, std::nullopt));
    EXPECT_EQ(Tips(), std::vector<std::int32_t>{910007});
    field.denied = [](glm::ivec2) { return false; };
    controller->SelectTroopIdToSet(1010);
    const auto units = controller->SetSelectTroop(Corner(5, 3), true, std::nullopt);
    ASSERT_TRUE(units);
    EXPECT_EQ(units->size(), 1u);
}

TEST_F(PlacementTest, WithoutPermissionOnlyQiIsPaidAndDuringTheFightNoTroopIsRecorded) {
    field.costs[1010] = 1;
    field.fighting = true;
    const auto units = Place(1010, Corner(5, 3), std::nullopt, false);
    ASSERT_TRUE(units);
    EXPECT_EQ(units->size(), 1u);
    EXPECT_EQ(Qi(), 4);
    EXPECT_EQ(field.pool, 3);
    EXPECT_EQ(controller->SetTroopsHistory().size(), 0u);
}

TEST_F(PlacementTest, ThePreviewIsMadeOnceAndFollowsThePointer) {
    field.counts[1010] = 2;
    controller->SelectTroopIdToSet(1010);
    controller->ShowSelectToSet(Corner(5, 3), KV::ControllerShowUnitFor::Move, std::string("1"));
    ASSERT_EQ(controller->Placement().MovePreview().size(), 2u);
    KV::AUnit* first = controller->Placement().MovePreview().front();
    EXPECT_EQ(first->StarLevel, 1);
    EXPECT_FALSE(first->IsHide());
    controller->ShowSelectToSet(Corner(6, 4), KV::ControllerShowUnitFor::Move, std::string("1"));
    ASSERT_EQ(controller->Placement().MovePreview().size(), 2u);
    EXPECT_EQ(controller->Placement().MovePreview().front(), first);
    EXPECT_NEAR(first->TF()->position().x, Corner(6, 4).x - 0.5f, 1e-5f);
    EXPECT_NEAR(first->TF()->position().y, 0.12f, 1e-5f);
    // Placement previews stay hidden.
    controller->ShowSelectToSet(Corner(6, 4), KV::ControllerShowUnitFor::Set, std::nullopt);
    ASSERT_EQ(controller->Placement().SetPreview().size(), 2u);
    EXPECT_TRUE(controller->Placement().SetPreview().front()->IsHide());
    controller->CancelSelectTroop();
    EXPECT_TRUE(controller->Placement().SetPreview().empty());
    EXPECT_TRUE(controller->Placement().MovePreview().empty());
}

} // namespace


namespace {

// Placement against the real manager of a normal battle: its grid, its placement
// costs and permissions and its building of units.
class BattlePlacementTest : public testing_support::ControllerTest {
protected:
    static constexpr std::int32_t kTower = 3001;
    KV::NormalBattleManager& SetUpField() {
        KV::UnitVO& tower = KV::doubles::FixtureTables::Unit(kTower, KV::UnitVO::FunctionTower);
        tower.CostNum = 1;
        tower.Cost = 3;
        KV::NormalBattleManager& manager = StartOnOpenField();
        manager.SetState(KV::BattleManagerMode::Playing);
        return manager;
    }
    std::int32_t Qi() const { return KV::RecordCentre::CheckRecord(KV::RecordType::BattleQi, kTag); }
    std::optional<std::vector<KV::IUnit*>> PlaceTower(std::int32_t x, std::int32_t z) {
        KV::BattleControllerNew& controller = Controller();
        const glm::vec3 at = Manager().LocationPosition(x, z);
        controller.SelectTroopIdToSet(kTower);
        controller.ShowSelectToSet(at, KV::ControllerShowUnitFor::Set, std::nullopt);
        return controller.SetSelectTroop(at, false, std::nullopt);
    }
    static constexpr std::int32_t kTag = static_cast<std::int32_t>(KV::BattleType::NormalBattle);
};

TEST_F(BattlePlacementTest, TheDeployResourceIsPaidForEachBuildingBuiltAndShortQiRefuses) {
    KV::NormalBattleManager& manager = SetUpField();
    KV::RecordCentre::SetRecordLimit(KV::RecordType::BattleQi, 10, kTag);
    KV::RecordCentre::SetRecord(KV::RecordType::BattleQi, 5, kTag);
    const std::size_t before = manager.dynamicBuildBuildings().size();

    const auto built = PlaceTower(4, 4);
    ASSERT_TRUE(built);
    ASSERT_EQ(built->size(), 1u);
    EXPECT_EQ(manager.dynamicBuildBuildings().size(), before + 1);
    EXPECT_EQ(Qi(), 2);

    EXPECT_FALSE(PlaceTower(9, 4));
    EXPECT_EQ(manager.dynamicBuildBuildings().size(), before + 1);
    EXPECT_EQ(Qi(), 2);
    EXPECT_TRUE(Tips().empty());
}

// Towers laid in a row across the field, between the monsters' birth point and the
// player's end, where a hole in the ground closes the two last columns: each tower that
// leaves the monsters a way stands; the one that would close the last gap is refused
// with its tip and costs nothing, so the battle stays one the monsters can walk and the
// player can win. The same tower stands elsewhere.
TEST_F(BattlePlacementTest, ABuildingThatWouldSealTheMonstersWayIsRefusedWithATip) {
    KV::NormalBattleManager& manager = SetUpField();
    KV::IntGrid ground(14, 24, 1);
    for (glm::ivec2 hole : {glm::ivec2{12, 9}, {13, 9}, {12, 10}, {13, 10}}) ground(hole.x, hole.y) = 0;
    manager.Grid().SetMap(ground);
    manager.Grid().ReBuildUnitBuildAvailableWeightMap({}, {}, {});
    KV::RecordCentre::SetRecordLimit(KV::RecordType::BattleQi, 100, kTag);
    KV::RecordCentre::SetRecord(KV::RecordType::BattleQi, 100, kTag);
    manager.PushUnitSetPermission(kTower, 10);
    manager.Field().units.Born().SetArea(1, {6, 21});
    const std::size_t before = manager.dynamicBuildBuildings().size();
    // A placement point stands its tower one cell down and to the left: the towers of
    // points 1, 3, ..., 9 cover the columns 0 to 9 of rows 9 and 10.
    for (std::int32_t x = 1; x < 11; x += 2) {
        SCOPED_TRACE(x);
        const auto built = PlaceTower(x, 10);
        ASSERT_TRUE(built);
        EXPECT_EQ(built->size(), 1u);
    }
    EXPECT_TRUE(Tips().empty());
    const std::int32_t qi = Qi();
    const auto sealing = PlaceTower(11, 10);
    EXPECT_FALSE(sealing && !sealing->empty());
    EXPECT_EQ(Tips(), std::vector<std::int32_t>{910006});
    EXPECT_EQ(manager.dynamicBuildBuildings().size(), before + 5);
    EXPECT_EQ(Qi(), qi);
    const auto elsewhere = PlaceTower(11, 4);
    EXPECT_TRUE(elsewhere && !elsewhere->empty());
    EXPECT_EQ(manager.dynamicBuildBuildings().size(), before + 6);
}

} // namespace
