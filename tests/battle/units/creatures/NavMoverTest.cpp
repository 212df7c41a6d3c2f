#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/map/FieldNavMesh.h"
#include "battle/units/buildings/ATower.h"
#include "battle/units/buildings/AWall.h"
#include "battle/units/creatures/NavMover.h"
#include "core/helpers/Utils.h"
#include "core/helpers/VectorExtension.h"
#include "engine/core/Time.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "tests/battle/units/BuildingsTest.h"
#include "tests/battle/units/creatures/WalkingCreature.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::BuildingsTest;

constexpr std::int32_t WalkerId = 50, BareId = 51, TargetId = 52, WallId = 53;
constexpr std::int32_t WaterPiece = 2;
constexpr int Columns = 14, Rows = 24;

using Answer = std::tuple<std::uint64_t, bool, float>;

// Creatures with their navigation-mesh movers on the 14 x 24 battlefield, whose ground
// the battle's field mesh makes walkable (water not), with the shipped wall template,
// the timer service and the mesh's fixed step at 60 frames a second.
class NavMoverTest : public BuildingsTest {
protected:
    void SetUp() override {
        BuildingsTest::SetUp();
        engine::RegisterNavComponents();
        UnitFactory::RegisterKind(UnitKind::Warrior, std::make_unique<FixtureKindFactory<WalkingCreature>>());
        AddNavWalkerTemplate("NavWalker");
        UnitVO& walker = FixtureTables::Unit(WalkerId, UnitVO::FunctionWarrior);
        walker.Appearance = "NavWalker";
        walker.Mobility = 130;
        FixtureTables::Unit(BareId, UnitVO::FunctionWarrior).Appearance = "None";
        FixtureTables::Unit(TargetId, UnitVO::FunctionTower).Appearance = "TowerBody";
        // The shipped wall, as the battle builds it.
        auto wall = engine::TemplateLoader::LoadFile(testing_support::SourceDir() /
                                                     "content/Resources/UnitPrefab/Wall/Unit_1.prefab.json");
        ASSERT_NE(wall, nullptr);
        (*Source::Battle::UnitWallPrefabs)["Unit_1"] = std::shared_ptr<engine::GameObject>(std::move(wall));
        UnitVO& wallRecord = FixtureTables::Unit(WallId, UnitVO::FunctionWall, 100);
        wallRecord.Appearance = "Unit_1";
        wallRecord.Subclass = 2;
        serviceObject = engine::GameObject::Create("NavMesh");
        service = serviceObject->AddComponent<engine::NavMeshService>();
        EnterBattleFlow();
        Fight();
    }
    void TearDown() override {
        movers.clear();
        engine::Object::DestroyImmediate(serviceObject);
        BuildingsTest::TearDown();
    }

    // The field's ground with water pieces at the cells; built into the mesh.
    void Field(const std::vector<glm::ivec2>& water = {}) {
        IntGrid map(Columns, Rows, 1);
        for (glm::ivec2 cell : water) map(cell.x, cell.y) = WaterPiece;
        const IntGrid waterShape(1, 1, 1);
        ASSERT_TRUE(field.Build(FieldNavMesh::WalkableCells(map, WaterPiece, &waterShape, {}), manager.origin));
    }
    WalkingCreature& Creature(glm::ivec2 cell, std::int32_t id = WalkerId) {
        auto* creature = dynamic_cast<WalkingCreature*>(Build(id, Combater::Player, cell));
        EXPECT_NE(creature, nullptr);
        return *creature;
    }
    NavMover& MoverOf(WalkingCreature& creature) {
        movers.push_back(std::make_unique<NavMover>(creature));
        return *movers.back();
    }
    static engine::NavMeshAgent* AgentOf(AUnit& unit) {
        return unit.GO()->GetComponentInChildren<engine::NavMeshAgent>(true);
    }
    static engine::NavMeshObstacle* ObstacleOf(AUnit& unit) {
        return unit.GO()->GetComponentInChildren<engine::NavMeshObstacle>(true);
    }
    // The timer service's next visit of an event scheduled now (the frame after next
    // when the timer's list was empty).
    void NextTick() { clock.Step(2); }
    // A creature in the agent role, standing on the mesh.
    NavMover& Walker(WalkingCreature& creature) {
        NavMover& mover = MoverOf(creature);
        mover.TurnToAgent(nullptr);
        NextTick();
        EXPECT_TRUE(mover.IsEnable());
        return mover;
    }
    // Walks to the point for at most `seconds`; answers the farthest the creature got
    // from the straight line between where it started and the point.
    float Walk(NavMover& mover, AUnit& creature, const glm::vec3& to, float seconds) {
        const glm::vec3 from = creature.TF()->position();
        const glm::vec2 line = glm::normalize(glm::vec2(to.x - from.x, to.z - from.z));
        mover.MoveToTarget(to);
        float off = 0.f;
        for (float t = 0.f; t < seconds; t += clock.Frame()) {
            clock.Step();
            const glm::vec3 p = creature.TF()->position();
            const glm::vec2 d(p.x - from.x, p.z - from.z);
            off = std::max(off, std::fabs(d.x * line.y - d.y * line.x));
            if (VectorExtension::NormalDistance(p, to) < 0.2f) break;
        }
        return off;
    }

