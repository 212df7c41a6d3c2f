/*
 * Stands walls, terrain pieces, towers and a base on the ground and checks what each does to the
 * path graph and the cell-effect map, from its placing to its removal. A test files a row, lets
 * Stand build and settle the unit, and then compares blocked nodes, cell states and unit states.
 * The graph follows on later clock ticks, so the clock is stepped before it is read.
 * MatchesFreshScan then compares the graph, as updated piece by piece, with a complete new scan.
 * Units taken off by a test are removed from the manager first and recycled after that.
 */
#include <gtest/gtest.h>

#include "battle/core/BattleGrid.h"
#include "battle/units/buildings/AEvaPlus.h"
#include "battle/units/buildings/AWall.h"
#include "battle/units/buildings/EvaPlusFactory.h"
#include "battle/units/buildings/WallFactory.h"
#include "battle/units/camps/CampKinds.h"
#include "core/hub/Source.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "tests/battle/units/BuildingsTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::BuildingsTest;

// Walls, pieces, towers and bases on the battle's own ground: the grid at the battle's
// origin under the path graph of the shipped battle scene, each building standing at
// its cell's low corner as the battle grid places it.
class WallAndEvaPlusTest : public BuildingsTest {
protected:
    static constexpr std::int32_t BaseId = 50;

    void SetUp() override {
        BuildingsTest::SetUp();
        KV::CampKinds::Register();
        KV::doubles::AddUnitTemplate("FixtureBody", glm::vec3(0.8f), KV::Source::Battle::UnitCampPrefabs);
        FixtureTables::Unit(BaseId, UnitVO::FunctionCamp, 850);
        // The ground made by the base step is let go before the origin moves. Assigning the new
        // one directly would build it while the old one still existed.
        ground.reset();
        manager.origin = BattleGrid::DefaultOrigin;
        // Stand takes positions from this grid while cell centres come from the manager, so both
        // must share one origin.
        grid.SetOrigin(manager.origin);
        ground = std::make_unique<testing_support::BattleGround>(manager, testing_support::BattleGround::ShippedGraph());
        EnterBattleFlow();
        Fight();
    }
    void TearDown() override {
        // The tiles are held as raw pointers, so nothing else in this class would destroy them.
        for (engine::GameObject* tile : tiles) engine::Object::DestroyImmediate(tile);
        BuildingsTest::TearDown();
        KV::Source::Battle::UnitCampPrefabs.reset();
    }
    // A building at the cell where the battle stands it, settled as Place leaves it.
    AUnit* Stand(std::int32_t id, glm::ivec2 cell) {
        AUnit* unit = Build(id, Combater::Player, cell);
        if (!unit) return nullptr;
        // Build has already set the unit up, so it is moved to the low corner before the ticks
        // below let it settle and block the ground there.
        unit->SetActorPosition(grid.LocationPosition(cell.x, cell.y));
        // The limit of 120 ticks keeps a unit that never becomes idle from hanging the test; such
        // a unit is still returned, in whatever state it has.
        for (int i = 0; i < 120 && unit->State() != UnitState::Idle; ++i) clock.Step();
        clock.Step(2);
        return unit;
    }
    static UnitVO& Wall(std::int32_t id, std::int32_t subclass) {
        UnitVO& vo = FixtureTables::Unit(id, UnitVO::FunctionWall, 100);
        vo.Subclass = subclass;
        vo.Appearance = "WallBody";
        return vo;
    }
    // Subclass selects the kind of piece: 0 ice, 1 grass, 2 stone, 3 water corner.
    static UnitVO& Piece(std::int32_t id, std::int32_t subclass, std::int32_t hp = 1) {
        UnitVO& vo = FixtureTables::Unit(id, UnitVO::FunctionTerrainPiece, hp);
        vo.Subclass = subclass;
        vo.Appearance = "PieceBody";
        vo.Camp = 7;
        return vo;
    }
    // A water tile at the cell, filed with the battle's tiles: its "AstarObstacleMask"
    // blocks the ground graph over the cell.
    engine::BoxCollider* Water(glm::ivec2 cell) {
        engine::GameObject* tile = engine::GameObject::Create("WaterTile");
        tile->transform().SetPosition(manager.CellCentre(cell.x, cell.y));
        // As a child of the tile the mask moves with it and is destroyed with it in TearDown.
        engine::GameObject* mask = engine::GameObject::Create("AstarObstacleMask", &tile->transform());
        mask->SetLayer(engine::LayerMask::NameToLayer("ObstacleUnitMask"));
        auto* box = mask->AddComponent<engine::BoxCollider>();
        // The box covers one cell, 1 wide and 1.5 deep, and its raised centre puts the underside
        // level with the tile.
        box->SetSize({1.f, 1.f, 1.5f});
        box->SetCenter({0.f, 0.5f, 0.f});
        manager.Massifs().TryAdd(cell.x, cell.y, std::make_shared<Pair<std::int32_t, engine::GameObject*>>(1, tile));
        tiles.push_back(tile);
        // The graph was built before this tile existed, so it has to be scanned again to see the
        // collider.
        ground->path->Scan();
        return box;
    }

