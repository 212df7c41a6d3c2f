/*
 * Checks what happens when a dragged troop is dropped on open ground, another troop, a bench stage
 * or the sell button. A test puts troops on the field or a stage, starts a drag, calls the
 * controller method for that drop, and compares the field, the stage texts and the pool of free
 * permissions. Whatever the outcome, a troop must not be lost or doubled, and ExpectInvariant
 * checks that permissions and placed troops still add up. Stage entries are compared as
 * "unit:save" text, such as "1010:1".
 */
#include "tests/battle/manager/controller/DeployFieldTest.h"

namespace {

using Cell = glm::ivec2;
using testing_support::DeployField;
using Troops = std::vector<std::tuple<std::int32_t, std::int32_t, Cell>>;

// Three field places in all: free permissions plus placed troops stay three.
class DropsTest : public testing_support::DeployFieldTest {
protected:
    // The bench is made after the base set-up and anew for each test, so the stages start empty.
    void SetUp() override {
        DeployFieldTest::SetUp();
        stages = MakeBench(3);
    }
    // Places a troop and then records its position by hand, since ExpectInvariant compares the
    // recorded positions with the troop history. A failed ASSERT_TRUE leaves only this helper, not
    // the test that called it.
    void PlaceAt(std::int32_t unitId, Cell cell, const std::string& save) {
        ASSERT_TRUE(Place(unitId, Corner(cell.x, cell.y), save));
        field.AddTroopSetPos(FirstUnit(cell), cell.x, cell.y);
    }
    KV::AUnit* FirstUnit(Cell cell) {
        return controller->FirstUnitOf(HandleAt(cell));
    }
    // Builds the list of handles a drop would find under the pointer. It is empty for a free cell,
    // the same as the {} that tests pass for open ground.
    std::deque<engine::GameObject*> Under(Cell cell) {
        std::deque<engine::GameObject*> handles;
        if (engine::GameObject* handle = HandleAt(cell)) handles.push_back(handle);
        return handles;
    }
    // Battle stars: sales are confirmed at once.
    std::int32_t Stars() const { return KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, 1); }
    // Gives an empty text for a stage without a troop, so a cleared stage can be compared like a
    // filled one.
    std::string Stage(std::size_t i) {
        const auto entry = controller->EntryOf(stages[i]);
        return entry ? std::to_string(entry->Key) + ":" + entry->Value : "";
    }
    // A permission is either in the pool or used by a placed troop. With three places and one
    // troop on the field, the pool must hold 2. Call it after a drop has finished, when the
    // dragged troop has found its place.
    void ExpectInvariant() {
        EXPECT_EQ(field.pool + static_cast<std::int32_t>(controller->SetTroopsHistory().size()), places);
        EXPECT_EQ(controller->SetTroopsHistory().size(), field.positions.size());
    }

    std::vector<engine::GameObject*> stages;
    // Field places of the battle.
    std::int32_t places = 3;
};

TEST_F(DropsTest, ABenchTroopOnFreeGroundIsPlacedAndTakesAPlace) {
    controller->SetEntry(stages[0], Troop(1010, "1"));
    DragFromBench(stages[0], Corner(5, 3));
    controller->PlaceCachedTroop(Corner(5, 3), {5, 3}, {});
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 1, {5, 3}}}));
    EXPECT_EQ(Stage(0), "");
    EXPECT_EQ(field.pool, 2);
    ExpectInvariant();
}

TEST_F(DropsTest, WithoutAPermissionABenchTroopGoesBackButStillDisplacesOnePlacedTroop) {
    // Both change together, or the invariant would still count three places. Placing the 1030 then
    // uses up the only permission.
    field.pool = places = 1;
    PlaceAt(1030, {5, 3}, "2");
    controller->SetEntry(stages[1], Troop(1010, "1"));
    DragFromBench(stages[1], Corner(9, 3));
    controller->PlaceCachedTroop(Corner(9, 3), {9, 3}, {});
    EXPECT_EQ(tips, std::vector<std::int32_t>{940208});
    EXPECT_EQ(Stage(1), "1010:1");
    EXPECT_EQ(FieldTroops(), (Troops{{1030, 2, {5, 3}}}));

    DragFromBench(stages[1], Corner(5, 3));
    // One troop leaves as the other arrives, so no permission is needed and the pool stays at 0.
    // The 1030 takes the stage the 1010 came from.
    controller->PlaceCachedTroop(Corner(5, 3), {5, 3}, Under({5, 3}));
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 1, {5, 3}}}));
    EXPECT_EQ(Stage(1), "1030:2");
    EXPECT_EQ(field.pool, 0);
    EXPECT_EQ(field.positions, (std::vector<DeployField::Position>{{1010, {5, 3}}}));
    ExpectInvariant();
}