    engine::GameObject* serviceObject = nullptr;
    engine::NavMeshService* service = nullptr;
    FieldNavMesh field;
    std::vector<std::unique_ptr<NavMover>> movers;
};

TEST_F(NavMoverTest, ConstructionTakesTheAgentAndObstacleOfTheCreatureAndSwitchesBothOff) {
    Field();
    WalkingCreature& walker = Creature({2, 2});
    engine::NavMeshAgent* agent = AgentOf(walker);
    engine::NavMeshObstacle* obstacle = ObstacleOf(walker);
    ASSERT_NE(agent, nullptr);
    ASSERT_NE(obstacle, nullptr);
    NavMover& mover = MoverOf(walker);
    EXPECT_FALSE(agent->enabled());
    EXPECT_FALSE(obstacle->enabled());
    EXPECT_FLOAT_EQ(mover.AvoidRadius(), 0.3f);
    // Off, the agent is on no mesh yet.
    EXPECT_FALSE(mover.IsEnable());
    EXPECT_FALSE(mover.IsStarted() || mover.IsStopped() || mover.IsBlocked() || mover.HasPath() || mover.CanMove());
    EXPECT_TRUE(mover.IsStatic());
    EXPECT_EQ(mover.EndPathPosition(), Utils::max);
    mover.SetMoveSpeed(0.9f);
    EXPECT_FLOAT_EQ(mover.MoveSpeed(), 0.9f);
    EXPECT_FLOAT_EQ(mover.AngularSpeed(), 360.f);
    mover.SetPathPriority(3);
    EXPECT_EQ(mover.PathPriority(), 3);
}

TEST_F(NavMoverTest, AMoverWithoutAgentAnswersItsSentinelsAndTurnsToTheAgentAtOnce) {
    Field();
    WalkingCreature& bare = Creature({2, 2}, BareId);
    ASSERT_EQ(bare.GO(), nullptr);
    NavMover& mover = MoverOf(bare);
    EXPECT_FALSE(mover.IsEnable() || mover.HasPath() || mover.CanMove() || mover.IsBlocked());
    EXPECT_TRUE(mover.IsStatic());
    EXPECT_EQ(mover.MoveSpeed(), Utils::maxfloat);
    EXPECT_EQ(mover.AngularSpeed(), Utils::maxfloat);
    EXPECT_EQ(mover.MoveVelocity(), Utils::maxfloat);
    EXPECT_EQ(mover.MoveVectorVelocity(), Utils::max);
    EXPECT_EQ(mover.EndPathPosition(), Utils::max);
    mover.MoveToTarget({3.f, 0.f, 3.f});
    mover.SetDestiny({3.f, 0.f, 3.f});
    clock.Advance(0.5f);
    EXPECT_FALSE(mover.IsStarted() || mover.IsStopped());

    int toObstacle = 0, toAgent = 0;
    mover.TurnToObstacle([&] { ++toObstacle; });
    mover.TurnToAgent([&] { ++toAgent; });
    EXPECT_EQ(toAgent, 1);  // at once
    NextTick();
    EXPECT_EQ(toObstacle, 0);  // never
    EXPECT_EQ(toAgent, 1);

    AUnit* target = Build(TargetId, Combater::Enemy, {5, 5});
    std::vector<Answer> answers;
    mover.CalculatePathLength(&bare, target, [&](std::uint64_t id, bool able, float length) {
        answers.emplace_back(id, able, length);
    });
    EXPECT_EQ(answers, (std::vector<Answer>{{target->UniqueID(), false, Utils::maxfloat}}));
}