    std::vector<engine::GameObject*> tiles;
    BattleGrid grid;
};

TEST_F(WallAndEvaPlusTest, TheFactoriesBuildTheShapeAndKindOfEachSubclass) {
    const WallType walls[] = {WallType::WallH, WallType::WallV, WallType::WallSquare};
    for (std::int32_t subclass = 0; subclass < 3; ++subclass) {
        AWall* wall = WallFactory::BuildWall(Wall(20 + subclass, subclass));
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->GetWallType(), walls[subclass]);
        UnitFactory::Recycle(wall);
    }
    // A subclass past the last shape gives null, not a default wall; the same holds for piece
    // subclass 4 below.
    EXPECT_EQ(WallFactory::BuildWall(Wall(23, 3)), nullptr);
    const EvaPlusType pieces[] = {EvaPlusType::Ice, EvaPlusType::Grass, EvaPlusType::Stone, EvaPlusType::WaterCorner};
    for (std::int32_t subclass = 0; subclass < 4; ++subclass) {
        AEvaPlus* piece = EvaPlusFactory::BuildEvaPlus(Piece(30 + subclass, subclass));
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->EvaPlusType(), pieces[subclass]);
        UnitFactory::Recycle(piece);
    }
    EXPECT_EQ(EvaPlusFactory::BuildEvaPlus(Piece(34, 4)), nullptr);
}

TEST_F(WallAndEvaPlusTest, ASquareWallMirrorsItsSkinEveryTwoStepsOfItsCell) {
    Wall(22, 2);
    struct Case {
        glm::ivec2 cell;
        bool mirrored;
    };
    // The cases fit x + z, halved and rounded down, being odd: (3, 0) gives 1 and is mirrored,
    // while (3, 1) and (5, 0) give 2 and are not. Walls are recycled in between, so going from
    // mirrored to plain and back also shows that the skin's scale is set anew for each placing.
    for (Case c : {Case{{3, 1}, false}, Case{{3, 0}, true}, Case{{2, 0}, true}, Case{{4, 4}, false},
                   Case{{5, 0}, false}, Case{{3, 0}, true}}) {
        AUnit* wall = Stand(22, c.cell);
        engine::Transform* skin = wall->TF()->Find("skin");
        ASSERT_NE(skin, nullptr);
        // Turning both x and z negative amounts to half a turn about the vertical axis, so the
        // skin is not turned inside out.
        const glm::vec3 expected = c.mirrored ? glm::vec3(-1.f, 1.f, -1.f) : glm::vec3(1.f);
        EXPECT_EQ(skin->localScale(), expected) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(WallSquare::Mirrored(c.cell.x, c.cell.y), c.mirrored);
        manager.Remove(*wall);
        UnitFactory::Recycle(wall);
    }
}

