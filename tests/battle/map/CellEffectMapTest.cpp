#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/map/MapData.h"
#include "battle/map/MapSystems.h"
#include "core/ecs/ObjectPool.h"
#include "battle/map/UnitTileMapManager.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/ThreadSystem.h"
#include "engine/scene/Transform.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "support/FrameworkTest.h"
#include "tests/battle/map/CellEffectFakes.h"
#include "tests/battle/map/PooledWorkerCheck.h"

using KV::MapCellEffectType;
using KV::UnitTileMapManager;
using testing_support::FakeMapUnit;

namespace {

class CellEffectMapTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        redFire = engine::GameObject::CreateTemplate("RedFire");
        blueFire = engine::GameObject::CreateTemplate("BlueFire");
        map = std::make_unique<UnitTileMapManager>();
        map->SetBattleSource([this] { return &battle; });
        map->SetViewTemplateSource([this](std::int32_t view) -> const engine::GameObject* {
            return view == 1 ? redFire.get() : view == 2 ? blueFire.get() : nullptr;
        });
        map->UseWorkerThread(false);
        Frames(1, 0.5f);  // game time away from zero
    }
    void TearDown() override {
        if (!map->IsDisposed()) map->OnDispose();
        map.reset();
        FrameworkTest::TearDown();
    }

    // One frame of dt: the main step applies the finished pass and hands the map over,
    // then the worker's pass runs.
    void Step(float dt) {
        Frames(1, dt);
        map->OnUpdate();
        map->RunWorkerPass();
    }
    float State(int x, int y, MapCellEffectType type) {
        return map->GetCell(x, y)->States[KV::MapCellBasket::Index(type)];
    }

    testing_support::FakeGridBattle battle;
    std::unique_ptr<engine::GameObject> redFire, blueFire;
    std::unique_ptr<UnitTileMapManager> map;
};

TEST_F(CellEffectMapTest, SettersKeepToTheGridAndWriteOnlyWhatIsGiven) {
    map->OnAwake();
    for (auto [x, y] : {std::pair{14, 0}, {0, 24}, {-1, 3}, {3, -1}}) {
        map->SetCellState(x, y, MapCellEffectType::Fire, 3.f, 10, 2, 7);
        EXPECT_FALSE(map->GetCell(x, y));
    }
    map->SetCellState(2, 2, MapCellEffectType::Fire, 3.f, 10, 2, 7);
    ASSERT_TRUE(map->GetCell(2, 2));
    EXPECT_EQ(map->GetCell(2, 2)->StatesProperties[4].View, 1);
    map->SetCellState(2, 2, MapCellEffectType::Fire, 5.f, -1, -1, -1);
    EXPECT_FLOAT_EQ(State(2, 2, MapCellEffectType::Fire), 5.f);
    EXPECT_EQ(map->GetCell(2, 2)->QueryEffectsStatePlusEffectValue(MapCellEffectType::Fire), 10);
    EXPECT_EQ(map->GetCell(2, 2)->QueryEffectsStatePropertyCombatTargetCamp(MapCellEffectType::Fire), 7);
    map->SetCellState(2, 2, MapCellEffectType::Fire, 5.f, -1, 1, -1);
    EXPECT_EQ(map->GetCell(2, 2)->StatesProperties[4].View, 2);
    map->SetCellState(2, 2, MapCellEffectType::Fire, 5.f, -1, 4, -1);
    EXPECT_EQ(map->GetCell(2, 2)->StatesProperties[4].View, 0);
    map->SetCellState(2, 2, MapCellEffectType::Water, -1.f, 0, 2, 7);
    EXPECT_EQ(map->GetCell(2, 2)->StatesProperties[1].View, 0);

    // A false condition leaves the basket alone; the callback runs last, with the cell
    // as the setter left it, and may set further cells.
    int called = 0;
    map->SetCellState(2, 2, MapCellEffectType::Ice, 4.f, 1, 1, 1,
                      [](int, int, const KV::MapCellBasket&) { return false; },
                      [&](int, int, const KV::MapCellBasket&) { ++called; });
    EXPECT_FALSE(map->GetCell(2, 2)->Has(MapCellEffectType::Ice));
    EXPECT_EQ(called, 0);
    map->SetCellState(2, 2, MapCellEffectType::Ice, 4.f, 1, 1, 1,
                      [&](int x, int y, const KV::MapCellBasket& cell) {
                          // Asking the map again from a condition does not lock it twice.
                          return x == 2 && y == 2 && cell.Has(MapCellEffectType::Water) &&
                                 map->HasCellState(x, y, MapCellEffectType::Water);
                      },
                      [&](int x, int y, const KV::MapCellBasket& cell) {
                          ++called;
                          EXPECT_FLOAT_EQ(cell.States[2], 4.f);
                          map->SetCellState(x + 1, y, MapCellEffectType::Ice, 1.f);
                      });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(map->HasCellState(3, 2, MapCellEffectType::Ice));
    auto cell = map->GetCell(2, 2);

    for (auto [time, has] : {std::pair{-10.f, false}, {-2.f, false}, {-1.9f, true}, {-1.f, true}, {0.f, true},
                             {0.5f, true}}) {
        cell->States[2] = time;
        EXPECT_EQ(cell->Has(MapCellEffectType::Ice), has) << time;
    }
}

