/*
 * Covers how units are made, pooled and mapped onto cells. UnitFactory picks a unit class by
 * function type and subclass, and the count of Hub<AUnit> shows how many units are live after a
 * build, a refusal or a recycling. UnitShape gives the mask of cells for a record, and the
 * footprint tests place a unit at a known cell and compare the cells reported around it. A Cell
 * holds the world's x and z, with z in the member y.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "battle/units/base/UnitFactory.h"
#include "battle/units/base/UnitShape.h"
#include "core/ecs/Hub.h"
#include "support/battle/UnitsTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::UnitsTest;

class UnitFactoryTest : public UnitsTest {};

TEST_F(UnitFactoryTest, BuildsTheKindOfTheFunctionType) {
    struct Case {
        std::int32_t function;
        std::int32_t subclass;
        UnitType type;
        const std::type_info& cls;
    };
    const Case cases[] = {
        {UnitVO::FunctionTower, 0, UnitType::Tower, typeid(FixtureTower)},
        {UnitVO::FunctionWall, 1, UnitType::Wall, typeid(FixtureWall)},
        {UnitVO::FunctionCamp, 0, UnitType::Camp, typeid(FixtureCamp)},
        {UnitVO::FunctionWarrior, 1, UnitType::Creature, typeid(FixtureWarrior)},
        {UnitVO::FunctionTerrainPiece, 0, UnitType::EvaPlus, typeid(FixtureEvaPlus)},
        {UnitVO::FunctionDeliver, 0, UnitType::Deliver, typeid(FixtureDeliver)},
    };
    std::int32_t id = 10;
    for (const Case& c : cases) {
        FixtureTables::Unit(++id, c.function).Subclass = c.subclass;
        // Starts false, so the check fails both when the callback is skipped and when the
        // attributes are already there.
        bool before = false;
        AUnit* u = UnitFactory::BuildUnit(Singleton<UnitVODictionary>::Dock().GetUnitVOByID(id),
                                          [&](AUnit& unit) { before = !unit.HasAttributes(); });
        ASSERT_NE(u, nullptr) << c.function;
        EXPECT_TRUE(before) << "the callback runs before Init";
        EXPECT_EQ(u->UType(), c.type);
        // typeid compares the exact class, so a subclass of the expected one would fail here where
        // a dynamic_cast would pass.
        EXPECT_EQ(typeid(*u), c.cls);
        EXPECT_EQ(u->VO().ID, id);
    }
}

TEST_F(UnitFactoryTest, RefusesUnknownFunctionTypesMissingRecordsAndUnknownSubclasses) {
    FixtureTables::Unit(20, UnitVO::FunctionMilitary);
    FixtureTables::Unit(21, UnitVO::FunctionWall).Subclass = 3;
    UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    EXPECT_EQ(UnitFactory::BuildUnit(units.GetUnitVOByID(20)), nullptr);
    EXPECT_EQ(UnitFactory::BuildUnit(units.GetUnitVOByID(21)), nullptr);
    EXPECT_EQ(UnitFactory::BuildUnit(units.GetUnitVOByID(999)), nullptr);
    EXPECT_EQ(UnitFactory::BuildUnit(nullptr), nullptr);
    EXPECT_EQ(Singleton<Hub<AUnit>>::Dock().GetAllHubCount(), 0);
}

TEST_F(UnitFactoryTest, RecyclingHandsTheUnitBackToItsKindsPoolAndReusesIt) {
    FixtureTables::Unit(30, UnitVO::FunctionWarrior);
    EnterBattleFlow();
    AUnit* u = Build(30);
    ASSERT_NE(u->GO(), nullptr);
    // Read before the recycling, because the same object gets a new id on its next build; the id,
    // not the address, tells the two lives apart.
    const std::uint64_t first = u->UniqueID();
    manager.Remove(*u);
    UnitFactory::Recycle(u);
    EXPECT_FALSE(u->Active());
    EXPECT_EQ(u->GO(), nullptr);
    EXPECT_EQ(Singleton<Hub<AUnit>>::Dock().GetAllHubCount(), 0);
    AUnit* again = Build(30);
    EXPECT_EQ(again, u);
    EXPECT_NE(again->UniqueID(), first);
    EXPECT_EQ(again->CurHP(), 200);
    UnitFactory::Recycle(nullptr);
}

TEST_F(UnitFactoryTest, ReleaseHandsBackEveryLiveUnit) {
    FixtureTables::Unit(31, UnitVO::FunctionTower);
    FixtureTables::Unit(32, UnitVO::FunctionWarrior);
    Build(31);
    Build(32);
    EXPECT_EQ(Singleton<Hub<AUnit>>::Dock().GetAllHubCount(), 2);
    UnitFactory::ReleaseCache();
    // ReleaseCache leaves units in use alone; it is Release that brings the count from 2 to 0.
    EXPECT_EQ(Singleton<Hub<AUnit>>::Dock().GetAllHubCount(), 2);
    UnitFactory::Release();
    EXPECT_EQ(Singleton<Hub<AUnit>>::Dock().GetAllHubCount(), 0);
}

TEST(UnitShapeTest, MasksOfTheRecords) {
    struct Case {
        std::int32_t function;
        std::int32_t subclass;
        float radius;
        std::size_t columns, rows;
    };
    // For warriors the radius decides: 0.5 still fits one cell, 0.51 takes two by two. Towers and
    // camps take two by two already at 0.5, and a terrain piece stays at one cell even with radius
    // 2. Wall subclass 3 and function type 7 give an empty mask.
    const Case cases[] = {
        {UnitVO::FunctionWall, 0, 0.5f, 3, 1},   {UnitVO::FunctionWall, 1, 0.5f, 1, 3},
        {UnitVO::FunctionWall, 2, 0.5f, 1, 1},   {UnitVO::FunctionWall, 3, 0.5f, 0, 0},
        {UnitVO::FunctionTower, 0, 0.5f, 2, 2},  {UnitVO::FunctionCamp, 0, 0.5f, 2, 2},
        {UnitVO::FunctionWarrior, 0, 0.5f, 1, 1}, {UnitVO::FunctionWarrior, 0, 0.51f, 2, 2},
        {UnitVO::FunctionMilitary, 0, 0.6f, 2, 2}, {UnitVO::FunctionDeliver, 0, 0.2f, 1, 1},
        {UnitVO::FunctionTerrainPiece, 0, 2.f, 1, 1}, {7, 0, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        UnitVO vo;
        vo.FunctionType = c.function;
        vo.Subclass = c.subclass;
        vo.HitRadius = c.radius;
        const UnitShape::Mask mask = UnitShape::GetShape(vo);
        ASSERT_EQ(mask.size(), c.columns) << c.function << "/" << c.subclass;
        // The outer vector runs over columns, the inner one over rows. For an empty mask this loop
        // does nothing, so the size check above is all that covers it.
        for (const auto& column : mask) {
            EXPECT_EQ(column.size(), c.rows);
            for (std::int32_t cell : column) EXPECT_EQ(cell, 1);
        }
    }
}

class UnitFootprintTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        FixtureTables::Unit(40, UnitVO::FunctionWarrior);
        FixtureTables::Unit(41, UnitVO::FunctionTower);
        EnterBattleFlow();
    }
    // A unit whose root stands at the corner of cell (5, 7).
    AUnit* At57(std::int32_t id) {
        AUnit* u = Build(id);
        // The shift of 0.1 puts the root just inside the cell, off the border where rounding could
        // choose a neighbour.
        u->SetActorPosition(manager.LocationPosition(5, 7) + glm::vec3(0.1f, 0.f, 0.1f));
        u->OnUpdate();
        return u;
    }
};

TEST_F(UnitFootprintTest, SquareAroundTheMaskGoesColumnByColumn) {
    std::vector<AUnit::Cell> cells;
    At57(40)->GetLocationShapeSquare(1, 1, cells);
    std::vector<AUnit::Cell> expected;
    // A margin of 1 around a one-cell mask gives 3 by 3 cells. The order counts too: (4,6), (4,7),
    // (4,8), then (5,6).
    for (int x = 4; x <= 6; ++x)
        for (int z = 6; z <= 8; ++z) expected.push_back({x, z});
    EXPECT_EQ(cells, expected);
}

TEST_F(UnitFootprintTest, DiscsLeaveOutCellsAtTheRadiusAndUseTheMarginInTheMiddleBand) {
    std::vector<AUnit::Cell> cells;
    AUnit* u = At57(40);
    u->GetLocationCircle(2.f, cells);
    // 13 cells lie within distance 2 of the centre; the four at exactly 2, such as (7,7), are left
    // out, which leaves 9.
    EXPECT_EQ(cells.size(), 9u);
    for (const AUnit::Cell& c : cells) EXPECT_LE(std::abs(c.x - 5) + std::abs(c.y - 7), 2) << c.x << "," << c.y;
    EXPECT_EQ(std::count(cells.begin(), cells.end(), AUnit::Cell{7, 7}), 0);
    u->GetLocationCircle(3.5f, cells);
    // Nearer than 3.1: every cell within distance 3.1 of the centre.
    std::size_t n = 0;
    // This counts 29 cells: an offset of (3,0) is in, while (3,1) at about 3.16 is out although it
    // is under the 3.5 asked for. The 9 cells of the first query are not part of the sum, so a
    // query has to replace the vector's content.
    for (int dx = -4; dx <= 4; ++dx)
        for (int dz = -4; dz <= 4; ++dz) n += std::sqrt(float(dx * dx + dz * dz)) < 3.1f;
    EXPECT_EQ(cells.size(), n);
}

TEST_F(UnitFootprintTest, BodyCellsOfATowerAndOfAUnitWithoutTransform) {
    AUnit* tower = Build(41);
    tower->SetActorPosition(manager.LocationPosition(5, 7) + glm::vec3(1.f, 0.f, 1.5f));
    tower->OnUpdate();
    std::vector<AUnit::Cell> cells;
    tower->GetLocationBodySquare(cells);
    std::vector<AUnit::Cell> distinct(cells);
    // std::unique drops only neighbouring equals, so the list has to be sorted first; the query
    // may name a cell more than once.
    std::sort(distinct.begin(), distinct.end(), [](auto a, auto b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(distinct, (std::vector<AUnit::Cell>{{5, 7}, {5, 8}, {6, 7}, {6, 8}}));
    EXPECT_EQ(tower->GetLocation(), (AUnit::Cell{6, 8}));

    manager.linked = false;
    EXPECT_EQ(tower->GetLocation(), AUnit::NoCell);
    UnitFactory::Recycle(tower);
    // The vector still holds the tower's cells from before, so the query must empty it even when
    // the unit has no transform.
    tower->GetLocationBodySquare(cells);
    EXPECT_TRUE(cells.empty());
    EXPECT_EQ(tower->GetLocation(), AUnit::NoCell);
}

} // namespace
