/*
 * Builds camp bases through the unit factory on a fixture battlefield and checks their whole life:
 * choice of class by record, save strings, cell marks and navigation obstacle, states, death,
 * healing and batch spawning. The fixture files two base records and two component records, and
 * each test builds its base from them and then drives it by direct calls or by advancing the
 * clock. Results are read from the base itself or from the lists the fake manager keeps of spawns
 * and destroyed buildings. A test that needs real cell marks must install the cell map before it
 * builds a base.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/map/UnitTileMapManager.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/camps/ACampBase.h"
#include "battle/units/camps/Camp.h"
#include "battle/units/camps/CampFactory.h"
#include "battle/units/camps/SelfDeliverBase.h"
#include "battle/units/CampsTest.h"
#include "contracts/UnitInterActiveObject.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateLoader.h"
#include "support/EngineTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CampsTest;

constexpr std::int32_t BaseId = 5000;
constexpr std::int32_t SpawnerId = 5001;

class CampBaseTest : public CampsTest {
protected:
    void SetUp() override {
        CampsTest::SetUp();
        // Both bases start with 850 hit points, and the expected values in the tests below are
        // worked out from that number.
        FixtureTables::Unit(BaseId, UnitVO::FunctionCamp, 850);
        FixtureTables::Unit(SpawnerId, UnitVO::FunctionCamp, 850).Subclass = 1;
        // Only 301 and 302 are filed here, so the save strings can use 999 as a component that
        // doesn't exist.
        FixtureTables::Component(301, {FixtureTables::Attribute(1, 0.f)});
        FixtureTables::Component(302, {FixtureTables::Attribute(1, 0.f)});
    }
    void TearDown() override {
        // The map is disposed while the manager it reads through its battle source is still there,
        // so this comes before the parent's teardown. A test that never called CellMap has no map
        // to dispose.
        if (map && !map->IsDisposed()) map->OnDispose();
        map.reset();
        CampsTest::TearDown();
    }
    // Gives null both when the factory builds nothing and when the unit is no ACampBase, so the
    // tests assert the result before using it.
    ACampBase* Base(std::int32_t id = BaseId, glm::ivec2 cell = {5, 7}) {
        return dynamic_cast<ACampBase*>(Build(id, Combater::Player, cell));
    }
    // The battle's real cell-effect map, without its worker thread.
    UnitTileMapManager& CellMap() {
        // The battle source and the threading choice are set before OnAwake. Without a worker
        // thread the marks are made on the test's own thread, so stepping the clock is enough to
        // see them. The fixture owns the map; the manager gets a plain pointer.
        map = std::make_unique<UnitTileMapManager>();
        map->SetBattleSource([this] { return &manager; });
        map->UseWorkerThread(false);
        map->OnAwake();
        manager.effectMap = map.get();
        return *map;
    }
    // Keeps the order in which the unit holds its components, so the comparisons check order as
    // well as content.
    static std::vector<std::int32_t> Mounted(const AUnit& unit) {
        std::vector<std::int32_t> ids;
        for (const AUnitComponent* c : unit.PickedUnitComponents()) ids.push_back(c->ID());
        return ids;
    }

    std::unique_ptr<UnitTileMapManager> map;
};

// Subclass 0 gives a MainBase, 1 a SelfDeliverBase and CannonSubclass a Camp. An unknown subclass
// such as 3 gives null and not a default base.
TEST_F(CampBaseTest, TheFactoryBuildsABaseOrTheCannonByTheRecordsSubclass) {
    EXPECT_NE(dynamic_cast<MainBase*>(Base(BaseId)), nullptr);
    EXPECT_NE(dynamic_cast<SelfDeliverBase*>(Base(SpawnerId)), nullptr);
    FixtureTables::Unit(5002, UnitVO::FunctionCamp).Subclass = CampFactory::CannonSubclass;
    EXPECT_NE(dynamic_cast<Camp*>(Build(5002)), nullptr);
    FixtureTables::Unit(5003, UnitVO::FunctionCamp).Subclass = 3;
    EXPECT_EQ(Build(5003), nullptr);
}

TEST_F(CampBaseTest, SaveStringsCarryTheComponentsTheHitPointsAndTheCell) {
    EnterBattleFlow();
    ACampBase* base = Base(BaseId, {6, 2});
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->ToSaveValue(), "props,hp:850,ix:6,iz:2");
    // The hp in the text is ignored on reading: hp:1 goes in, yet the next save still writes the
    // current 850.
    base->FromSaveValue("props,301,hp:1,ix:6,iz:2");
    EXPECT_EQ(base->ToSaveValue(), "props,301,hp:850,ix:6,iz:2");
}

TEST_F(CampBaseTest, ReadingASaveStringMountsItsComponentsAndMovesToItsCellWithFullHitPoints) {
    struct Case {
        std::string text;
        std::vector<std::int32_t> mounted;
        glm::ivec2 cell;
    };
    // Cells count from 0 on a field 14 wide and 24 deep, so ix:14 and iz:24 are the first values
    // past each edge. A bad cell drops only the move; the components in the same text are still
    // mounted.
    const Case cases[] = {
        {"props,hp:500,ix:3,iz:1", {}, {3, 1}},
        {"props,301,302,hp:500,ix:3,iz:1", {301, 302}, {3, 1}},
        // Damaged texts: an unknown component and a piece that is no number are skipped.
        {"props,301,999,x,hp:500,ix:3,iz:1", {301}, {3, 1}},
        // Too short, empty or without a readable cell: the base stays as built.
        {"hp:500,ix:3,iz:1", {}, {5, 7}},
        {"", {}, {5, 7}},
        {"props,302,hp:500,ix:a,iz:1", {302}, {5, 7}},
        // A damaged save with a cell off the field: the base keeps its map cell.
        {"props,301,hp:500,ix:9999,iz:-5", {301}, {5, 7}},
        {"props,hp:500,ix:14,iz:3", {}, {5, 7}},
        {"props,hp:500,ix:3,iz:24", {}, {5, 7}},
    };
    EnterBattleFlow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ACampBase* base = Base();
        ASSERT_NE(base, nullptr);
        base->FromSaveValue(c.text);
        EXPECT_EQ(Mounted(*base), c.mounted);
        std::int32_t x = 0, z = 0;
        manager.LocationIndex(base->TF() ? base->TF()->position() : base->Position(), x, z);
        EXPECT_EQ(glm::ivec2(x, z), c.cell);
        EXPECT_EQ(base->CurHP(), 850);
        // Handing the base back lets the next case start with a fresh one on cell 5,7, with no
        // components left from this case.
        UnitFactory::Recycle(base);
    }
}

TEST_F(CampBaseTest, EveryKindOfBaseClearsItsCellMarksAndObstacleWhenHandedBack) {
    UnitTileMapManager& cells = CellMap();
    EnterBattleFlow();
    for (std::int32_t id : {BaseId, SpawnerId}) {
        SCOPED_TRACE(id);
        ACampBase* base = Base(id, {5, 7});
        ASSERT_NE(base, nullptr);
        clock.Step(2);
        // A base built at 5,7 covers two by two cells, up to 6,8. Cell 7,7 is the first one to its
        // right and must stay unmarked.
        for (glm::ivec2 c : {glm::ivec2{5, 7}, {6, 7}, {5, 8}, {6, 8}})
            EXPECT_TRUE(cells.HasCellState(c.x, c.y, MapCellEffectType::Obstacle)) << c.x << "," << c.y;
        EXPECT_FALSE(cells.HasCellState(7, 7, MapCellEffectType::Obstacle));
        ASSERT_NE(base->ObstacleObject(), nullptr);
        UnitFactory::Recycle(base);
        for (glm::ivec2 c : {glm::ivec2{5, 7}, {6, 7}, {5, 8}, {6, 8}})
            EXPECT_FALSE(cells.HasCellState(c.x, c.y, MapCellEffectType::Obstacle)) << c.x << "," << c.y;
        EXPECT_EQ(base->ObstacleObject(), nullptr);
    }
}

TEST_F(CampBaseTest, TheShippedBasesNavigationObstacleIsSwitchedByTheBaseAndLeftOffWhenHandedBack) {
    engine::RegisterNavComponents();
    engine::GameObject* meshObject = engine::GameObject::Create("NavMesh");
    meshObject->AddComponent<engine::NavMeshService>();
    auto look = engine::TemplateLoader::LoadFile(testing_support::SourceDir() /
                                                 "content/Resources/UnitPrefab/Camp/Unit_2100.prefab.json");
    ASSERT_NE(look, nullptr);
    (*Source::Battle::UnitCampPrefabs)["Unit_2100"] = std::shared_ptr<engine::GameObject>(std::move(look));
    // The look has to be in the record before Base() builds from it; the template was filed under
    // the same name just above.
    FixtureTables::Unit(BaseId, UnitVO::FunctionCamp, 850).Appearance = "Unit_2100";
    EnterBattleFlow();
    ACampBase* base = Base();
    ASSERT_NE(base, nullptr);
    // The component pointer is kept because the base forgets its obstacle when handed back, and
    // the test must still see that the obstacle was switched off.
    engine::NavMeshObstacle* obstacle = base->NavObstacle().Obstacle();
    ASSERT_NE(obstacle, nullptr);
    EXPECT_FALSE(obstacle->enabled());
    base->SetObstacleEnable();
    EXPECT_TRUE(obstacle->enabled());
    EXPECT_TRUE(obstacle->placed());
    base->SetObstacleFalse();
    EXPECT_FALSE(obstacle->placed());
    // Switched on again so that handing the base back has an enabled obstacle to turn off;
    // otherwise the last check would pass without any work done.
    base->SetObstacleEnable();
    UnitFactory::Recycle(base);
    EXPECT_EQ(base->NavObstacle().Obstacle(), nullptr);
    EXPECT_FALSE(obstacle->enabled());
    engine::Object::DestroyImmediate(meshObject);
}

TEST_F(CampBaseTest, AnIdleBaseSearchesInTheSameUpdateTheFightRunsAndIdlesAtSettlement) {
    EnterBattleFlow();
    ACampBase* base = Base();
    ASSERT_NE(base, nullptr);
    base->SetState(UnitState::Idle);
    manager.mode = BattleManagerMode::Playing;
    // OnUpdate is called directly, so exactly one update lies between setting the mode and reading
    // the state.
    base->OnUpdate();
    EXPECT_EQ(base->State(), UnitState::Searching);
    manager.mode = BattleManagerMode::Settlement;
    base->OnUpdate();
    EXPECT_EQ(base->State(), UnitState::Idle);
}

TEST_F(CampBaseTest, ALethalHitGoesToDieAndADoubleTenthLaterTheManagerRemovesTheBase) {
    EnterBattleFlow();
    ACampBase* base = Base();
    ASSERT_NE(base, nullptr);
    clock.Step(2);
    auto hit = UnitInterActiveObject::Get();
    hit->AttackCorrect = 100.f;  // 425 doubled
    // The correction is a percentage on top: 425 plus 100 percent is 850, exactly the full hit
    // points, so the base falls to 0 and dies.
    base->Damage(425, hit.get(), nullptr);
    EXPECT_EQ(base->State(), UnitState::Die);
    EXPECT_TRUE(base->HudShown());
    // A second hit after death only lowers the hit points; the death runs once.
    base->Damage(10, nullptr, nullptr);
    // The removal must fall between 0.15 and 0.25 seconds after the lethal hit. The later hit of
    // 10 neither removes the base early nor is clamped, which leaves -10.
    clock.Advance(0.15f);
    EXPECT_TRUE(manager.destroyedBuildings.empty());
    clock.Advance(0.1f);
    ASSERT_FALSE(manager.destroyedBuildings.empty());
    EXPECT_EQ(manager.destroyedBuildings.front(), base);
    EXPECT_EQ(base->CurHP(), -10);
}

TEST_F(CampBaseTest, HealingAtFullHitPointsChangesNothingAndHealingIsCappedAtTheMaximum) {
    ACampBase* base = Base();
    ASSERT_NE(base, nullptr);
    base->RecoverHP(50);
    EXPECT_EQ(base->CurHP(), 850);
    // From 750, healing by 500 would give 1250; the cap holds it at 850.
    base->Damage(100, nullptr, nullptr);
    base->RecoverHP(500);
    EXPECT_EQ(base->CurHP(), 850);
}

TEST_F(CampBaseTest, ASpawningBaseStartsItsNextBatchWhenTheLastSpawnOfTheBatchIsLost) {
    auto* base = dynamic_cast<SelfDeliverBase*>(Base(SpawnerId));
    ASSERT_NE(base, nullptr);
    LevelSubSchedule first;
    // The base takes only the entries whose third value matches the 4 given to SetPlans. Unit 71
    // has two birth times and 72 has one, which makes three spawns; 73 carries 9 and is left out.
    first.monsters = {{0, 71, 4, {0.1f, 0.2f}, 0}, {0, 72, 4, {0.3f}, 0}, {0, 73, 9, {0.1f}, 0}};
    LevelSubSchedule second;
    second.monsters = {{0, 74, 4, {0.1f}, 0}};
    base->SetPlans({first, second}, 4);
    base->StartOneDeliverBatch();
    EXPECT_EQ(base->BatchPlanCount(), 3);
    clock.Advance(0.5f);
    ASSERT_EQ(manager.spawns.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(manager.spawns[i].side, static_cast<std::int32_t>(Combater::Enemy));
        EXPECT_EQ(manager.spawns[i].priority, static_cast<std::int32_t>(i));
    }
    // Spawns come in order of birth time: 71 at 0.1, 71 at 0.2, then 72 at 0.3.
    EXPECT_EQ(manager.spawns[2].unitId, 72);
    for (std::uint64_t id : {11u, 12u, 13u}) base->RegisterBornUnit(id);
    // Registering the same id twice counts once, so the batch still has three members.
    base->RegisterBornUnit(11);
    EXPECT_EQ(base->BatchAddCount(), 3);
    base->UnRegisterBornUnit(11);
    // Id 99 was never registered and must not count as a loss. After 11 and 12 are gone, 13 is
    // still alive, so no new batch may start.
    base->UnRegisterBornUnit(99);
    base->UnRegisterBornUnit(12);
    clock.Advance(0.2f);
    EXPECT_EQ(manager.spawns.size(), 3u);
    // With 13 the batch is empty and the second plan starts; its only spawn is due after 0.1
    // seconds, inside the 0.2 advanced here.
    base->UnRegisterBornUnit(13);
    clock.Advance(0.2f);
    ASSERT_EQ(manager.spawns.size(), 4u);
    EXPECT_EQ(manager.spawns[3].unitId, 74);
}

} // namespace