TEST_F(WallAndEvaPlusTest, AWallBlocksItsCellsUntilItIsDestroyedInThePlayingMode) {
    Wall(20, 0);
    // Taken before the wall stands, as the value the count must come back to once it is destroyed.
    const std::size_t open = ground->BlockedCount();
    AUnit* wall = Stand(20, {5, 7});
    clock.Step(2);
    EXPECT_GT(ground->BlockedCount(), open);
    // The horizontal wall runs along x from its low cell, so placed at 5 it covers cells 5, 6 and
    // 7 of row 7.
    for (int x = 5; x < 8; ++x) EXPECT_TRUE(ground->map->HasCellState(x, 7, MapCellEffectType::Obstacle)) << x;
    EXPECT_EQ(wall->ToSaveValue(), "props,hp:100");

    // In Set mode the wall still goes from Die to Dead, but it is not handed to the manager for
    // destruction until the battle is playing.
    manager.mode = BattleManagerMode::Set;
    wall->Damage(150, nullptr, nullptr);
    EXPECT_EQ(wall->State(), UnitState::Die);
    clock.Advance(0.5f);
    EXPECT_EQ(wall->State(), UnitState::Dead);
    EXPECT_TRUE(manager.destroyed.empty());
    manager.mode = BattleManagerMode::Playing;
    clock.Step(3);
    ASSERT_EQ(manager.destroyed.size(), 1u);
    EXPECT_EQ(ground->BlockedCount(), open);
    EXPECT_TRUE(ground->MatchesFreshScan());
    EXPECT_FALSE(ground->map->HasCellState(5, 7, MapCellEffectType::Obstacle));
}

TEST_F(WallAndEvaPlusTest, IceOpensTheWaterMeltsUnderAHitAndTheWaterBlocksAgain) {
    Piece(30, 0, 1);
    engine::BoxCollider* water = Water({5, 7});
    const glm::vec3 at = manager.CellCentre(5, 7);
    // Makes sure the water blocks to begin with; without that, an open cell under the ice would
    // prove nothing.
    ASSERT_TRUE(ground->Blocked(at));
    // The cast is unchecked and holds because row 30 has subclass 0, which builds Ice.
    auto* ice = static_cast<Ice*>(Stand(30, {5, 7}));
    clock.Step(3);
    EXPECT_TRUE(ice->HoldsWaterOpen());
    // Ice opens the cell by switching off the water tile's collider, and its end must switch the
    // same collider on again.
    EXPECT_FALSE(water->enabled());
    EXPECT_FALSE(ground->Blocked(at));

    // Out of the Playing mode it waits in Die.
    manager.mode = BattleManagerMode::Set;
    ice->Damage(1, nullptr, nullptr);
    EXPECT_EQ(ice->State(), UnitState::Die);
    // Unlike the wall, which reaches Dead in Set mode, ice does not get past Die until the mode is
    // Playing.
    clock.Step(3);
    EXPECT_EQ(ice->State(), UnitState::Die);
    manager.mode = BattleManagerMode::Playing;
    clock.Step();
    EXPECT_EQ(ice->State(), UnitState::Dead);
    clock.Step(3);
    ASSERT_EQ(manager.destroyed.size(), 1u);
    EXPECT_TRUE(water->enabled());
    EXPECT_TRUE(ground->Blocked(at));
    EXPECT_TRUE(ground->MatchesFreshScan());
}

TEST_F(WallAndEvaPlusTest, OnlyIceLosesHitPoints) {
    for (std::int32_t subclass : {1, 2, 3}) {
        // The same id is filed again with another subclass, so the previous piece has to be gone
        // before the next one is built.
        Piece(31, subclass, 5);
        AUnit* piece = Stand(31, {5, 7});
        piece->Damage(3, nullptr, nullptr);
        EXPECT_EQ(piece->CurHP(), 5) << subclass;
        manager.Remove(*piece);
        UnitFactory::Recycle(piece);
    }
    // With the same 5 hit points and the same hit of 3, ice drops to 2 where the others stay at 5.
    Piece(30, 0, 5);
    AUnit* ice = Stand(30, {5, 7});
    ice->Damage(3, nullptr, nullptr);
    EXPECT_EQ(ice->CurHP(), 2);
}

TEST_F(WallAndEvaPlusTest, AStoneBlocksItsCellWhileItStands) {
    Piece(32, 2, 5);
    const glm::vec3 at = manager.CellCentre(5, 7);
    AUnit* stone = Stand(32, {5, 7});
    clock.Step(2);
    EXPECT_TRUE(ground->Blocked(at));
    manager.Remove(*stone);
    UnitFactory::Recycle(stone);
    clock.Step(2);
    EXPECT_FALSE(ground->Blocked(at));
    EXPECT_TRUE(ground->MatchesFreshScan());
}