TEST_F(CellEffectMapTest, AreasSelectCirclesConesAndClampedBlocks) {
    map->OnAwake();
    const glm::vec3 centre = battle.LocationPositionGridCenter(5, 5, 1);
    auto cells = [&](float radius, float angle, glm::vec3 dir, UnitTileMapManager::Shape shape) {
        map->OnDispose();
        map = std::make_unique<UnitTileMapManager>();
        map->SetBattleSource([this] { return &battle; });
        map->UseWorkerThread(false);
        map->OnAwake();
        map->SetCellState(centre, radius, angle, dir, MapCellEffectType::Grass, -1.f, 0, 2, 7, {}, {}, shape);
        std::set<std::pair<int, int>> set;
        for (int x = 0; x < 14; ++x)
            for (int y = 0; y < 24; ++y)
                if (map->GetCell(x, y)) set.emplace(x, y);
        return set;
    };
    using Set = std::set<std::pair<int, int>>;
    const glm::vec3 east(1.f, 0.f, 0.f);
    EXPECT_EQ(cells(1.f, 360.f, east, UnitTileMapManager::Shape::Circle),
              (Set{{4, 5}, {5, 4}, {5, 5}, {5, 6}, {6, 5}}));
    EXPECT_EQ(cells(0.5f, 360.f, east, UnitTileMapManager::Shape::Circle), (Set{{5, 5}}));
    EXPECT_EQ(cells(1.f, 90.f, east, UnitTileMapManager::Shape::Circle), (Set{{6, 5}}));
    EXPECT_TRUE(cells(1.f, 270.f, east, UnitTileMapManager::Shape::Circle).contains({5, 5}));
    EXPECT_EQ(cells(1.f, 360.f, east, UnitTileMapManager::Shape::Square).size(), 9u);

    map->SetCellState(glm::vec3(-5.f, 0.f, -5.f), 1.f, 360.f, east, MapCellEffectType::Fire, 1.f, 1, 2, 7, {}, {},
                      UnitTileMapManager::Shape::Square);
    EXPECT_TRUE(map->GetCell(0, 0));
}

