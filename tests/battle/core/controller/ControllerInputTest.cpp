/*
 * Plays the part of the player: world points go to Touch as a finger path, modes are switched on
 * the controller, and the outcome is read from unit cells, the tip list, star records, the camera
 * and the saved text. Drag tests start from SetUpField, while the tests of the fight start and of
 * the battle's end begin with StartBattle alone. Time moves only when a test steps or advances the
 * clock, so scene objects, camera moves and mode changes have to be given time before they are
 * checked.
 */
#include <gtest/gtest.h>

#include "battle/units/base/AUnit.h"
#include "battle/map/MapData.h"
#include "core/hub/FlowProcess.h"
#include "data/store/RecordCentre.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "progression/run/Node.h"
#include "support/battle/ControllerTest.h"
#include "support/battle/TerrainOffer.h"
#include "support/battle/UnitsTest.h"

namespace {

using KV::BattleControllerNew;
using KV::ControllerMode;
using testing_support::ControllerTest;

constexpr std::int32_t kTower = 3001;

class ControllerInputTest : public ControllerTest {
protected:
    // The tower's table row is added after the base set-up, so that BuildTower can build this id
    // in each test of the fixture.
    void SetUp() override {
        ControllerTest::SetUp();
        KV::doubles::FixtureTables::Unit(kTower, KV::UnitVO::FunctionTower);
    }
    // A battle in Set state over an open 14 x 24 field.
    KV::NormalBattleManager& SetUpField() {
        KV::NormalBattleManager& manager = StartBattle();
        // Units get their scene objects only in the battle flow.
        KV::FlowProcess::Jump<testing_support::FixtureBattleFlow>();
        clock.Step(2);
        manager.Grid().SetOrigin(KV::BattleGrid::DefaultOrigin);
        // Every cell holds 1, which gives columns 0 to 13 and rows 0 to 23 with no obstacle, so a
        // refused drop has to come from something a test puts there itself.
        manager.Grid().SetMap(KV::IntGrid(14, 24, 1));
        // The build weights are rebuilt after the map is replaced, so that they belong to the new
        // grid. The Set state comes last, once the field is ready for a drag.
        manager.Grid().ReBuildUnitBuildAvailableWeightMap({}, {}, {});
        manager.SetState(KV::BattleManagerMode::Set);
        return manager;
    }
    glm::vec3 At(std::int32_t x, std::int32_t z) { return Manager().LocationPosition(x, z); }
    // Goes the opposite way to At: LocationIndex writes the column and row through its last two
    // arguments. Comparing cells leaves out where inside its cell a unit stands.
    glm::ivec2 CellOf(const glm::vec3& p) {
        glm::ivec2 c;
        Manager().LocationIndex(p, c.x, c.y);
        return c;
    }
    // A wrong count fails the test but does not stop it, and the first building is still returned.
    // The result is null when there is no building or the unit is not an AUnit, so callers assert
    // on it before use.
    KV::AUnit* OnlyStaticBuilding() {
        const auto& ids = Manager().staticBuildings();
        EXPECT_EQ(ids.size(), 1u);
        return ids.empty() ? nullptr : dynamic_cast<KV::AUnit*>(Manager().GetActiveUnitByUniqueID(ids.front()));
    }
    // The clock step comes before the layer is set, because the scene object may only be there
    // after it. The result can be null, and the "Unit" layer is set only when a scene object
    // exists.
    KV::AUnit* BuildTower(std::int32_t x, std::int32_t z) {
        auto* unit = dynamic_cast<KV::AUnit*>(Manager().BuildStaticBuilding(kTower, At(x, z), 2, ""));
        clock.Step();
        if (unit && unit->GO()) unit->GO()->SetLayer(engine::LayerMask::NameToLayer("Unit"));
        return unit;
    }
};

TEST_F(ControllerInputTest, ABuildingDraggedInSetStateMovesAndARefusedDropGoesBackWithATip) {
    SetUpField();
    KV::AUnit* tower = BuildTower(4, 6);
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(tower->GO(), nullptr);
    // Half a cell, as a cell is 1 wide and 1.5 deep and At gives its low corner. Adding it puts
    // the finger in the middle of a cell, where rounding at a border cannot tip it into a
    // neighbour.
    const glm::vec3 centre(0.5f, 0.f, 0.75f);
    Touch({At(4, 6), At(6, 8) + centre, At(8, 10) + centre});
    // The building is looked up again instead of reusing `tower`, so the test does not depend on
    // the drag keeping the same unit object.
    KV::AUnit* moved = OnlyStaticBuilding();
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(CellOf(moved->Position()), glm::ivec2(8, 10));
    EXPECT_TRUE(Tips().empty());

    // Onto another building: refused, back to where it was picked, with the tip.
    KV::AUnit* other = BuildTower(8, 14);
    ASSERT_NE(other, nullptr);
    // The layer is set again because `moved` came from the lookup and not from BuildTower.
    moved->GO()->SetLayer(engine::LayerMask::NameToLayer("Unit"));
    Touch({At(8, 10), At(8, 12) + centre, At(8, 14) + centre});
    // Comparing the whole list also proves that the refusal gave its tip once and nothing else.
    EXPECT_EQ(Tips(), std::vector<std::int32_t>{910007});
    EXPECT_EQ(Controller().PickUnit(), nullptr);
    std::vector<glm::ivec2> cells;
    for (std::uint64_t id : Manager().staticBuildings())
        cells.push_back(CellOf(dynamic_cast<KV::AUnit*>(Manager().GetActiveUnitByUniqueID(id))->Position()));
    // The order matters too: the dragged building was in the list before the other one, yet is
    // expected behind it, so a refused drop puts it back at the end of the list.
    EXPECT_EQ(cells, (std::vector<glm::ivec2>{{8, 14}, {8, 10}}));
}

TEST_F(ControllerInputTest, NoBuildingMovesWhileTheAssignPanelIsInState1) {
    SetUpField();
    testing_support::InstalledNullAssignPanel()->assignState = 1;
    KV::AUnit* tower = BuildTower(4, 6);
    ASSERT_NE(tower, nullptr);
    const glm::vec3 start = tower->Position();
    Touch({At(4, 6), At(8, 10), At(9, 12)});
    KV::AUnit* still = OnlyStaticBuilding();
    ASSERT_NE(still, nullptr);
    // Both the object and its exact position must be unchanged, so picking the tower up and
    // setting it down again as a new unit would fail here as well.
    EXPECT_EQ(still, tower);
    EXPECT_EQ(still->Position(), start);
}

TEST_F(ControllerInputTest, ADragOnTheGroundNeverMovesTheCamera) {
    SetUpField();
    engine::Transform& camera = engine::Camera::main()->transform();
    Controller().SetInitialPos(camera.position());
    const glm::vec3 start = camera.position();
    Touch({At(3, 3), At(3, 8), At(3, 14)});
    // Half a second after the finger is lifted gives any movement left over from the drag time to
    // show.
    clock.Advance(0.5f);
    EXPECT_FLOAT_EQ(camera.position().z, start.z);
    EXPECT_FALSE(Controller().CameraControlFlagZ());
}

TEST_F(ControllerInputTest, PlayModeComesWhenThePlatformHasLeftAndThenTheFightStarts) {
    KV::NormalBattleManager& manager = StartBattle();
    BattleControllerNew& controller = Controller();
    clock.Advance(0.5f);  // the camera's move to the battle's start position
    engine::Transform& camera = engine::Camera::main()->transform();
    controller.SetInitialPos(camera.position());
    // Taken once the opening camera move is over, as the later camera checks are relative to this
    // value: 3 lower in deployment and back to it in play.
    const float startZ = camera.position().z;

    controller.SetMode(ControllerMode::Deploy);
    ASSERT_NE(controller.DeployPlatformGO(), nullptr);
    EXPECT_TRUE(controller.DeployPlatformGO()->activeSelf());
    clock.Advance(0.85f);
    EXPECT_NEAR(camera.position().z, startZ - 3.f, 1e-3f);
    EXPECT_NEAR(controller.DeployPlatformGO()->transform().position().z, -29.96331f, 1e-3f);
    // This unit lands on the first place of the bench and comes back below as the start of the
    // saved text, "CT|1030:0|".
    controller.PushNewCacheUnit(1030, false);
    controller.CreateSetEnemyUnits(At(5, 20), nullptr);

    manager.SetState(KV::BattleManagerMode::Playing);
    manager.DefineWinCondition();
    controller.SetMode(ControllerMode::Playing);
    // Asking for Playing only begins the move. After 0.4 s the controller must still be in Deploy
    // with its bench and tap handle alive; the switch falls between 0.4 s and 0.6 s, and the bench
    // is saved and dropped with it.
    clock.Advance(0.4f);
    EXPECT_EQ(controller.GetControllerMode(), ControllerMode::Deploy);
    EXPECT_NE(controller.DeployCachedDataDic(), nullptr);
    EXPECT_EQ(controller.SetEnemyUnits().size(), 1u);
    clock.Advance(0.2f);
    EXPECT_EQ(controller.GetControllerMode(), ControllerMode::Playing);
    EXPECT_EQ(controller.DeployCachedDataDic(), nullptr);
    EXPECT_FALSE(controller.DeployPlatformGO()->activeSelf());
    // rfind with position 0 can match only at the start, so this is a prefix test; the remaining
    // places are left open.
    EXPECT_EQ(Save().TroopDeployControllerCache.rfind("CT|1030:0|", 0), 0u);
    EXPECT_NEAR(camera.position().z, startZ, 1e-3f);
    // The manager's fight start released the tap handles.
    EXPECT_TRUE(controller.SetEnemyUnits().empty());
}

// Two starts during the move to the play view (a double tap, or a skill calling the
// start while the camera moves) and one more once the fight runs: one fight start,
// one camera move, and the troop record kept for the next battle.
TEST_F(ControllerInputTest, ADoubleStartStartsOneFightAndKeepsTheTroopRecord) {
    KV::NormalBattleManager& manager = StartBattle();
    BattleControllerNew& controller = Controller();
    clock.Advance(0.5f);
    engine::Transform& camera = engine::Camera::main()->transform();
    controller.SetInitialPos(camera.position());
    const float startZ = camera.position().z;
    controller.SetMode(ControllerMode::Deploy);
    clock.Advance(0.85f);
    KV::IUnit* troop = manager.Field().units.BuildWarrior(1010, At(5, 4), 2);
    ASSERT_NE(troop, nullptr);
    // Entering the troop here is what puts it in the record, as id, column and row: "1010>5>4".
    // The unit 5001 below is not entered and so does not appear in it.
    manager.AddTroopSetPos(troop, 5, 4);
    ASSERT_NE(manager.Field().units.BuildWarrior(5001, At(5, 22), 1), nullptr);
    Battle().SetGameTime(60);
    manager.SetState(KV::BattleManagerMode::Playing);
    manager.DefineWinCondition();

    controller.SetMode(ControllerMode::Playing);
    EXPECT_TRUE(controller.PlayMovePending());
    // The second start comes 0.2 s into the move, which the test above finds still running at 0.4
    // s.
    clock.Advance(0.2f);
    controller.SetMode(ControllerMode::Playing);
    clock.Advance(0.6f);
    EXPECT_EQ(controller.GetControllerMode(), ControllerMode::Playing);
    EXPECT_FALSE(controller.PlayMovePending());
    EXPECT_TRUE(manager.IsStartFight());
    // The camera must end exactly at its start height in z; a second move added to the first would
    // carry it past.
    EXPECT_NEAR(camera.position().z, startZ, 1e-3f);
    EXPECT_EQ(Save().TroopDeployPositions, "PT|1010>5>4");

    // Now the fight is running, and both ways in are tried again: the manager directly and the
    // controller's mode. The second of waiting lets a stray camera move show, and the record must
    // read as before.
    manager.StartFight();
    controller.SetMode(ControllerMode::Playing);
    clock.Advance(1.f);
    EXPECT_NEAR(camera.position().z, startZ, 1e-3f);
    EXPECT_EQ(Save().TroopDeployPositions, "PT|1010>5>4");
}

TEST_F(ControllerInputTest, ThePlatformGoesWithTheControllerAtTheEndOfTheBattle) {
    StartBattle();
    // The reference turns false once its object is destroyed, so it can still be asked after the
    // battle has ended. The clock step before the check leaves room for destruction that waits for
    // the frame to finish.
    engine::Ref<engine::GameObject> platform = Controller().DeployPlatformGO();
    ASSERT_TRUE(platform);
    Battle().End();
    clock.Step();
    EXPECT_FALSE(platform);
}

TEST_F(ControllerInputTest, ATerrainPieceIsNotMadeAnewWhenStarsAreShortAndARefusedDropKeepsNoStars) {
    SetUpField();
    KV::MapData& map = KV::Singleton<KV::MapData>::Dock();
    const glm::vec3 centre(0.5f, 0.f, 0.75f);
    auto piece = testing_support::OfferTerrainPiece(Tree(), {4, 6}, At(4, 6) + centre);
    ASSERT_NE(piece, nullptr);
    // Off the ground (beyond the last column) and back, twice.
    const glm::vec3 off(9.f, 0.f, -2.f);
    // The path leaves the ground twice and returns to a different cell each time, so anything done
    // on re-entry would happen twice and show in the star count.
    const std::vector<glm::vec3> path = {At(4, 6) + centre, At(5, 7) + centre, off, At(8, 10) + centre, off,
                                         At(8, 11) + centre};

    KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, 3, 1);
    Touch(path);
    // Short of stars: nothing made anew, nothing paid, the piece back where it was.
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, 1), 3);
    EXPECT_EQ(piece->Key, glm::ivec2(4, 6));
    EXPECT_FALSE(Tips().empty());
    EXPECT_FALSE(Controller().IsSelectEvaObj());
    EXPECT_EQ(Controller().EvaObjPrice(), 0);

    // The tips of the first round are cleared, otherwise the check after the second would pass on
    // old ones.
    Tips().clear();
    // The edit state is set up afresh for cell (4, 6), where the first round left the piece, so
    // the same path can be walked again, this time with 20 stars.
    map.Edit().EvaModifyList = {std::make_shared<KV::IBattleManager::EvaPair>(glm::ivec2(4, 6), 2)};
    map.Edit().HoldEvaPair = nullptr;
    KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, 20, 1);
    Touch(path);
    // The edit of this field refuses the drop (no path test passes here): the piece goes
    // back and no star is kept for it.
    EXPECT_FALSE(Tips().empty());
    // The balance must equal the 20 set above, so a price taken during the drag and not given back
    // would show.
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, 1), 20);
}

} // namespace