// On the battle scene's own graph, with every building standing where the battle grid
// places it, each wall shape, a stone, a tower and a base make every node inside their
// footprint unwalkable and leave every node outside it, or on its edge, open; rows of
// both parities are taken, as the 1.5-deep rows meet the whole-unit nodes differently.
TEST_F(WallAndEvaPlusTest, EachBuildingAndStoneBlocksExactlyItsFootprintOnTheBattleGraph) {
    Wall(20, 0);
    Wall(21, 1);
    Wall(22, 2);
    Piece(32, 2, 5);
    Tower(40, 0);
    struct Case {
        std::int32_t id;
        glm::ivec2 cell;
        glm::ivec2 size;
    };
    // Each case gives the unit's id, its low cell and its size in cells: 3 by 1 and 1 by 3 for the
    // long walls, 1 by 1 for the square wall and the stone, 2 by 2 for the tower and the base.
    const Case cases[] = {{20, {5, 7}, {3, 1}},  {20, {2, 10}, {3, 1}}, {21, {3, 3}, {1, 3}}, {21, {9, 12}, {1, 3}},
                          {22, {9, 13}, {1, 1}}, {22, {0, 4}, {1, 1}},  {32, {4, 10}, {1, 1}}, {32, {13, 23}, {1, 1}},
                          {40, {6, 14}, {2, 2}}, {40, {6, 15}, {2, 2}}, {BaseId, {8, 4}, {2, 2}},
                          {BaseId, {0, 1}, {2, 2}}};
    // Starting from an open graph, a blocked node found below can be put down to the one unit
    // standing there.
    ASSERT_EQ(ground->BlockedCount(), 0u);
    const engine::GridGraph& graph = *ground->graph;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.id << " at " << c.cell.x << "," << c.cell.y);
        AUnit* unit = Stand(c.id, c.cell);
        ASSERT_NE(unit, nullptr);
        const glm::vec3 low = grid.LocationPosition(c.cell.x, c.cell.y) - glm::vec3(0.01f, 0.f, 0.01f);
        // Cells are 1 wide and 1.5 deep, so a 3 by 1 wall spans 3 by 1.5 and a 2 by 2 tower 2 by
        // 3.
        const glm::vec3 high = low + glm::vec3(static_cast<float>(c.size.x), 0.f, 1.5f * static_cast<float>(c.size.y));
        std::size_t inside = 0;
        for (int i = 0; i < graph.nodeCount(); ++i) {
            const glm::vec3 p = graph.NodePosition(i);
            // The margin of 0.05 on each side makes a node lying on the edge count as outside,
            // where it must stay walkable.
            const bool in = p.x > low.x + 0.05f && p.x < high.x - 0.05f && p.z > low.z + 0.05f && p.z < high.z - 0.05f;
            inside += in ? 1 : 0;
            EXPECT_EQ(graph.node(i).walkable, !in) << "node at " << p.x << "," << p.z;
        }
        // At least one node per cell has to lie inside, or a footprint that misses the nodes would
        // pass without testing anything.
        EXPECT_GE(inside, static_cast<std::size_t>(c.size.x * c.size.y));
        for (int x = c.cell.x; x < c.cell.x + c.size.x; ++x)
            for (int z = c.cell.y; z < c.cell.y + c.size.y; ++z) {
                EXPECT_TRUE(ground->Blocked(manager.CellCentre(x, z))) << "cell " << x << "," << z;
                // The cell-effect map marks a stone's cell itself as it starts.
                if (c.id != 32) {
                    EXPECT_TRUE(ground->map->HasCellState(x, z, MapCellEffectType::Obstacle)) << "cell " << x << "," << z;
                }
            }
        manager.Remove(*unit);
        UnitFactory::Recycle(unit);
        // The graph opens again some ticks after the removal, and it must be back to zero blocked
        // nodes before the next case.
        clock.Step(3);
        EXPECT_EQ(ground->BlockedCount(), 0u);
        EXPECT_TRUE(ground->MatchesFreshScan());
    }
}

} // namespace
