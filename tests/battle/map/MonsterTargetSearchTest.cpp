/*
 * Checks how the queue finds a target for a monster, from planning to the goal the monster
 * receives. A worker turn picks a candidate and may ask for a path test; the update and the frames
 * on the main thread then run that test and deliver the answer. Most tests run the turns by hand
 * on their own thread, so they can look at the queue between the two halves or change the battle
 * there. Others use the real worker and check that pause, continue, dispose and pooling start and
 * stop it properly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "battle/map/MonsterFindEnemyTaskQueue.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/ThreadSystem.h"
#include "engine/path/PathService.h"
#include "support/FrameworkTest.h"
#include "tests/battle/map/PooledWorkerCheck.h"
#include "tests/battle/map/TargetSearchFakes.h"

using KV::CheckType;
using KV::MonsterFindEnemyTaskQueue;
using testing_support::FakeMonster;
using testing_support::FakeStructure;

namespace {

// A free ground graph over the battlefield, one node per world unit; a tower at cell
// (7, 18) with two arrival points; monsters far below it.
class TargetSearchTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        path = std::make_unique<engine::PathService>();
        engine::GridGraphSettings settings;
        settings.width = 14;
        settings.depth = 36;
        settings.center = {7.f, 0.f, 18.f};
        settings.collision.collisionCheck = false;
        graph = &path->AddGridGraph(settings);
        // The scan comes before a test calls Init, because Init already takes the queue's first
        // copy of the graph.
        path->Scan();
        tower.position = {7.f, 0.f, 27.f};
        // Seen from the default monster spot (7, 0, 3), the first point is 22.5 away and the
        // second about 24.05, so the first is the nearest one the tests expect.
        tower.points = {{7.f, 0.f, 25.5f}, {5.5f, 0.f, 27.f}};
        battle.Add(tower);
        queue = std::make_unique<MonsterFindEnemyTaskQueue>();
        queue->SetBattleSource([this] { return &battle; });
    }
    void TearDown() override {
        // Some tests dispose the queue themselves, hence the check. The queue goes before the
        // monsters and the path service, because it works with both.
        if (!queue->IsDisposed()) queue->OnDispose();
        queue.reset();
        monsters.clear();
        path.reset();
        FrameworkTest::TearDown();
    }
    void InitSync() {
        // Has to be set before Init, which would otherwise start the thread. Without it a search
        // moves on just when a test calls RunWorkerTurn.
        queue->UseWorkerThread(false);
        queue->Init();
    }
    FakeMonster& Monster(const glm::vec3& at = {7.f, 0.f, 3.f}) {
        // Each monster has its own allocation, so references returned earlier stay valid when the
        // vector grows.
        monsters.push_back(std::make_unique<FakeMonster>());
        FakeMonster& m = *monsters.back();
        m.Place(at);
        battle.Add(m);
        return m;
    }
    // A frame of the battle: the queue's update, then the loop (path answers, hooks).
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            queue->OnUpdate();
            Frames(1, 0.02f);
        }
    }
    // Plans the monster and runs the worker's turns and the frames until it has a goal.
    void Search(FakeMonster& m) {
        queue->SetMonsterToCheckTarget(&m);
        for (int i = 0; i < 10 && m.goals.empty(); ++i) {
            queue->RunWorkerTurn();
            Step();
        }
    }

    std::unique_ptr<engine::PathService> path;
    engine::GridGraph* graph = nullptr;
    testing_support::FakeSearchBattle battle;
    FakeStructure tower;
    std::vector<std::unique_ptr<FakeMonster>> monsters;
    std::unique_ptr<MonsterFindEnemyTaskQueue> queue;
};

TEST_F(TargetSearchTest, SequencesWithoutCandidatesEndWithNoTarget) {
    // Removed before Init, so the queue never takes the tower in as a candidate.
    battle.Remove(tower);
    InitSync();
    struct Case {
        std::vector<std::int32_t> sequence;
        std::vector<std::string> trace;
    };
    // Steps 2 and 4 try the Tower and Wall lists and then fall through to Last, ending at out11.
    // Step 16 tries no list and ends at out12.
    const Case cases[] = {
        {{2, 4}, {"1--->Tower,", "2--->Wall,", "3--->Last,", "out11 ->"}},
        {{16}, {"out12 ->"}},
    };
    for (const Case& c : cases) {
        FakeMonster& m = Monster();
        m.sequence = c.sequence;
        Search(m);
        ASSERT_EQ(m.goals.size(), 1u);
        // Finding nothing is still delivered: the monster gets one goal with a null unit.
        EXPECT_EQ(m.goals[0].unit, nullptr);
        EXPECT_TRUE(m.inFindProcess);
        const std::string trace = queue->TraceLog();
        for (const std::string& part : c.trace) EXPECT_NE(trace.find(part), std::string::npos) << part << " in " << trace;
        // Both cases use the same queue, so the missing arrows also show that the trace of the
        // previous search is gone.
        if (c.sequence == std::vector<std::int32_t>{16}) {
            EXPECT_EQ(trace.find("--->"), std::string::npos) << trace;
        }
    }
}

// The monsters keep the fake's default group, and the answer is cached per group. One path test
// thus serves seven monsters: the one that asked and six that reuse it.
TEST_F(TargetSearchTest, APathTestedAnswerServesSixMoreMonstersOfTheGroup) {
    InitSync();
    FakeMonster& first = Monster();
    queue->SetMonsterToCheckTarget(&first);
    queue->RunWorkerTurn();
    EXPECT_TRUE(queue->PathTestPending()) << queue->TraceLog();
    EXPECT_EQ(first.agent->reachPredicate, nullptr) << "the worker leaves the agent alone";
    Step();
    EXPECT_NE(first.agent->onPathFound, nullptr) << "the main thread hooks the agent when it starts the test";
    EXPECT_EQ(first.agent->destination(), glm::vec3(7.f, 0.f, 25.5f)) << "the nearest arrival point";
    Step(3);
    ASSERT_EQ(first.goals.size(), 1u) << queue->TraceLog();
    EXPECT_EQ(first.goals[0].unit, &tower);
    // The last argument of SetGoal is false for the monster that had the path tested and true for
    // those served from the cache.
    EXPECT_FALSE(first.goals[0].v);
    EXPECT_EQ(first.agent->onPathFound, nullptr) << "the delivery unhooks the agent";
    EXPECT_EQ(queue->CacheCount(first.group), 6);

    for (int i = 0; i < 6; ++i) {
        FakeMonster& m = Monster();
        queue->SetMonsterToCheckTarget(&m);
        // A reuse needs one turn and one frame, since no path has to be tested.
        queue->RunWorkerTurn();
        EXPECT_FALSE(queue->PathTestPending()) << "reuse " << i;
        Step();
        ASSERT_EQ(m.goals.size(), 1u) << "reuse " << i;
        EXPECT_EQ(m.goals[0].unit, &tower);
        EXPECT_TRUE(m.goals[0].v);
        EXPECT_EQ(m.goals[0].point, glm::vec3(7.f, 0.f, 25.5f));
    }
    FakeMonster& seventh = Monster();
    queue->SetMonsterToCheckTarget(&seventh);
    queue->RunWorkerTurn();
    EXPECT_TRUE(queue->PathTestPending()) << "the seventh searches afresh";
    // The count is back at 6 as soon as the new search begins, before its path test has been
    // answered.
    EXPECT_EQ(queue->CacheCount(seventh.group), 6);
}

TEST_F(TargetSearchTest, ADirectHitCachesNothingUsableAndTheNextMonsterSearchesAfresh) {
    InitSync();
    // The monster stands 1 unit from the tower's pivot and 0.5 from its nearest point, within its
    // range of 2, so the target is taken without a path test.
    FakeMonster& near = Monster({7.f, 0.f, 26.f});
    near.rangeMax = 2.f;
    queue->SetMonsterToCheckTarget(&near);
    queue->RunWorkerTurn();
    EXPECT_FALSE(queue->PathTestPending());
    ASSERT_TRUE(queue->CachedNode(near.group).has_value());
    EXPECT_TRUE(queue->CachedNode(near.group)->isNull());
    Step();
    ASSERT_EQ(near.goals.size(), 1u);
    EXPECT_EQ(near.goals[0].unit, &tower);

    // Same group but far away. It meets the empty node left by the direct hit, drops it and starts
    // its own search, which leaves the count at 6 and no node stored.
    FakeMonster& next = Monster();
    queue->SetMonsterToCheckTarget(&next);
    queue->RunWorkerTurn();
    EXPECT_TRUE(queue->PathTestPending()) << "the empty answer empties the cache: " << queue->TraceLog();
    EXPECT_EQ(queue->CacheCount(next.group), 6);
    EXPECT_FALSE(queue->CachedNode(next.group).has_value());
}

TEST_F(TargetSearchTest, DeliveryFindsTheUnitsAgainByUniqueId) {
    InitSync();
    FakeMonster& m = Monster({7.f, 0.f, 26.f});
    m.rangeMax = 2.f;
    queue->SetMonsterToCheckTarget(&m);
    queue->RunWorkerTurn();
    tower.alive = false;  // dies between the search and the delivery
    Step();
    ASSERT_EQ(m.goals.size(), 1u);
    EXPECT_EQ(m.goals[0].unit, nullptr);

    // The tower is alive again, so in this half the monster's changed id is the one reason for a
    // lost result.
    tower.alive = true;
    FakeMonster& reused = Monster({7.f, 0.f, 26.f});
    reused.rangeMax = 2.f;
    queue->SetMonsterToCheckTarget(&reused);
    queue->RunWorkerTurn();
    // The object is the same but returns under a new id. Delivery looks the monster up by the id
    // noted when the search ran, finds nobody, and gives the new use no goal.
    battle.Remove(reused);
    reused.id = KV::IdGenerator::GenerateUniqueID();  // recycled and handed out again
    battle.Add(reused);
    Step();
    EXPECT_TRUE(reused.goals.empty()) << "a result for the old use is dropped";
}

TEST_F(TargetSearchTest, CandidatePicking) {
    struct Case {
        const char* name;
        bool protect;
        bool lastList;
        bool taggedGround;
        bool flying;
        bool picked;
    };
    const Case cases[] = {
        {"free tower", false, false, false, false, true},
        {"protected tower in a Tower step", true, false, false, false, false},
        {"protected tower in the Last step", true, true, false, false, true},
        {"ground monster, tagged node", false, false, true, false, false},
        {"flying monster, tagged node", false, false, true, true, true},
    };
    for (const Case& c : cases) {
        // One arrival point instead of two, so that tagging a single node closes the whole tower
        // to ground monsters.
        tower.points = {{7.f, 0.f, 25.5f}};
        tower.actionLimit = c.protect ? 4 : 0;
        tower.component = c.lastList ? MonsterFindEnemyTaskQueue::LastTargetComponent : 0;
        // Scanning again clears the tag an earlier case put on the arrival node.
        path->Scan();
        if (c.taggedGround) graph->node(graph->NearestNodeIndex(tower.points[0])).tag = 3;
        // A new queue reads the changed tower at Init and has an empty cache. With the old one, a
        // monster of the same group could be served an earlier case's answer.
        queue = std::make_unique<MonsterFindEnemyTaskQueue>();
        queue->SetBattleSource([this] { return &battle; });
        InitSync();
        FakeMonster& m = Monster();
        m.monsterType = c.flying ? KV::ITargetFindMonster::FlyMelee : 1;
        queue->SetMonsterToCheckTarget(&m);
        Step();  // the copy of the graph goes with the next turn
        queue->RunWorkerTurn();
        // A pending path test is taken as proof that the tower was picked; the answer itself is
        // not awaited.
        EXPECT_EQ(queue->PathTestPending(), c.picked) << c.name << ": " << queue->TraceLog();
        queue->OnDispose();
    }
}

TEST_F(TargetSearchTest, FarRingPointsStayOnTheGrid) {
    InitSync();
    FakeStructure edge;
    // So close to the corner that a reach of 3 leaves the grid: 0.5 - 3 gives x = -2.5.
    edge.position = {0.5f, 0.f, 0.75f};
    queue->RegisterFarTowerArrivalPoint(&edge, 42, 3.f);
    const auto* far = queue->FarNodes(CheckType::Tower, 42);
    ASSERT_NE(far, nullptr);
    EXPECT_FALSE(far->empty());
    EXPECT_LT(far->size(), 24u) << "points off the grid are dropped";
    for (const KV::CheckNode& n : *far) {
        int x = 0, z = 0;
        battle.LocationIndex(n.TargetPoint, x, z);
        // These are cell bounds, 14 across and 24 deep, and not the graph's 36 nodes of depth.
        EXPECT_TRUE(x >= 0 && x <= 13 && z >= 0 && z <= 23) << x << "," << z;
    }
    // The near list still holds the two points of the fixture's tower, so far points are filed
    // apart from it.
    EXPECT_EQ(queue->NearNodes(CheckType::Tower).size(), 2u);
}

TEST_F(TargetSearchTest, TheWorkerThreadSearchesAndPauseJoinsIt) {
    queue->Init();
    ASSERT_TRUE(queue->HasWorker());
    auto& threads = KV::Singleton<KV::ThreadSystem>::Dock();
    EXPECT_TRUE(threads.IsFiled(KV::TaskThreadType::MonsterFindingTower));
    queue->OnUpdate();  // first copy of the battle for the worker

    FakeMonster& m = Monster();
    queue->SetMonsterToCheckTarget(&m);
    for (int i = 0; i < 20 && m.goals.empty(); ++i) {
        // Waiting for the worker before each step keeps the loop from using up its 20 frames while
        // the thread is still busy. The five-second limit turns a hang into a failure.
        ASSERT_TRUE(queue->WaitWorkerIdle(std::chrono::seconds(5)));
        Step();
    }
    ASSERT_EQ(m.goals.size(), 1u) << queue->TraceLog();
    EXPECT_EQ(m.goals[0].unit, &tower);

    queue->OnAppPause();
    EXPECT_FALSE(queue->HasWorker()) << "pause stops and joins the worker";
    EXPECT_FALSE(threads.IsFiled(KV::TaskThreadType::MonsterFindingTower));
    queue->OnAppContinue();
    // The second call finds a worker already running and must leave it at that.
    queue->OnAppContinue();
    EXPECT_TRUE(queue->HasWorker());

    FakeMonster& again = Monster();
    queue->SetMonsterToCheckTarget(&again);
    for (int i = 0; i < 20 && again.goals.empty(); ++i) {
        ASSERT_TRUE(queue->WaitWorkerIdle(std::chrono::seconds(5)));
        Step();
    }
    ASSERT_EQ(again.goals.size(), 1u);
    queue->OnDispose();
    EXPECT_FALSE(queue->HasWorker());
}

TEST_F(TargetSearchTest, PauseAndContinueWithAPendingPathTestStillDeliver) {
    queue->Init();
    queue->OnUpdate();
    FakeMonster& m = Monster();
    queue->SetMonsterToCheckTarget(&m);
    // No frame is run here, so the path test has been asked for but not yet started when the
    // pauses begin.
    ASSERT_TRUE(queue->WaitWorkerIdle(std::chrono::seconds(5)));
    ASSERT_TRUE(queue->PathTestPending()) << queue->TraceLog();
    for (int round = 0; round < 3; ++round) {
        queue->OnAppPause();
        EXPECT_FALSE(queue->HasWorker());
        queue->OnAppContinue();
        EXPECT_TRUE(queue->HasWorker()) << "a new worker after each pause, round " << round;
        // Exactly one live thread after each round means that the earlier workers were joined and
        // not left running beside the new one.
        EXPECT_EQ(KV::Singleton<KV::ThreadSystem>::Dock().LiveThreadCount(), 1u);
    }
    for (int i = 0; i < 20 && m.goals.empty(); ++i) {
        ASSERT_TRUE(queue->WaitWorkerIdle(std::chrono::seconds(5)));
        Step();
    }
    ASSERT_EQ(m.goals.size(), 1u) << queue->TraceLog();
    EXPECT_EQ(m.goals[0].unit, &tower);
    queue->OnDispose();
}

TEST_F(TargetSearchTest, ADeadStructureLeavesTheSearchWithAllItsPoints) {
    FakeStructure far;
    far.position = {7.f, 0.f, 33.f};
    far.points = {{7.f, 0.f, 31.5f}};
    battle.Add(far);
    InitSync();
    // Two points of the fixture's tower and one of the new structure.
    ASSERT_EQ(queue->NearNodes(CheckType::Tower).size(), 3u);
    // The dead tower is nearer to the monster than the other structure, so it would win the search
    // if either of its points were still listed.
    tower.alive = false;
    queue->RemoveTargetFindUnit(&tower);
    FakeMonster& m = Monster();
    Search(m);
    ASSERT_EQ(m.goals.size(), 1u) << queue->TraceLog();
    EXPECT_EQ(m.goals[0].unit, &far);
    ASSERT_EQ(queue->NearNodes(CheckType::Tower).size(), 1u) << "both points of the dead tower went";
    EXPECT_EQ(queue->NearNodes(CheckType::Tower)[0].Unit, far.FindUniqueID());
    // This structure is a local of the test and must leave the battle before it is destroyed, as
    // the battle lives on until after TearDown.
    battle.Remove(far);
}

TEST_F(TargetSearchTest, ARescanInTheMiddleOfASearchPlansTheMonsterAgain) {
    InitSync();
    FakeMonster& m = Monster();
    FakeMonster& planned = Monster();
    queue->SetMonsterToCheckTarget(&m);
    queue->SetMonsterToCheckTarget(&planned);
    // One turn takes up the first monster alone; the other is still waiting when the rescan comes,
    // so both an interrupted and a planned search are covered.
    queue->RunWorkerTurn();
    ASSERT_TRUE(queue->PathTestPending());
    queue->ScanPointNode();  // before the main thread starts the path test
    for (int i = 0; i < 20 && (m.goals.empty() || planned.goals.empty()); ++i) {
        queue->RunWorkerTurn();
        Step();
    }
    // Exactly one goal: planning the monster again must neither lose its answer nor deliver it
    // twice.
    ASSERT_EQ(m.goals.size(), 1u) << queue->TraceLog();
    EXPECT_EQ(m.goals[0].unit, &tower);
    ASSERT_EQ(planned.goals.size(), 1u);
    EXPECT_EQ(planned.goals[0].unit, &tower);

    // A rescan between the answer and its delivery keeps the answer.
    FakeMonster& late = Monster({7.f, 0.f, 26.f});
    late.rangeMax = 2.f;
    queue->SetMonsterToCheckTarget(&late);
    queue->RunWorkerTurn();
    queue->ScanPointNode();
    Step();
    ASSERT_EQ(late.goals.size(), 1u) << queue->TraceLog();
    EXPECT_EQ(late.goals[0].unit, &tower);
}

TEST_F(TargetSearchTest, TheGroundGraphIsCopiedOnlyWhenItChanged) {
    InitSync();
    const std::uint64_t first = queue->GraphVersion();
    EXPECT_GT(first, 0u);
    Step(5);
    EXPECT_EQ(queue->GraphVersion(), first) << "an unchanged graph is not copied again";
    // The tags are written straight to the nodes without a scan, so the queue has to notice the
    // change itself. Two changed nodes before one step cost one copy, hence first + 1.
    graph->node(graph->NearestNodeIndex(tower.points[0])).tag = 3;
    graph->node(graph->NearestNodeIndex(tower.points[1])).tag = 3;
    Step();
    EXPECT_EQ(queue->GraphVersion(), first + 1);
    Step(3);
    EXPECT_EQ(queue->GraphVersion(), first + 1);
    // The search sees the new tags: neither point is free ground any more.
    FakeMonster& m = Monster();
    queue->SetMonsterToCheckTarget(&m);
    queue->RunWorkerTurn();
    EXPECT_FALSE(queue->PathTestPending()) << queue->TraceLog();
}

} // namespace

namespace {

// Uses the plain framework fixture, since the queue comes from the pool and needs no graph or
// tower here.
class PooledTargetSearchTest : public testing_support::FrameworkTest {};

// Parked in its pool the queue keeps no thread; handed out again it starts one.
TEST_F(PooledTargetSearchTest, RecycleThenCreateRunsExactlyOneWorker) {
    // The queue's battle source captures this local by reference. It stays valid because the check
    // releases the pool before it returns normally.
    testing_support::FakeSearchBattle battle;
    testing_support::ExpectOneWorkerPerUse<MonsterFindEnemyTaskQueue>(
        [&battle](MonsterFindEnemyTaskQueue& q) { q.SetBattleSource([&battle] { return &battle; }); },
        KV::TaskThreadType::MonsterFindingTower);
}

} // namespace