TEST_F(CellEffectMapTest, StartMarksWaterPiecesStonesAndBuildings) {
    KV::Singleton<KV::MapData>::Dock().Tiles().evTypeShapes = {KV::IntGrid(1, 1, 1), KV::IntGrid(2, 1, 1)};
    battle.hasPieces = true;
    battle.pieces.push_back(std::make_shared<KV::IBattleManager::EvaPair>(glm::ivec2(3, 4), 2));
    battle.pieces.push_back(std::make_shared<KV::IBattleManager::EvaPair>(glm::ivec2(8, 8), 1));
    testing_support::FakeEvaPlusUnit stone(KV::EvaPlusType::Stone);
    stone.StandOn(10, 10);
    battle.AddPlus(battle.pieces[1], stone);
    FakeMapUnit tower(KV::UnitType::Tower);
    tower.StandOn(1, 1);
    battle.Add(tower);

    map->OnAwake();
    for (int x : {3, 4}) {
        auto cell = map->GetCell(x, 4);
        ASSERT_TRUE(cell);
        EXPECT_FLOAT_EQ(cell->States[1], -1.f);
        EXPECT_EQ(cell->QueryEffectsStatePropertyCombatIdentify(MapCellEffectType::Water), 2);
        EXPECT_EQ(cell->QueryEffectsStatePropertyCombatTargetCamp(MapCellEffectType::Water), 7);
    }
    EXPECT_FALSE(map->GetCell(8, 8));
    EXPECT_FLOAT_EQ(State(10, 10, MapCellEffectType::Obstacle), -1.f);
    EXPECT_FLOAT_EQ(State(1, 1, MapCellEffectType::Obstacle), -1.f);
    map->OnDispose();  // while the test's units still exist
}

TEST_F(CellEffectMapTest, FireRunsOutAfterItsTimeAndItsViewGoes) {
    map->OnAwake();
    map->SetCellState(3, 3, MapCellEffectType::Fire, 3.f, 10, 2, 7);
    const std::uint64_t basketId = map->GetCell(3, 3)->UniqueID();
    map->RunWorkerPass();  // first pass of a new basket counts 0.02 s
    EXPECT_FLOAT_EQ(State(3, 3, MapCellEffectType::Fire), 2.98f);
    map->OnUpdate();
    ASSERT_NE(map->ViewOf(MapCellEffectType::Fire, basketId), nullptr);
    EXPECT_EQ(map->ViewOf(MapCellEffectType::Fire, basketId)->transform().position(),
              battle.LocationPositionGridCenter(3, 3, 1));

    engine::Time::setTimeScale(0.f);  // no countdown while the game stands still
    Step(1.f);
    Step(1.f);
    EXPECT_FLOAT_EQ(State(3, 3, MapCellEffectType::Fire), 2.98f);
    engine::Time::setTimeScale(1.f);

    Step(1.f);
    Step(1.f);
    EXPECT_NEAR(State(3, 3, MapCellEffectType::Fire), 0.98f, 1e-4f);
    EXPECT_EQ(map->ViewCount(MapCellEffectType::Fire), 1u);
    Step(1.f);
    EXPECT_FLOAT_EQ(State(3, 3, MapCellEffectType::Fire), -10.f);
    map->OnUpdate();
    EXPECT_EQ(map->ViewCount(MapCellEffectType::Fire), 0u);
    Step(1.f);  // the value is still positive, so the basket keeps its cell
    EXPECT_TRUE(map->GetCell(3, 3));

    // A basket with nothing left is parked; the next cell reuses it with a new id.
    map->SetCellState(3, 3, MapCellEffectType::Fire, -10.f, 0, 0, 0);
    Step(1.f);
    EXPECT_FALSE(map->GetCell(3, 3));
    map->SetCellState(7, 9, MapCellEffectType::Ice, 4.f, 0, 1, 1);
    auto reused = map->GetCell(7, 9);
    EXPECT_NE(reused->UniqueID(), basketId);
    EXPECT_EQ(reused->pos_x, 7);
    EXPECT_FLOAT_EQ(reused->States[4], -10.f);
    EXPECT_EQ(reused->viewState[4], 0);
}

TEST_F(CellEffectMapTest, OwnerChangeSwapsTheViewAndClearingRemovesIt) {
    map->OnAwake();
    map->SetCellState(1, 1, MapCellEffectType::Fire, -1.f, 5, 2, 7);
    const std::uint64_t id = map->GetCell(1, 1)->UniqueID();
    Step(0.1f);
    Step(0.1f);
    ASSERT_EQ(map->ViewCount(MapCellEffectType::Fire), 1u);
    engine::GameObject* red = map->ViewOf(MapCellEffectType::Fire, id);
    EXPECT_EQ(red->name(), "RedFire");
    map->SetCellState(1, 1, MapCellEffectType::Fire, -1.f, -1, 1, -1);
    Step(0.1f);
    Step(0.1f);
    ASSERT_EQ(map->ViewCount(MapCellEffectType::Fire), 1u);
    EXPECT_EQ(map->ViewOf(MapCellEffectType::Fire, id)->name(), "BlueFire");
    map->SetCellState(1, 1, MapCellEffectType::Fire, -10.f);
    Step(0.1f);
    Step(0.1f);
    EXPECT_EQ(map->ViewCount(MapCellEffectType::Fire), 0u);
}

