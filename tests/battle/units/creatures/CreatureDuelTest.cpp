/*
 * Plays one whole fight with the registered creature kinds: a warrior finds a monster behind a
 * wall, walks around it, strikes until the monster is dead and lets go of it. The fixture writes
 * the records, stands up the walls, scans them into a grid graph and connects the map of creature
 * obstacles. The test then steps the clock and the map together, notes what it sees in each frame
 * and judges the notes after the fight. Setup order matters: layer names come before masks, and
 * walls before the scan.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/map/UnitTileMapManager.h"
#include "battle/units/creatures/AWarrior.h"
#include "battle/units/creatures/CreatureKinds.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/combat/SkillVODictionary.h"
#include "engine/path/PathService.h"
#include "engine/path/PhysicsObstacleQuery.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "support/battle/CreaturesTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CreaturesTest;

// The real warrior kinds on the 14 x 24 battlefield (cells 1 wide and 1.5 deep from
// x -7, z 0): a grid graph of half-unit nodes blocked by the obstacle layers, the
// battle's cell-effect map for creature obstacles, real bullets and skills. A player
// melee warrior at (6, 2) and an enemy monster that does not walk at (6, 12), with a
// wall of cells 3 to 8 across row 7 between them.
class CreatureDuelTest : public CreaturesTest {
protected:
    void SetUp() override {
        CreaturesTest::SetUp();
        CreatureKinds::Register();
        // The names have to exist before GetMask looks them up further down. Layer 16, given to
        // the wall template below, is the one named ObstacleMask, and that is how the scan comes
        // to see the walls.
        engine::LayerMask::SetLayerName(14, "ObstacleUnitMask");
        engine::LayerMask::SetLayerName(15, "AirObstacleUnitMask");
        engine::LayerMask::SetLayerName(16, "ObstacleMask");

        AddCreatureTemplate("DuelCreature", 0.f, 1.f);
        // The box is as wide as three cells and 1.4 deep, a little less than the 1.5 of a row.
        AddUnitTemplate("DuelWall", {3.f, 1.f, 1.4f});
        (*Source::Battle::UnitTowerPrefabs)["DuelWall"]->SetLayer(16);
        UnitVO& wall = FixtureTables::Unit(3, UnitVO::FunctionWall, 1000);
        wall.Type = 32;
        wall.Appearance = "DuelWall";
        UnitVO& warrior = CreatureRecord(700, 1);
        warrior.Appearance = "DuelCreature";
        warrior.Mobility = 300;
        warrior.SearchRange = 30;  // the monster is in sight from the start
        warrior.SearchSequence = warrior.TargetSequence = {4};
        warrior.Bullet = 901;
        UnitVO& monster = CreatureRecord(701, 1);
        monster.Appearance = "DuelCreature";
        // With strikes of 10 this gives the run 30, 20, 10, 0 that the test compares.
        monster.HP = 30;
        monster.Mobility = 0;
        monster.SearchSequence = monster.TargetSequence = {};
        BulletVO& bullet = FixtureTables::Bullet(901);
        bullet.Type = 0;
        bullet.Camp = 1;
        bullet.Object = 4;
        bullet.Skill = {1};
        SkillVO& skill = Singleton<SkillVODictionary>::Dock().m_MapSkillVO[1];
        skill.ID = 1;
        skill.Type = 0;
        skill.Value = 10000;

        EnterBattleFlow();
        // A wall's anchor is its left cell; the box stands over its three cells.
        for (int x : {3, 6}) {
            AUnit* w = Build(3, Combater::Player, {x, 7});
            ASSERT_NE(w, nullptr);
            w->SetActorPosition(manager.LocationPosition(x, 7) + glm::vec3(1.5f, 0.f, 0.75f));
            w->SetState(UnitState::Idle);
        }
        path = std::make_unique<engine::PathService>();
        path->SetObstacleQuery(std::make_shared<engine::PhysicsObstacleQuery>());
        engine::GridGraphSettings settings;
        // 28 nodes of 0.5 are the 14 units of width, and 72 are the 36 units of 24 rows. Centred
        // on z 18 the graph runs from x -7 to 7 and from z 0 to 36, just over the field. A change
        // of the field size has to be carried through here.
        settings.width = 28;
        settings.depth = 72;
        settings.nodeSize = 0.5f;
        settings.center = {0.f, 0.f, 18.f};
        settings.collision.diameter = 0.5f;
        settings.collision.mask = engine::LayerMask::GetMask({"ObstacleMask", "ObstacleUnitMask"});
        graph = &path->AddGridGraph(settings);
        // The scan asks physics which nodes are covered, so the walls must already stand at their
        // final places. A wall moved later would not be in the graph.
        path->Scan();
        map = std::make_unique<UnitTileMapManager>();
        map->SetBattleSource([this] { return &manager; });
        // Without the worker the map does its work on the test's own thread, in the UpdateAbs
        // calls, so that what a frame shows does not depend on thread timing.
        map->UseWorkerThread(false);
        map->OnAwake();
        manager.effectMap = map.get();
    }
    void TearDown() override {
        // The manager lets go of its plain pointer first, then the units are released while map
        // and path service still exist, and those two follow. The layer names are shared by the
        // whole process and would otherwise carry over into the next test.
        manager.effectMap = nullptr;
        UnitFactory::Release();
        if (!map->IsDisposed()) map->OnDispose();
        map.reset();
        path.reset();
        engine::LayerMask::ResetNames();
        CreaturesTest::TearDown();
    }
    AWarrior* Fighter(std::int32_t id, Combater side, glm::ivec2 cell) {
        auto* c = dynamic_cast<AWarrior*>(Build(id, side, cell, false));
        if (!c) return nullptr;
        // This enters the fighter in the manager's lists, among them the enemy list that must be
        // empty at the end. A unit of another type gives null before it gets here.
        manager.AddCreature(*c);
        c->SetState(UnitState::Idle);
        return c;
    }

    std::unique_ptr<engine::PathService> path;
    engine::GridGraph* graph = nullptr;
    std::unique_ptr<UnitTileMapManager> map;
};

TEST_F(CreatureDuelTest, AWarriorWalksAroundTheWallAndKillsTheMonsterWithItsBullets) {
    AWarrior* warrior = Fighter(700, Combater::Player, {6, 2});
    AWarrior* monster = Fighter(701, Combater::Enemy, {6, 12});
    ASSERT_NE(warrior, nullptr);
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(warrior->Mover(), nullptr);
    ASSERT_TRUE(warrior->Mover()->IsEnable());
    // The id is read while the monster is on the field, because the registries are searched for it
    // after the monster has been taken off.
    const std::uint64_t monsterId = monster->UniqueID();
    // The left edges of cells 3 and 9 bound the wall at x -4 and 2, and rows 7 and 8 bound it at z
    // 10.5 and 12.
    const float wallLeft = manager.LocationPosition(3, 7).x, wallRight = manager.LocationPosition(9, 7).x;
    const float wallNear = manager.LocationPosition(0, 7).z, wallFar = manager.LocationPosition(0, 8).z;
    clock.Step(3);
    StartFight();

    bool detoured = false, crossedTheWall = false, attacked = false, stoodAsObstacle = false;
    std::vector<std::int32_t> hp{monster->CurHP()};
    // At most 3600 frames; the loop ends early once a creature is reported destroyed. The report
    // is looked at before a frame starts, so the notes of the fatal frame are still taken.
    for (int frame = 0; frame < 60 * 60 && manager.destroyedCreatures.empty(); ++frame) {
        clock.Step();
        map->UpdateAbs();
        const glm::vec3 p = warrior->Position();
        // Within the band from z 10.2 to 12.3 the warrior is level with the wall, and x alone
        // decides whether it is beside it or inside it.
        if (p.z > wallNear - 0.3f && p.z < wallFar + 0.3f) {
            if (p.x < wallLeft || p.x > wallRight) detoured = true;
            else crossedTheWall = true;
        }
        attacked = attacked || warrior->State() == UnitState::Attack;
        stoodAsObstacle = stoodAsObstacle || map->ObstacleOf(warrior->UniqueID()) != nullptr;
        // A value is added when it differs from the last one, which leaves one entry per strike
        // however many frames lie between. The two tests in front keep the health from being read
        // once the monster has been taken back.
        if (monster->Active() && monster->HasAttributes() && monster->CurHP() != hp.back()) hp.push_back(monster->CurHP());
    }
    EXPECT_TRUE(detoured);
    EXPECT_FALSE(crossedTheWall);
    EXPECT_TRUE(attacked);
    EXPECT_TRUE(stoodAsObstacle) << "an attacking warrior stands as a path obstacle";
    EXPECT_EQ(hp, (std::vector<std::int32_t>{30, 20, 10, 0})) << "three strikes of attack 10";
    ASSERT_EQ(manager.destroyedCreatures, std::vector<ACreature*>{monster});

    // Gone from every registry: the field's units and enemy list, the map's obstacles
    // and watched units, its pool's live objects; the warrior let go of it.
    EXPECT_FALSE(manager.Units().contains(monsterId));
    EXPECT_TRUE(manager.enemyWarriors().empty());
    EXPECT_EQ(map->ObstacleOf(monsterId), nullptr);
    EXPECT_FALSE(monster->Active());
    EXPECT_EQ(warrior->Target(), nullptr);
    clock.Step(3);
    map->UpdateAbs();
    EXPECT_NE(warrior->State(), UnitState::Attack);
}

} // namespace
