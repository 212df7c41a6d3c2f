#include <gtest/gtest.h>

#include "battle/units/buildings/AEvaPlus.h"
#include "battle/units/buildings/AWall.h"
#include "battle/units/buildings/EvaPlusFactory.h"
#include "battle/units/buildings/WallFactory.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "tests/battle/units/BuildingsTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::BuildingsTest;

class WallAndEvaPlusTest : public BuildingsTest {
protected:
    void SetUp() override {
        BuildingsTest::SetUp();
        EnterBattleFlow();
        Fight();
    }
    void TearDown() override {
        for (engine::GameObject* tile : tiles) engine::Object::DestroyImmediate(tile);
        BuildingsTest::TearDown();
    }
    static UnitVO& Wall(std::int32_t id, std::int32_t subclass) {
        UnitVO& vo = FixtureTables::Unit(id, UnitVO::FunctionWall, 100);
        vo.Subclass = subclass;
        vo.Appearance = "WallBody";
        return vo;
    }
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
        engine::GameObject* mask = engine::GameObject::Create("AstarObstacleMask", &tile->transform());
        mask->SetLayer(engine::LayerMask::NameToLayer("ObstacleUnitMask"));
        auto* box = mask->AddComponent<engine::BoxCollider>();
        box->SetSize({1.f, 1.f, 1.5f});
        box->SetCenter({0.f, 0.5f, 0.f});
        manager.Massifs().TryAdd(cell.x, cell.y, std::make_shared<Pair<std::int32_t, engine::GameObject*>>(1, tile));
        tiles.push_back(tile);
        ground->path->Scan();
        return box;
    }

    std::vector<engine::GameObject*> tiles;
};

TEST_F(WallAndEvaPlusTest, TheFactoriesBuildTheShapeAndKindOfEachSubclass) {
    const WallType walls[] = {WallType::WallH, WallType::WallV, WallType::WallSquare};
    for (std::int32_t subclass = 0; subclass < 3; ++subclass) {
        AWall* wall = WallFactory::BuildWall(Wall(20 + subclass, subclass));
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->GetWallType(), walls[subclass]);
        UnitFactory::Recycle(wall);
    }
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
    for (Case c : {Case{{3, 1}, false}, Case{{3, 0}, true}, Case{{2, 0}, true}, Case{{4, 4}, false},
                   Case{{5, 0}, false}, Case{{3, 0}, true}}) {
        AUnit* wall = Place(22, c.cell);
        engine::Transform* skin = wall->TF()->Find("skin");
        ASSERT_NE(skin, nullptr);
        const glm::vec3 expected = c.mirrored ? glm::vec3(-1.f, 1.f, -1.f) : glm::vec3(1.f);
        EXPECT_EQ(skin->localScale(), expected) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(WallSquare::Mirrored(c.cell.x, c.cell.y), c.mirrored);
        manager.Remove(*wall);
        UnitFactory::Recycle(wall);
    }
}

TEST_F(WallAndEvaPlusTest, AWallBlocksItsCellsUntilItIsDestroyedInThePlayingMode) {
    Wall(20, 0);
    const std::size_t open = ground->BlockedCount();
    AUnit* wall = Place(20, {5, 7});
    clock.Step(2);
    EXPECT_GT(ground->BlockedCount(), open);
    for (int x = 5; x < 8; ++x) EXPECT_TRUE(ground->map->HasCellState(x, 7, MapCellEffectType::Obstacle)) << x;
    EXPECT_EQ(wall->ToSaveValue(), "props,hp:100");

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
    ASSERT_TRUE(ground->Blocked(at));
    auto* ice = static_cast<Ice*>(Place(30, {5, 7}));
    clock.Step(3);
    EXPECT_TRUE(ice->HoldsWaterOpen());
    EXPECT_FALSE(water->enabled());
    EXPECT_FALSE(ground->Blocked(at));

    // Out of the Playing mode it waits in Die.
    manager.mode = BattleManagerMode::Set;
    ice->Damage(1, nullptr, nullptr);
    EXPECT_EQ(ice->State(), UnitState::Die);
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
        Piece(31, subclass, 5);
        AUnit* piece = Place(31, {5, 7});
        piece->Damage(3, nullptr, nullptr);
        EXPECT_EQ(piece->CurHP(), 5) << subclass;
        manager.Remove(*piece);
        UnitFactory::Recycle(piece);
    }
    Piece(30, 0, 5);
    AUnit* ice = Place(30, {5, 7});
    ice->Damage(3, nullptr, nullptr);
    EXPECT_EQ(ice->CurHP(), 2);
}

TEST_F(WallAndEvaPlusTest, AStoneBlocksItsCellWhileItStands) {
    Piece(32, 2, 5);
    const glm::vec3 at = manager.CellCentre(5, 7);
    AUnit* stone = Place(32, {5, 7});
    clock.Step(2);
    EXPECT_TRUE(ground->Blocked(at));
    manager.Remove(*stone);
    UnitFactory::Recycle(stone);
    clock.Step(2);
    EXPECT_FALSE(ground->Blocked(at));
    EXPECT_TRUE(ground->MatchesFreshScan());
}

} // namespace