TEST_F(CellEffectMapTest, EffectsReachWatchedUnitsByTheTable) {
    map->OnAwake();
    map->SetCellState(4, 4, MapCellEffectType::Fire, -1.f, 10, 1, 7);
    map->SetCellState(5, 4, MapCellEffectType::Fire, -1.f, 20, 1, 7);
    map->SetCellState(8, 8, MapCellEffectType::Water, -1.f, 0, 2, 7);
    FakeMapUnit monster(KV::UnitType::Creature, 1);
    monster.StandOn(4, 4);
    monster.shape = {{1}, {1}};  // covers (4, 4) and (5, 4)
    FakeMapUnit warrior(KV::UnitType::Creature, 2);
    warrior.creatureKind = 2;
    warrior.walkInWater = true;
    warrior.StandOn(8, 8);
    FakeMapUnit enemyInWater(KV::UnitType::Creature, 1);
    enemyInWater.walkInWater = true;
    enemyInWater.StandOn(8, 8);
    for (FakeMapUnit* u : {&monster, &warrior, &enemyInWater}) {
        battle.Add(*u);
        map->RegisterUnitToCheckCell(u);
    }
    map->RunWorkerPass();
    map->OnUpdate();
    EXPECT_EQ(monster.fireHits, std::vector<std::int32_t>{10});
    EXPECT_EQ(warrior.inWater, 1);
    EXPECT_EQ(enemyInWater.inWater, 0);
    EXPECT_EQ(enemyInWater.outWater, 2);  // outside water, and a monster not on ice

    // The worker sees the unit as the main thread handed it over at the last pass.
    warrior.StandOn(9, 12);
    Step(0.1f);
    Step(0.1f);
    Step(0.1f);
    EXPECT_EQ(warrior.inWater, 2);
    EXPECT_EQ(warrior.outWater, 1);
    EXPECT_EQ(monster.fireHits.size(), 1u);  // not re-armed: no second hit

    // A unit that left the battle is not touched, even when its pass is pending.
    const int before = warrior.outWater;
    battle.Remove(warrior);
    Step(0.1f);
    Step(0.1f);
    EXPECT_EQ(warrior.outWater, before);
    map->OnDispose();  // while the test's units still exist
}

TEST_F(CellEffectMapTest, TheLastWatchRequestOfAFrameWins) {
    map->OnAwake();
    FakeMapUnit a, b;
    a.StandOn(2, 2);
    b.StandOn(6, 6);
    battle.Add(a);
    battle.Add(b);
    map->RegisterUnitToCheckCell(&a);
    map->RemoveUnitFormCheckCell(&a);
    map->RemoveUnitFormCheckCell(&b);
    map->RegisterUnitToCheckCell(&b);
    FakeMapUnit gone;
    map->RegisterUnitToCheckCell(&gone);  // not among the active units: dropped
    map->RunWorkerPass();
    map->OnUpdate();
    EXPECT_EQ(map->WatchedCount(), 1u);
    EXPECT_EQ(a.outWater, 0);
    EXPECT_EQ(b.outWater, 2);  // not in water, and a monster not on ice

    // Readers see the footprints of the last finished pass once the next pass swaps them in.
    FakeMapUnit walker;
    walker.StandOn(6, 6);
    EXPECT_FALSE(map->IsConflictExistUnit(&walker));
    map->RunWorkerPass();
    FakeMapUnit flyer;
    flyer.fly = true;
    flyer.StandOn(6, 6);
    EXPECT_FALSE(map->IsConflictExistUnit(&flyer));
    EXPECT_TRUE(map->IsConflictExistUnit(&walker));

    map->OnDispose();
    EXPECT_EQ(b.cleared, 1);
    EXPECT_FALSE(map->IsConflictExistUnit(&walker));
    map->RegisterUnitToCheckCell(&a);  // ignored after disposal
    map->OnDispose();  // while the test's units still exist
}

