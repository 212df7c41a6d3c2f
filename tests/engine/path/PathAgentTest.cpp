/*
 * Walks one path agent over a 10 by 3 grid and checks where it stands, what it reports and when. A
 * test sets a destination and asks for a search; in the next frame the service answers, the agent
 * takes the path over and makes its first step. Expected positions are frame counts times speed
 * times dt, so the number of frames stepped matters in each check. The graph notices changes to
 * the fake world only through a scan or a graph update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/path/PathAgent.h"
#include "engine/path/PathService.h"
#include "FakeObstacles.h"
#include "PathTestGrid.h"
#include "support/EngineTest.h"

using engine::PathAgent;
using engine::PathService;
using path_test::Cell;
using path_test::FakeObstacles;
using path_test::GridSettings;

namespace {
class PathAgentTest : public testing_support::EngineTest {
protected:
    // Obstacles go in before Scan, because that is when the graph takes its walkable map from the
    // world. The agent starts at x = 0.5, to the left of the wall.
    void SetUp() override {
        EngineTest::SetUp();
        service = std::make_unique<PathService>();
        world = std::make_shared<FakeObstacles>();
        service->SetObstacleQuery(world);
        service->AddGridGraph(GridSettings(10, 3));
        world->AddCell(5, 0);
        world->AddCell(5, 1);  // a wall at x = 5 with a gap at z = 2
        service->Scan();
        agent = std::make_unique<PathAgent>();
        agent->maxSpeed = 2.f;
        agent->SetPosition(Cell(0, 1, 0.15f));
    }
    void TearDown() override {
        // The agent can have a search waiting in the service, so it goes first.
        agent.reset();
        service.reset();
        EngineTest::TearDown();
    }
    // At maxSpeed 2, one frame of dt is a step of 0.2 units.
    static constexpr float dt = 0.1f;
    std::unique_ptr<PathService> service;
    std::shared_ptr<FakeObstacles> world;
    std::unique_ptr<PathAgent> agent;
};
} // namespace

TEST_F(PathAgentTest, WalksAStraightPathAtMaxSpeedAndReportsArrivalOnce) {
    // Clearing the world alone would leave the wall in the graph and force a detour.
    world->Clear();
    service->Scan();
    int reachedA = 0, reachedB = 0, pathSets = 0;
    agent->AddTargetReached([&] { ++reachedA; });
    const auto b = agent->AddTargetReached([&] { ++reachedB; });
    agent->SetPathSetHandler([&] { ++pathSets; });
    agent->SetDestination(Cell(8, 1));
    agent->SearchPath();
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());

    Frames(1, dt);  // answered and taken over, then the first step of 0.2
    EXPECT_EQ(pathSets, 1);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->endOfPath(), Cell(8, 1));
    EXPECT_NEAR(agent->position().x, 0.7f, 1e-4f);
    EXPECT_EQ(agent->position().y, 0.15f);  // the height stays
    EXPECT_NEAR(glm::length(agent->velocity()), 2.f, 1e-3f);
    EXPECT_NEAR(agent->heading(), 36.f, 1e-3f);  // turning towards +x at 360 degrees a second

    Frames(28, dt);  // 8 units at 2 per second: 40 frames in all
    // 29 frames so far: 0.5 + 29 * 0.2 = 6.3.
    EXPECT_NEAR(agent->position().x, 6.3f, 1e-3f);
    EXPECT_NEAR(agent->heading(), 90.f, 1e-3f);
    EXPECT_EQ(reachedA, 0);
    // 8.5 - 6.3 = 2.2, measured on the ground plane. Counting the 0.15 of height between agent and
    // path would give about 2.205, outside the tolerance.
    EXPECT_NEAR(agent->remainingDistance(), 2.2f, 1e-3f);

    agent->RemoveTargetReached(b);
    Frames(10, dt);
    EXPECT_EQ(reachedA, 0);  // 0.2 short after 39 frames
    Frames(1, dt);
    EXPECT_EQ(reachedA, 1);
    EXPECT_TRUE(agent->reachedEndOfPath());
    EXPECT_NEAR(agent->position().x, 8.5f, 1e-4f);
    // Standing at the end must not report arrival again, and the path is kept although the agent
    // has stopped.
    Frames(20, dt);
    EXPECT_EQ(reachedA, 1);
    EXPECT_EQ(reachedB, 0);
    EXPECT_EQ(glm::length(agent->velocity()), 0.f);
    EXPECT_TRUE(agent->hasPath());
}

TEST_F(PathAgentTest, FollowsTheDetourAndStandsStillWhenItMayNotMove) {
    agent->canMove = false;
    agent->SetDestination(Cell(9, 0));
    agent->SearchPath();
    // canMove holds back the walking only: the search is still answered.
    Frames(10, dt);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->position(), Cell(0, 1, 0.15f));
    EXPECT_EQ(agent->velocity(), glm::vec3(0.f));

    // Paused game time moves nothing either.
    agent->canMove = true;
    engine::Time::setTimeScale(0.f);
    Frames(10, dt);
    EXPECT_EQ(agent->position(), Cell(0, 1, 0.15f));
    // Needed before the walk: without game time the loop below would use up its frames and never
    // arrive.
    engine::Time::setTimeScale(1.f);

    int reached = 0;
    agent->AddTargetReached([&] { ++reached; });
    bool passedGap = false;
    // The limit ends the loop if the agent gets stuck: 200 frames allow 40 units, and the detour
    // is about ten.
    for (int i = 0; i < 200 && !reached; ++i) {
        Frames(1, dt);
        const glm::vec3 p = agent->position();
        // Never inside the wall cells.
        EXPECT_FALSE(p.x > 5.f && p.x < 6.f && p.z < 2.f) << p.x << "," << p.z;
        // x changes by at most 0.2 a frame, so crossing the one-unit column gives at least four
        // samples and cannot be missed.
        passedGap |= p.x > 5.f && p.x < 6.f && p.z >= 2.f;
    }
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(passedGap);
    // Arrival is reported on coming within endReachedDistance, so the agent may still be short of
    // the end here.
    EXPECT_LE(agent->remainingDistance(), agent->endReachedDistance);
    Frames(1, dt);  // and on to the end itself
    EXPECT_NEAR(agent->position().x, 9.5f, 1e-4f);
    EXPECT_NEAR(agent->position().z, 0.5f, 1e-4f);
}

TEST_F(PathAgentTest, SearchHooksRunInOrderAndReachUsesThePredicate) {
    std::vector<std::string> calls;
    agent->SetPathSetHandler([&] { calls.push_back("set"); });
    // The hooks record the state they find: "found+reach" needs the new end in place before
    // onPathFound runs, and "failed+path" would mean that the old path was still held during the
    // failure.
    agent->onPathFound = [&] { calls.push_back(agent->canReach() ? "found+reach" : "found"); };
    agent->onPathFailed = [&] { calls.push_back(agent->hasPath() ? "failed+path" : "failed"); };
    // Cell(9, 1) ends at x = 9.5 and passes; Cell(2, 2) ends at 2.5, which is 7 away, and does
    // not.
    agent->reachPredicate = [&] { return std::abs(agent->endOfPath().x - 9.5f) < 1.f; };

    agent->SetDestination(Cell(9, 1));
    agent->SearchPath();
    Frames(1, dt);
    agent->SetDestination(Cell(2, 2));
    agent->SearchPath();
    Frames(1, dt);
    EXPECT_EQ(calls, (std::vector<std::string>{"set", "found+reach", "set", "found"}));

    // Closing the gap: the far side cannot be reached and the path is dropped.
    world->AddCell(5, 2);
    // This only queues the update. The next frame applies it before answering the search, so the
    // route is judged with the wall closed.
    service->UpdateGraphs(engine::Bounds(Cell(5, 2), {1.f, 1.f, 1.f}));
    calls.clear();
    agent->SetDestination(Cell(9, 1));
    agent->SearchPath();
    Frames(1, dt);
    EXPECT_EQ(calls, (std::vector<std::string>{"failed"}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->canReach());
}

TEST_F(PathAgentTest, DisablingDropsTheSearchAndThePathAndANewPathContinuesFromWhereItStands) {
    world->Clear();
    service->Scan();
    int sets = 0;
    agent->SetPathSetHandler([&] { ++sets; });
    agent->SetDestination(Cell(8, 1));
    agent->SearchPath();
    agent->SetEnabled(false);
    Frames(3, dt);
    EXPECT_EQ(sets, 0);
    agent->SearchPath();  // ignored while disabled
    EXPECT_FALSE(agent->pathPending());

    agent->SetEnabled(true);
    agent->SearchPath();
    // Ten steps in all, the answer's own frame included: 0.5 + 0.2 + 1.8 = 2.5. The destination
    // set before disabling is still in use.
    Frames(10, dt);  // 1.8 units walked after the answer's frame
    const float x = agent->position().x;
    EXPECT_NEAR(x, 2.5f, 1e-3f);
    // A new search from here (its answer starts at the node under the agent) keeps going forwards.
    agent->SearchPath();
    Frames(1, dt);
    // The search dropped by disabling never counted; these are the one after enabling and this
    // one.
    EXPECT_EQ(sets, 2);
    EXPECT_GT(agent->position().x, x);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->hasPath());
    const glm::vec3 still = agent->position();
    Frames(5, dt);
    EXPECT_EQ(agent->position(), still);
}
