/*
 * Checks how units become capsule obstacles and how these close and free the nodes of a path grid.
 * RegisterUnitToAbs and RemoveUnitFromAbs leave a request, UpdateAbs carries it out and moves
 * standing obstacles, and the graph shows the change one UpdateAbs later. A test therefore steps
 * twice before it expects a node to have changed. The fixture wires one fake battle, one path
 * service and one map manager together, and tears them down in the opposite order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/map/UnitTileMapManager.h"
#include "core/media/GOPool.h"
#include "engine/path/PathService.h"
#include "engine/path/PhysicsObstacleQuery.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "support/FrameworkTest.h"
#include "tests/battle/map/CellEffectFakes.h"

using KV::UnitTileMapManager;
using testing_support::FakeMapUnit;

namespace {

// A ground graph of one node per world unit over the battlefield, blocked by the
// ground obstacle layer.
class CreatureObstacleTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::LayerMask::SetLayerName(20, "ObstacleUnitMask");
        engine::LayerMask::SetLayerName(21, "AirObstacleUnitMask");
        path = std::make_unique<engine::PathService>();
        path->SetObstacleQuery(std::make_shared<engine::PhysicsObstacleQuery>());
        engine::GridGraphSettings settings;
        settings.width = 14;
        settings.depth = 36;
        // 7 ± 7 and 18 ± 18: the graph covers x 0..14 and z 0..36, so a position such as (3.5,
        // 5.5) lies in the middle of a node.
        settings.center = {7.f, 0.f, 18.f};
        settings.collision.diameter = 0.5f;
        // The mask is looked up by name, so both names must be set before this. Layer 21 stays out
        // of it: an obstacle in the air must not close a ground node.
        settings.collision.mask = engine::LayerMask::GetMask({"ObstacleUnitMask"});
        graph = &path->AddGridGraph(settings);
        path->Scan();
        map = std::make_unique<UnitTileMapManager>();
        map->SetBattleSource([this] { return &battle; });
        // The tests read the outcome right after each UpdateAbs, so no work may be left running on
        // another thread.
        map->UseWorkerThread(false);
        map->OnAwake();
        creature.position = {3.5f, 0.f, 5.5f};
        battle.Add(creature);
    }
    void TearDown() override {
        // One test disposes the map itself, hence the check. The path service must outlive the
        // map, because disposal takes the obstacles out of the service's count.
        if (!map->IsDisposed()) map->OnDispose();
        map.reset();
        path.reset();
        // Layer names are static state and would otherwise carry over into other tests.
        engine::LayerMask::ResetNames();
        FrameworkTest::TearDown();
    }
    // Reads the flag stored in the node, not the colliders, so it shows the graph as of its last
    // update.
    bool Blocked(float x, float z) const {
        return !graph->node(graph->NearestNodeIndex({x, 0.f, z})).walkable;
    }

    testing_support::FakeGridBattle battle;
    FakeMapUnit creature;
    std::unique_ptr<engine::PathService> path;
    engine::GridGraph* graph = nullptr;
    std::unique_ptr<UnitTileMapManager> map;
};

TEST_F(CreatureObstacleTest, AnObstacleStandsOneStepAfterItsRequestAndReachesTheGraphInTheNext) {
    map->RegisterUnitToAbs(&creature);
    // A repeated request for the same unit must not make a second obstacle.
    map->RegisterUnitToAbs(&creature);
    map->UpdateAbs();
    ASSERT_EQ(map->ObstacleCount(), 1u);
    engine::CapsuleCollider* collider = map->ObstacleOf(creature.id);
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->gameObject().name(), UnitTileMapManager::ObstacleName);
    EXPECT_EQ(collider->gameObject().layer(), 20);
    EXPECT_EQ(collider->gameObject().transform().position(), glm::vec3(3.5f, 0.f, 5.5f));
    EXPECT_FLOAT_EQ(collider->radius(), 0.01f);
    EXPECT_FLOAT_EQ(collider->height(), 2.f);
    // The capsule stands, but its node is still walkable: the graph learns of it in the next step.
    EXPECT_FALSE(Blocked(3.5f, 5.5f));
    map->UpdateAbs();
    EXPECT_TRUE(Blocked(3.5f, 5.5f));

    // Pushed by 0.15 in all: it stays. Pushed by 0.25: it follows, and the graph is
    // updated at the old and the new place in the next step.
    creature.position = {3.6f, 0.f, 5.55f};
    // The push is 0.1 in x and 0.05 in z, too little for the obstacle to be moved.
    map->UpdateAbs();
    EXPECT_EQ(collider->gameObject().transform().position(), glm::vec3(3.5f, 0.f, 5.5f));
    // The obstacle still stands at x 3.5, so this is a move of 2 onto another node. The collider
    // pointer stays the same: the obstacle is moved, not replaced.
    creature.position = {5.5f, 0.f, 5.5f};
    map->UpdateAbs();
    EXPECT_EQ(collider->gameObject().transform().position(), glm::vec3(5.5f, 0.f, 5.5f));
    EXPECT_TRUE(Blocked(3.5f, 5.5f));
    map->UpdateAbs();
    EXPECT_FALSE(Blocked(3.5f, 5.5f));
    EXPECT_TRUE(Blocked(5.5f, 5.5f));

    map->RemoveUnitFromAbs(&creature);
    map->UpdateAbs();
    EXPECT_EQ(map->ObstacleCount(), 0u);
    EXPECT_EQ(path->countedCount(), 0u);
    // The obstacle and its count are gone at once, while the node waits for the next step.
    EXPECT_TRUE(Blocked(5.5f, 5.5f));
    map->UpdateAbs();
    EXPECT_FALSE(Blocked(5.5f, 5.5f));
}

// Two creatures on one node: it stays blocked while either stands there, and a box
// obstacle under a creature keeps its node blocked after the creature leaves.
TEST_F(CreatureObstacleTest, ANodeIsFreedOnlyWhenTheLastObstacleOnItGoes) {
    FakeMapUnit second;
    second.position = {3.6f, 0.f, 5.5f};
    battle.Add(second);
    FakeMapUnit third;
    third.position = {8.5f, 0.f, 9.5f};
    battle.Add(third);
    engine::GameObject* stone = engine::GameObject::Create("stone");
    stone->SetLayer(20);
    stone->transform().SetPosition({8.5f, 0.5f, 9.5f});
    stone->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 1.f, 0.6f});
    // The scan in SetUp ran before the stone existed. The stone closes its node through the scan
    // and is not among the counted obstacles.
    path->Scan();
    ASSERT_TRUE(Blocked(8.5f, 9.5f));
    for (FakeMapUnit* unit : {&creature, &second, &third}) map->RegisterUnitToAbs(unit);
    map->UpdateAbs();
    map->UpdateAbs();
    EXPECT_EQ(path->countedCount(), 3u);
    // x 3.5 and 3.6 fall on the same node, so its count is 2 and one removal leaves it at 1.
    EXPECT_EQ(graph->count(graph->NearestNodeIndex({3.5f, 0.f, 5.5f})), 2);
    EXPECT_TRUE(Blocked(3.5f, 5.5f));

    map->RemoveUnitFromAbs(&creature);
    map->RemoveUnitFromAbs(&third);
    map->UpdateAbs();
    map->UpdateAbs();
    EXPECT_TRUE(Blocked(3.5f, 5.5f));
    // No creature is counted here now; the stone's box alone keeps the node closed.
    EXPECT_TRUE(Blocked(8.5f, 9.5f));
    second.position = {4.5f, 0.f, 6.5f};
    map->UpdateAbs();
    map->UpdateAbs();
    EXPECT_FALSE(Blocked(3.5f, 5.5f));
    EXPECT_TRUE(Blocked(4.5f, 6.5f));
    EXPECT_EQ(graph->count(graph->NearestNodeIndex({3.5f, 0.f, 5.5f})), 0);
}

TEST_F(CreatureObstacleTest, TheLastRequestOfAFrameWinsAndOnlyCreaturesBecomeObstacles) {
    map->RegisterUnitToAbs(&creature);
    map->RemoveUnitFromAbs(&creature);
    FakeMapUnit flyer;
    flyer.fly = true;
    flyer.position = {8.5f, 0.f, 9.5f};
    battle.Add(flyer);
    // The reverse order of the creature's two requests: here the registration comes last, so the
    // flyer gets an obstacle and the creature gets none.
    map->RemoveUnitFromAbs(&flyer);
    map->RegisterUnitToAbs(&flyer);
    FakeMapUnit tower(KV::UnitType::Tower);
    battle.Add(tower);
    map->RegisterUnitToAbs(&tower);
    // Not added to the battle, so its request yields no obstacle.
    FakeMapUnit stranger;
    map->RegisterUnitToAbs(&stranger);
    map->UpdateAbs();
    EXPECT_EQ(map->ObstacleCount(), 1u);
    ASSERT_NE(map->ObstacleOf(flyer.id), nullptr);
    EXPECT_EQ(map->ObstacleOf(flyer.id)->gameObject().layer(), 21);
    EXPECT_FLOAT_EQ(map->ObstacleOf(flyer.id)->gameObject().transform().position().y, 2.3f);
}

TEST_F(CreatureObstacleTest, DisposalFreesTheGraphOnTheNextTimerTick) {
    map->RegisterUnitToAbs(&creature);
    map->UpdateAbs();
    map->UpdateAbs();
    ASSERT_TRUE(Blocked(3.5f, 5.5f));
    map->OnDispose();
    map->RegisterUnitToAbs(&creature);  // ignored
    EXPECT_EQ(path->countedCount(), 0u);
    EXPECT_TRUE(Blocked(3.5f, 5.5f));
    // No UpdateAbs follows the disposal, so the node can only be freed by what runs with the
    // frames.
    Frames(2);
    EXPECT_FALSE(Blocked(3.5f, 5.5f));
}

} // namespace