// A unit that names its cell many times over: the worker's pass takes long for it.
class CrowdUnit : public FakeMapUnit {
public:
    void GetLocationBodySquare(std::vector<glm::ivec2>& cells) const override {
        FakeMapUnit::GetLocationBodySquare(cells);
        cells.resize(100000, cells.front());
    }
};

// A short fight on the map: a monster walks east through timed fire, a warrior is
// watched in water for a while, a crowd stands beside the fire. Each frame's record:
// hits, water notices, the fire left on a cell and the fire views shown.
std::string PlayOnMap(UnitTileMapManager& map, testing_support::FakeGridBattle& battle, bool workerThread,
                      const std::function<void(float)>& frame) {
    map.UseWorkerThread(workerThread);
    map.OnAwake();
    if (workerThread) {
        EXPECT_TRUE(map.HasWorker());
    } else {
        map.RunWorkerPass();  // the worker's first turn
    }
    FakeMapUnit monster(KV::UnitType::Creature, 1);
    FakeMapUnit warrior(KV::UnitType::Creature, 2);
    warrior.walkInWater = true;
    warrior.StandOn(8, 8);
    monster.StandOn(3, 4);
    CrowdUnit crowd;
    crowd.StandOn(5, 5);
    battle.Add(monster);
    battle.Add(warrior);
    battle.Add(crowd);
    map.RegisterUnitToCheckCell(&monster);
    map.RegisterUnitToCheckCell(&crowd);
    for (int x = 4; x <= 6; ++x) map.SetCellState(x, 4, MapCellEffectType::Fire, 2.f, 7, 2, 7);
    map.SetCellState(8, 8, MapCellEffectType::Water, -1.f, 0, 2, 7);
    std::string record;
    for (int i = 0; i < 24; ++i) {
        if (i % 3 == 2) monster.StandOn(static_cast<int>(monster.position.x) + 1, 4);
        if (i == 10) map.RegisterUnitToCheckCell(&warrior);
        if (i == 16) map.RemoveUnitFormCheckCell(&warrior);
        monster.fireBorn = true;
        frame(0.25f);
        const auto cell = map.GetCell(5, 4);
        record += std::to_string(i) + ": " + std::to_string(monster.fireHits.size()) + " " +
                  std::to_string(monster.outWater) + " " + std::to_string(warrior.inWater) + " " +
                  std::to_string(warrior.outWater) + " " +
                  (cell ? std::to_string(cell->States[KV::MapCellBasket::Index(MapCellEffectType::Fire)]) : "-") +
                  " " + std::to_string(map.ViewCount(MapCellEffectType::Fire)) + "\n";
    }
    EXPECT_FALSE(monster.fireHits.empty());
    EXPECT_GT(warrior.inWater, 0);
    map.OnDispose();  // while the units still exist
    battle.Remove(monster);
    battle.Remove(warrior);
    battle.Remove(crowd);
    EXPECT_FALSE(map.HasWorker());
    return record;
}

// The worker thread hands each pass back in the frame it was handed over, however fast
// it runs: a fight with the thread plays frame for frame as with the passes run in
// turn on the main thread.
TEST_F(CellEffectMapTest, TheWorkerThreadPlaysFrameForFrameAsPassesRunInTurn) {
    const std::string threaded = PlayOnMap(*map, battle, true, [this](float dt) {
        Frames(1, dt);
        map->OnUpdate();
    });
    auto second = std::make_unique<UnitTileMapManager>();
    second->SetBattleSource([this] { return &battle; });
    second->SetViewTemplateSource([this](std::int32_t view) -> const engine::GameObject* {
        return view == 1 ? redFire.get() : view == 2 ? blueFire.get() : nullptr;
    });
    map = std::move(second);
    const std::string inTurn = PlayOnMap(*map, battle, false, [this](float dt) { Step(dt); });
    EXPECT_EQ(threaded, inTurn);
}