TEST_F(DropsTest, ABenchTroopOnALikeTroopMergesAtTheSameCost) {
    PlaceAt(1010, {5, 3}, "1");
    controller->SetEntry(stages[0], Troop(1010, "1"));
    DragFromBench(stages[0], Corner(5, 3));
    controller->PlaceCachedTroop(Corner(5, 3), {5, 3}, Under({5, 3}));
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 2, {5, 3}}}));
    EXPECT_EQ(Stage(0), "");
    EXPECT_EQ(field.merges.size(), 1u);
    // The troop already standing there has paid for its place, so the merge takes no second
    // permission: 3 - 1 = 2.
    EXPECT_EQ(field.pool, 2);
    ExpectInvariant();
}

TEST_F(DropsTest, ABenchTroopNextToTwoPlacedTroopsGoesBack) {
    PlaceAt(1030, {5, 3}, "1");
    PlaceAt(1030, {6, 4}, "1");
    controller->SetEntry(stages[0], Troop(1010, "1"));
    DragFromBench(stages[0], Corner(5, 4));
    // The drop cell touches both troops. With two handles there is no single troop to swap with,
    // so the dragged one returns to its stage and the field stays as it was.
    std::deque<engine::GameObject*> handles = Under({5, 3});
    handles.push_back(HandleAt({6, 4}));
    controller->PlaceCachedTroop(Corner(5, 4), {5, 4}, handles);
    EXPECT_EQ(Stage(0), "1010:1");
    EXPECT_EQ(FieldTroops().size(), 2u);
    ExpectInvariant();
}

TEST_F(DropsTest, AFieldTroopMovesOrSwapsAndKeepsItsPlaceCount) {
    PlaceAt(1010, {2, 2}, "1");
    PlaceAt(1030, {8, 4}, "3");
    DragFromField({2, 2});
    // The dragged troop is off the field during the drag; only the 1030 is still listed.
    EXPECT_EQ(FieldTroops().size(), 1u);
    controller->MoveFieldTroop(Corner(11, 6), {2, 2}, {11, 6}, {});
    EXPECT_EQ(FieldTroops(), (Troops{{1030, 3, {8, 4}}, {1010, 1, {11, 6}}}));
    ExpectInvariant();

    DragFromField({11, 6});
    // The old cell is passed along with the new one because the displaced 1030 has to move into
    // it.
    controller->MoveFieldTroop(Corner(8, 4), {11, 6}, {8, 4}, Under({8, 4}));
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 1, {8, 4}}, {1030, 3, {11, 6}}}));
    EXPECT_EQ(field.pool, 1);
    ExpectInvariant();
}

TEST_F(DropsTest, AFieldTroopMergedOntoALikeOneFreesAPlace) {
    PlaceAt(1010, {2, 2}, "1");
    PlaceAt(1010, {8, 4}, "1");
    DragFromField({2, 2});
    // Two troops left 1 of 3 permissions free. The merge turns them into one troop of level 2, so
    // one permission returns and the pool is 2.
    controller->MergeOntoFieldTroop(HandleAt({8, 4}), true);
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 2, {8, 4}}}));
    EXPECT_EQ(field.pool, 2);
    ExpectInvariant();
}

TEST_F(DropsTest, AFieldTroopOnAStageGoesToTheBenchOrSwapsWithItsTroop) {
    PlaceAt(1010, {2, 2}, "1");
    DragFromField({2, 2});
    controller->DropFieldTroopOnStage(stages[0]);
    EXPECT_EQ(Stage(0), "1010:1");
    EXPECT_TRUE(FieldTroops().empty());
    EXPECT_EQ(field.pool, 3);
    ExpectInvariant();

    PlaceAt(1010, {2, 2}, "1");
    controller->SetEntry(stages[1], Troop(1030, "2"));
    DragFromField({2, 2});
    // The stage troop takes over the cell {2, 2} and its permission, while the dragged troop takes
    // the stage.
    controller->DropFieldTroopOnStage(stages[1]);
    EXPECT_EQ(Stage(1), "1010:1");
    EXPECT_EQ(FieldTroops(), (Troops{{1030, 2, {2, 2}}}));
    ExpectInvariant();
}