TEST_F(NavMoverTest, EachRoleSwitchCompletesAtTheNextTickAndTheRadiusGrowsBackOverSixTenths) {
    Field();
    WalkingCreature& walker = Creature({3, 3});
    engine::NavMeshAgent* agent = AgentOf(walker);
    engine::NavMeshObstacle* obstacle = ObstacleOf(walker);
    NavMover& mover = MoverOf(walker);

    int done = 0;
    mover.TurnToAgent([&] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(agent->enabled());
    NextTick();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(agent->enabled());
    EXPECT_TRUE(mover.IsEnable());
    EXPECT_TRUE(mover.CanMove());
    EXPECT_FALSE(obstacle->enabled());
    // The radius starts small and grows back to the agent's own within 0.6 s.
    EXPECT_TRUE(mover.RadiusGrowing());
    EXPECT_LT(agent->radius(), 0.1f);
    clock.Advance(0.3f);
    EXPECT_GT(agent->radius(), 0.1f);
    EXPECT_LT(agent->radius(), 0.28f);
    clock.Advance(0.35f);
    EXPECT_FALSE(mover.RadiusGrowing());
    EXPECT_FLOAT_EQ(agent->radius(), 0.3f);

    // To the obstacle: the agent goes at once, the obstacle comes at the next tick.
    mover.TurnToObstacle([&] { done += 10; });
    EXPECT_FALSE(agent->enabled());
    EXPECT_FALSE(obstacle->enabled());
    EXPECT_FALSE(mover.IsEnable());
    EXPECT_EQ(done, 1);
    NextTick();
    EXPECT_EQ(done, 11);
    EXPECT_TRUE(obstacle->enabled());
    EXPECT_TRUE(obstacle->placed());

    // Back: the obstacle goes at once; a switch made while another is pending replaces
    // it, and one interrupted ramp starts again from the small radius.
    mover.TurnToAgent([&] { done += 100; });
    EXPECT_FALSE(obstacle->enabled());
    mover.TurnToObstacle([&] { done += 1000; });
    mover.TurnToAgent([&] { done += 10000; });
    NextTick();
    EXPECT_EQ(done, 10011);
    EXPECT_LT(agent->radius(), 0.1f);

    // Release cancels a pending switch and switches both off.
    mover.TurnToObstacle([&] { done += 100000; });
    mover.Release();
    NextTick();
    EXPECT_EQ(done, 10011);
    EXPECT_FALSE(mover.IsEnable());
    EXPECT_FALSE(agent->enabled());
    EXPECT_FALSE(obstacle->enabled());
    // Released: the sentinels, and the agent switch runs its callback at once.
    EXPECT_EQ(mover.MoveSpeed(), Utils::maxfloat);
    mover.TurnToAgent([&] { ++done; });
    EXPECT_EQ(done, 10012);
}

TEST_F(NavMoverTest, AMoveStartsATenthOfASecondLaterAndAStopClearsIt) {
    Field();
    WalkingCreature& walker = Creature({2, 4});
    engine::NavMeshAgent* agent = AgentOf(walker);
    NavMover& mover = Walker(walker);
    mover.SetPathPriority(2);
    const glm::vec3 far = manager.CellCentre(11, 4);
    mover.MoveToTarget(far);
    EXPECT_FALSE(mover.IsStarted());
    EXPECT_FALSE(mover.IsStopped());
    EXPECT_EQ(agent->avoidancePriority(), 2 * NavMover::PriorityStep + NavMover::BasePriority);
    clock.Advance(0.05f);
    EXPECT_FALSE(mover.IsStarted());
    clock.Advance(0.1f);
    EXPECT_TRUE(mover.IsStarted());
    EXPECT_TRUE(mover.HasPath());
    EXPECT_NEAR(VectorExtension::NormalDistance(mover.EndPathPosition(), far), 0.f, 0.05f);
    // Walking: neither static nor blocked.
    clock.Advance(0.5f);
    EXPECT_FALSE(mover.IsStatic());
    EXPECT_FALSE(mover.IsBlocked());
    EXPECT_GT(mover.MoveVelocity(), 0.5f);
    EXPECT_EQ(mover.MoveVectorVelocity(), agent->velocity());

    mover.StopClear();
    EXPECT_TRUE(mover.IsStopped());
    EXPECT_FALSE(mover.IsStarted());
    EXPECT_FALSE(mover.HasPath());
    EXPECT_EQ(agent->avoidancePriority(), NavMover::BasePriority);
    // A stop cancels the pending start.
    mover.MoveToTarget(far);
    mover.StopClear();
    clock.Advance(0.3f);
    EXPECT_FALSE(mover.IsStarted());

    // Held in place on a complete path, a started move counts as blocked; a stop ends that.
    mover.MoveToTarget(far);
    clock.Advance(0.2f);
    ASSERT_TRUE(mover.IsStarted());
    EXPECT_FALSE(mover.IsBlocked());
    mover.SetMoveSpeed(0.f);
    clock.Advance(1.f);
    EXPECT_EQ(agent->pathStatus(), engine::NavPathStatus::Complete);
    EXPECT_TRUE(mover.IsStatic());
    EXPECT_TRUE(mover.IsBlocked());
    mover.StopClear();
    EXPECT_FALSE(mover.IsBlocked());
}

TEST_F(NavMoverTest, AWallSwitchedOnIsWalkedAroundAndOnceSwitchedOffWalkedThrough) {
    Field();
    AUnit* wall = Place(WallId, {7, 6});
    ASSERT_NE(wall, nullptr);
    auto* walls = dynamic_cast<AWall*>(wall);
    ASSERT_NE(walls, nullptr);
    engine::NavMeshObstacle* obstacle = walls->NavObstacle().Obstacle();
    ASSERT_NE(obstacle, nullptr) << "the shipped wall carries a navigation-mesh obstacle";
    EXPECT_EQ(obstacle->gameObject().name(), "NavObstacle");
    EXPECT_FALSE(obstacle->enabled()) << "the template carries it switched off";

    WalkingCreature& walker = Creature({2, 6});
    NavMover& mover = Walker(walker);
    const glm::vec3 west = manager.CellCentre(2, 6), east = manager.CellCentre(12, 6);

    wall->SetObstacleFalse();
    EXPECT_FALSE(obstacle->placed());
    wall->SetObstacleEnable();
    EXPECT_TRUE(obstacle->placed());
    clock.Step();  // the mesh takes the box at its next step
    const float around = Walk(mover, walker, east, 15.f);
    EXPECT_LT(VectorExtension::NormalDistance(walker.TF()->position(), east), 0.3f) << "it got past the wall";
    EXPECT_GT(around, 0.5f) << "it went round the wall";

    wall->SetObstacleFalse();
    EXPECT_FALSE(obstacle->placed());
    clock.Step();
    const float through = Walk(mover, walker, west, 15.f);
    EXPECT_LT(VectorExtension::NormalDistance(walker.TF()->position(), west), 0.3f);
    EXPECT_LT(through, 0.1f) << "straight through where the wall's box was";

    // Handed back, the wall forgets its obstacle and leaves it off, as the template has it.
    wall->SetObstacleEnable();
    manager.Remove(*wall);
    UnitFactory::Recycle(wall);
    EXPECT_EQ(walls->NavObstacle().Obstacle(), nullptr);
    EXPECT_FALSE(obstacle->enabled());
    EXPECT_FALSE(obstacle->placed());
}

TEST_F(NavMoverTest, TheShippedTowersAndBasesCarryTheirObstacleOffAndATowersSwitchesStandIt) {
    const char* shipped[] = {"Tower/Unit_3010", "Tower/Unit_3020", "Tower/Unit_3030", "Tower/Unit_3040",
                             "Camp/Unit_2000",  "Camp/Unit_2010",  "Camp/Unit_2100",  "Wall/Unit_1"};
    for (const char* name : shipped) {
        auto t = engine::TemplateLoader::LoadFile(testing_support::SourceDir() / "content/Resources/UnitPrefab" /
                                                  (std::string(name) + ".prefab.json"));
        ASSERT_NE(t, nullptr) << name;
        const auto* obstacle = t->GetComponentInChildren<engine::NavMeshObstacle>(true);
        ASSERT_NE(obstacle, nullptr) << name;
        EXPECT_EQ(obstacle->gameObject().name(), "NavObstacle") << name;
        EXPECT_FALSE(obstacle->enabled()) << name;
    }
    Field();
    auto tower = engine::TemplateLoader::LoadFile(testing_support::SourceDir() /
                                                  "content/Resources/UnitPrefab/Tower/Unit_3010.prefab.json");
    (*Source::Battle::UnitTowerPrefabs)["Unit_3010"] = std::shared_ptr<engine::GameObject>(std::move(tower));
    Tower(TargetId + 10, 0).Appearance = "Unit_3010";
    AUnit* built = Place(TargetId + 10, {6, 8});
    ASSERT_NE(built, nullptr);
    const engine::NavMeshObstacle* obstacle = dynamic_cast<ATower*>(built)->NavObstacle().Obstacle();
    ASSERT_NE(obstacle, nullptr);
    built->SetObstacleEnable();
    EXPECT_TRUE(obstacle->placed());
    clock.Step();
    EXPECT_FALSE(service->mesh().OnMesh(built->TF()->position(), 0.05f)) << "the box stands in the mesh";
    built->SetObstacleFalse();
    EXPECT_FALSE(obstacle->placed());
    clock.Step();
    EXPECT_TRUE(service->mesh().OnMesh(built->TF()->position(), 0.05f));
}

TEST_F(NavMoverTest, TheReachQuestionIsAnsweredAtOnceAndATargetBeyondWaterOnlyFromWhereThePathEnds) {
    // The target's cell is an island: water all round it.
    const glm::ivec2 island{9, 12};
    std::vector<glm::ivec2> water;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz)
            if (dx != 0 || dz != 0) water.push_back(island + glm::ivec2(dx, dz));
    Field(water);
    WalkingCreature& walker = Creature({2, 2});
    NavMover& mover = MoverOf(walker);
    AUnit* open = Build(TargetId, Combater::Enemy, {9, 4});
    AUnit* enclosed = Build(TargetId, Combater::Enemy, island);
    clock.Step();  // the pivots follow the transforms
    std::vector<Answer> answers;
    auto record = [&](std::uint64_t id, bool able, float length) { answers.emplace_back(id, able, length); };
    const glm::vec3 from = walker.TF()->position();
    const float straight = VectorExtension::NormalSquareDistance(from, open->PivotPosition());

    // Off the mesh (the agent role not taken yet): the squared ground distance.
    mover.CalculatePathLength(&walker, open, record);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (Answer{open->UniqueID(), true, straight}));

    mover.TurnToAgent(nullptr);
    NextTick();
    ASSERT_TRUE(mover.IsEnable());
    // An open target: the complete path's squared legs, at once.
    engine::NavPath path;
    ASSERT_TRUE(AgentOf(walker)->CalculatePath(open->PivotPosition(), path));
    EXPECT_EQ(path.status, engine::NavPathStatus::Complete);
    mover.CalculatePathLength(&walker, open, record);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(std::get<0>(answers[1]), open->UniqueID());
    EXPECT_TRUE(std::get<1>(answers[1]));
    EXPECT_FLOAT_EQ(std::get<2>(answers[1]), NavMover::PathLength(path.corners, open->PivotPosition()));

    // The island: the path is partial and ends on the shore.
    ASSERT_TRUE(AgentOf(walker)->CalculatePath(enclosed->PivotPosition(), path));
    EXPECT_EQ(path.status, engine::NavPathStatus::Partial);
    const float shore = VectorExtension::NormalDistance(path.corners.back(), enclosed->PivotPosition());
    EXPECT_GT(shore, 1.f);
    walker.reach = shore - 0.2f;
    mover.CalculatePathLength(&walker, enclosed, record);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2], (Answer{enclosed->UniqueID(), false, Utils::maxfloat}));
    // Attackable from where the path ends: able, with the length to the target.
    walker.reach = shore + 0.2f;
    mover.CalculatePathLength(&walker, enclosed, record);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_TRUE(std::get<1>(answers[3]));
    EXPECT_FLOAT_EQ(std::get<2>(answers[3]), NavMover::PathLength(path.corners, enclosed->PivotPosition()));

    // A ranged creature does not ask the mesh.
    walker.ranged = true;
    walker.reach = 0.f;
    mover.CalculatePathLength(&walker, enclosed, record);
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[4], (Answer{enclosed->UniqueID(), true,
                                  VectorExtension::NormalSquareDistance(walker.TF()->position(),
                                                                        enclosed->PivotPosition())}));
    // During a break of the search there is no answer at all.
    walker.searchBreak = true;
    mover.CalculatePathLength(&walker, open, record);
    EXPECT_EQ(answers.size(), 5u);
}

TEST_F(NavMoverTest, PathLengthsAddTheSquaredGroundLegsAndTheStepToTheTarget) {
    const glm::vec3 target(4.f, 0.f, 3.f);
    const float d = VectorExtension::DepthScale;
    const struct {
        std::vector<glm::vec3> corners;
        float length;
    } cases[] = {
        {{}, 0.f},
        {{{4.f, 0.f, 3.f}}, 0.f},  // one corner at the target
        {{{1.f, 0.f, 3.f}}, 9.f},  // one corner: the step to the target alone
        {{{0.f, 0.f, 0.f}, {3.f, 5.f, 0.f}}, 9.f + 1.f + 9.f * d * d},  // height ignored
        {{{0.f, 0.f, 0.f}, {0.f, 0.f, 3.f}, {4.f, 0.f, 3.f}}, 9.f * d * d + 16.f},
    };
    for (const auto& c : cases) EXPECT_NEAR(NavMover::PathLength(c.corners, target), c.length, 1e-4f);
}

} // namespace