// The main thread's setters (with conditions and callbacks that set further cells)
// and reads go on while the worker counts down and parks baskets; the thread
// sanitizer job runs this.
TEST_F(CellEffectMapTest, SettersCallbacksAndReadsWhileTheWorkerRuns) {
    map->UseWorkerThread(true);
    map->OnAwake();
    ASSERT_TRUE(map->HasWorker());
    FakeMapUnit monster(KV::UnitType::Creature, 1);
    monster.StandOn(5, 5);
    battle.Add(monster);
    map->RegisterUnitToCheckCell(&monster);
    const glm::vec3 east(1.f, 0.f, 0.f);
    int callbacks = 0, seen = 0;
    for (int i = 0; i < 3000; ++i) {
        const int x = i % 14, y = (i / 14) % 24;
        map->SetCellState(
            battle.LocationPositionGridCenter(x, y, 1), 1.f, 360.f, east, MapCellEffectType::Fire, 0.05f, 3, 2, 7,
            [](int, int, const KV::MapCellBasket& cell) { return !cell.Has(MapCellEffectType::Water); },
            [&](int cx, int cy, const KV::MapCellBasket& cell) {
                ++callbacks;
                if (cell.Has(MapCellEffectType::Fire))
                    map->SetCellStateProperty(cx, cy, MapCellEffectType::Fire, 4, -1, -1);
            });
        if (i % 7 == 0) map->SetCellState(x, y, MapCellEffectType::Water, 0.02f, 0, 2, 7);
        if (map->GetCell(x, y)) ++seen;
        for (const auto& cell : map->GetCellStates(&monster)) seen += cell ? 1 : 0;
        seen += map->HasCellState(5, 5, MapCellEffectType::Fire) ? 1 : 0;
        map->IsConflictExistUnit(&monster);
        Frames(1, 0.01f);
        map->OnUpdate();
        monster.fireBorn = true;
    }
    EXPECT_GT(callbacks, 0);
    EXPECT_GT(seen, 0);
    map->OnDispose();
    EXPECT_FALSE(map->HasWorker());
}

} // namespace

namespace {

class PooledCellEffectMapTest : public testing_support::FrameworkTest {};

// Parked in its pool the map keeps no thread and forgets the fight; handed out again
// it starts one.
TEST_F(PooledCellEffectMapTest, RecycleThenCreateRunsExactlyOneWorker) {
    testing_support::FakeGridBattle battle;
    int uses = 0;
    testing_support::ExpectOneWorkerPerUse<UnitTileMapManager>(
        [&battle](UnitTileMapManager& m) { m.SetBattleSource([&battle] { return &battle; }); },
        KV::TaskThreadType::MapEffectWatch, [&uses](UnitTileMapManager& m) {
            EXPECT_FALSE(m.GetCell(2, 3)) << "a reused map starts empty";
            m.SetCellState(2, 3, MapCellEffectType::Fire, 5.f, 10, 2, -1);
            EXPECT_TRUE(m.HasCellState(2, 3, MapCellEffectType::Fire));
            ++uses;
        });
    EXPECT_EQ(uses, 3);
}

// Taken from the object pool, the map starts through its awake system and is stepped
// by its update system; released, it is disposed.
TEST_F(PooledCellEffectMapTest, PoolStartsStepsAndDisposesTheMap) {
    KV::MapSystems::Register();
    testing_support::FakeGridBattle battle;
    UnitTileMapManager& map = KV::ObjectPoolOf<UnitTileMapManager>::Create([&](UnitTileMapManager& m) {
        m.SetBattleSource([&battle] { return &battle; });
        m.UseWorkerThread(false);
    });
    EXPECT_FALSE(map.IsDisposed());
    map.SetCellState(2, 3, MapCellEffectType::Fire, 0.5f, 10, 2, -1);
    for (int i = 0; i < 40; ++i) {
        Frames(1, 0.05f);
        map.RunWorkerPass();
    }
    EXPECT_LT(map.GetCell(2, 3)->States[KV::MapCellBasket::Index(MapCellEffectType::Fire)], 0.f);
    KV::ObjectPoolOf<UnitTileMapManager>::Release(map);
}

} // namespace