TEST_F(DropsTest, ASwapWhoseStageTroopCannotBeBuiltPutsTheDraggedTroopBack) {
    PlaceAt(1010, {2, 2}, "1");
    // A stage troop of a unit the table does not know cannot be built anywhere.
    controller->SetEntry(stages[0], Troop(4242, "1"));
    DragFromField({2, 2});
    controller->DropFieldTroopOnStage(stages[0]);
    EXPECT_EQ(Stage(0), "4242:1");
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 1, {2, 2}}}));
    // The recorded position must come back along with the troop, or the invariant would break at
    // the next check.
    EXPECT_EQ(field.positions, (std::vector<DeployField::Position>{{1010, {2, 2}}}));
    ExpectInvariant();
}

TEST_F(DropsTest, AMoveWithNothingBuiltPutsTheTroopBackOrOnTheBench) {
    PlaceAt(1010, {2, 2}, "1");
    DragFromField({2, 2});
    // The new place is closed: the troop goes back where it stood.
    field.open = [](Cell cell) { return cell.x < 4; };
    controller->MoveFieldTroop(Corner(8, 4), {2, 2}, {8, 4}, {});
    EXPECT_EQ(FieldTroops(), (Troops{{1010, 1, {2, 2}}}));
    ExpectInvariant();

    // Nothing can be built at all: it is kept on the bench instead of being lost.
    DragFromField({2, 2});
    // The cell {3, 4} is open under the rule set above, so this move can fail only because of the
    // switch. Putting the troop back fails as well, which leaves the bench as the last resort, and
    // its field place becomes free.
    field.failBuilds = true;
    controller->MoveFieldTroop(Corner(3, 4), {2, 2}, {3, 4}, {});
    EXPECT_TRUE(FieldTroops().empty());
    EXPECT_EQ(Stage(0), "1010:1");
    ExpectInvariant();
}

TEST_F(DropsTest, SalesPayByStarLevelAndFreeTheFieldPlace) {
    KV::ControllerScreens& screens = KV::Singleton<KV::ControllerScreens>::Dock();
    // Both hooks stand in for the screen, so the controller finds the pointer over the sell button
    // without any real UI.
    screens.FirstUiHitName = [](const glm::vec3&) { return std::string("CallOrSellTroop"); };
    screens.TroopButtonState = [] { return 2; };
    PlaceAt(1010, {2, 2}, "2");
    DragFromField({2, 2});
    EXPECT_TRUE(controller->TrySellTroop(true));
    EXPECT_EQ(Stars(), 24);
    EXPECT_TRUE(FieldTroops().empty());
    EXPECT_EQ(field.pool, 3);
    ExpectInvariant();

    controller->SetEntry(stages[0], Troop(1010, "3"));
    DragFromBench(stages[0], Corner(5, 3));
    EXPECT_TRUE(controller->TrySellTroop(false));
    // The level 3 troop adds 48 to the 24 already paid for the level 2 one. It came from the bench
    // and held no field place, so the pool stays at 3.
    EXPECT_EQ(Stars(), 24 + 48);
    EXPECT_EQ(Stage(0), "");
    EXPECT_EQ(field.pool, 3);

    // A hero is never sold.
    controller->SetEntry(stages[0], Troop(1200, "0"));
    DragFromBench(stages[0], Corner(5, 3));
    EXPECT_FALSE(controller->TrySellTroop(false));
}

TEST_F(DropsTest, ComponentsPlugIntoABenchTroopsSaveText) {
    controller->SetEntry(stages[0], Troop(1010, "2"));
    controller->PlugComponentToCachedTroop(stages[0], 40, true);
    EXPECT_EQ(Stage(0), "1010:2^SP,40");
    // The first component opened the "^SP" part behind the level; the second is appended to that
    // part after a comma and the level 2 is kept.
    controller->PlugComponentToCachedTroop(stages[0], 41, false);
    EXPECT_EQ(Stage(0), "1010:2^SP,40,41");
}

} // namespace
