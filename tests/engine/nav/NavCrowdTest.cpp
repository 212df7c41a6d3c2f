/*
 * Drives the crowd directly on a mesh, without components or a scene, and watches positions,
 * speeds and path states over fixed steps. The fixture builds the open field, and Step updates the
 * mesh before the crowd so that obstacles added or removed count in the same step. A destination
 * is only a request until the next step; WalkToEnd then steps on until the path is dropped, which
 * happens on arrival and also at the end of a partial path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "NavTestField.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "support/EngineTest.h"

using engine::NavAgentParams;
using engine::NavCrowd;
using engine::NavMesh;
using engine::NavPathStatus;
using nav_test::CellCenter;
using nav_test::OnCell;

namespace {

constexpr float kDt = 0.02f;

class NavCrowdTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a field that
        // was not built.
        ASSERT_TRUE(mesh.Build(nav_test::Field(), engine::NavMeshSettings{}));
    }
    // The mesh goes first because its update applies pending obstacles; the other way round the
    // crowd would steer one step on the old mesh.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            mesh.Update(kDt);
            crowd.Update(kDt);
        }
    }
    // Steps until the agent drops its path (arrived or gave up), at most `maxSteps`;
    // the furthest x it reached on the way is kept.
    int WalkToEnd(NavCrowd::AgentId id, int maxSteps, float* minX = nullptr) {
        for (int i = 1; i <= maxSteps; ++i) {
            Step();
            if (minX) *minX = std::min(*minX, crowd.position(id).x);
            if (!crowd.hasPath(id)) return i;
        }
        return -1;
    }
    // Boxes on 13 of the 14 columns. They are queued until the mesh updates, so the wall stands
    // from the next Step on.
    std::vector<NavMesh::ObstacleId> WallAcross(int row, int gap) {
        std::vector<NavMesh::ObstacleId> ids;
        for (int c = 0; c < nav_test::kColumns; ++c)
            if (c != gap) ids.push_back(mesh.AddBoxObstacle(OnCell(c, row), nav_test::CellHalfExtents(), 0.f));
        return ids;
    }
    // Declared before `crowd`, which is constructed from it: members are built in this order and
    // destroyed in reverse, so the mesh outlives the crowd. The crowd is created while the mesh is
    // still unbuilt, as SetUp runs later.
    NavMesh mesh;
    NavCrowd crowd{mesh};
};

// Leaves out y, so that a mesh surface slightly off the height of 0 does not count as distance.
float Ground(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

NavAgentParams Creature() {
    NavAgentParams p;
    p.radius = 0.4f;
    p.speed = 2.f;
    p.acceleration = 8.f;
    return p;
}

} // namespace

TEST_F(NavCrowdTest, AnAgentWalksAcrossTheFieldAndStopsAtItsDestination) {
    const glm::vec3 from = CellCenter(6, 0);
    const glm::vec3 to = CellCenter(6, 23);
    const auto id = crowd.Add(from, Creature());
    ASSERT_NE(id, NavCrowd::kNoAgent);
    EXPECT_TRUE(crowd.onMesh(id));
    ASSERT_TRUE(crowd.SetDestination(id, to));
    EXPECT_TRUE(crowd.pathPending(id));
    Step();
    EXPECT_TRUE(crowd.hasPath(id));
    EXPECT_EQ(crowd.pathStatus(id), NavPathStatus::Complete);
    const auto corners = crowd.corners(id);
    ASSERT_GE(corners.size(), 2u);
    EXPECT_LT(Ground(corners.back(), to), 0.05f);
    // At an acceleration of 8 the speed of 2 is reached after 0.25 s, about 13 steps; after 50 the
    // agent is cruising.
    Step(50);
    EXPECT_NEAR(glm::length(crowd.velocity(id)), 2.f, 0.05f);

    // 34.5 units at 2 a second: about 17 s, with the start and the slowing at the end.
    const int steps = WalkToEnd(id, 1500);
    ASSERT_GT(steps, 0);
    EXPECT_LT(Ground(crowd.position(id), to), 0.15f);
    // Arrival clears the path, so an agent that has arrived looks the same here as one that never
    // had a destination.
    EXPECT_EQ(crowd.pathStatus(id), NavPathStatus::None);
    EXPECT_TRUE(crowd.corners(id).empty());
    Step(50);
    EXPECT_LT(glm::length(crowd.velocity(id)), 0.01f);
}

TEST_F(NavCrowdTest, AWallAddedOnTheWayIsWalkedAroundAndItsRemovalLetsTheAgentWalkStraight) {
    const glm::vec3 from = CellCenter(8, 1);
    const glm::vec3 to = CellCenter(8, 22);
    // With the wall (its gap in column 1), the agent goes round by the gap.
    auto id = crowd.Add(from, Creature());
    ASSERT_TRUE(crowd.SetDestination(id, to));
    // After 1.2 s the agent is only a little over 2 units on its way, far from row 12, so the wall
    // goes up ahead of it and the path has to change during the walk.
    Step(60);
    const auto wall = WallAcross(12, 1);
    float minX = 100.f;
    ASSERT_GT(WalkToEnd(id, 3000, &minX), 0);
    EXPECT_LT(Ground(crowd.position(id), to), 0.15f);
    // The gap in column 1 spans x from -6 to -5. Passing left of -4.5, from a start at 1.5, shows
    // that the agent went there.
    EXPECT_LT(minX, CellCenter(2, 0).x);

    // Without it, back the same way in a straight line.
    for (auto w : wall) mesh.RemoveObstacle(w);
    // The removals are applied before the new path is asked for; otherwise it would still lead
    // round by the gap.
    Step();
    ASSERT_TRUE(crowd.SetDestination(id, from));
    minX = 100.f;
    ASSERT_GT(WalkToEnd(id, 3000, &minX), 0);
    EXPECT_LT(Ground(crowd.position(id), from), 0.15f);
    EXPECT_GT(minX, from.x - 0.1f);
}

TEST_F(NavCrowdTest, ATargetBehindAClosedWallIsPartialAndTheAgentStopsAtTheWall) {
    for (int c = 0; c < nav_test::kColumns; ++c) mesh.AddBoxObstacle(OnCell(c, 12), nav_test::CellHalfExtents(), 0.f);
    const auto id = crowd.Add(CellCenter(6, 2), Creature());
    Step();
    ASSERT_TRUE(crowd.SetDestination(id, CellCenter(6, 20)));
    Step(5);
    EXPECT_EQ(crowd.pathStatus(id), NavPathStatus::Partial);
    ASSERT_FALSE(crowd.corners(id).empty());
    ASSERT_GT(WalkToEnd(id, 2000), 0);
    // The wall's near face is at z = 0 (0.75 less half a cell's depth). The agent has to stop
    // before it, but within 0.75 of it.
    EXPECT_LT(crowd.position(id).z, CellCenter(6, 12).z - 0.75f);
    EXPECT_GT(crowd.position(id).z, CellCenter(6, 12).z - 1.5f);
}

TEST_F(NavCrowdTest, AgentsCrossingKeepApartAndTheSameInputsGiveTheSamePositions) {
    // Builds its own mesh and crowd, so both runs start from the same state and nothing of the
    // first can reach the second. Agents a and b swap places and so meet on the way.
    const auto run = [](std::vector<glm::vec3>& trace, float& closest) {
        NavMesh m;
        EXPECT_TRUE(m.Build(nav_test::Field(), engine::NavMeshSettings{}));
        NavCrowd c(m);
        const auto a = c.Add(CellCenter(6, 2), Creature());
        const auto b = c.Add(CellCenter(7, 21), Creature());
        auto low = Creature();
        low.avoidancePriority = 90;
        const auto d = c.Add(CellCenter(2, 12), low);
        c.SetDestination(a, CellCenter(7, 21));
        c.SetDestination(b, CellCenter(6, 2));
        c.SetDestination(d, CellCenter(12, 12));
        closest = 100.f;
        for (int i = 0; i < 900; ++i) {
            m.Update(kDt);
            c.Update(kDt);
            closest = std::min(closest, Ground(c.position(a), c.position(b)));
            for (auto id : {a, b, d}) trace.push_back(c.position(id));
        }
    };
    std::vector<glm::vec3> first, second;
    float closest1 = 0.f, closest2 = 0.f;
    run(first, closest1);
    run(second, closest2);
    ASSERT_EQ(first.size(), second.size());
    // Compared exactly, without a tolerance, since a tiny difference would grow over later steps.
    // Three positions are stored per step, hence i / 3.
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "step " << i / 3;
    // Two radii of 0.4 apart, give or take the steering's slack.
    EXPECT_GT(closest1, 0.6f);
}

TEST_F(NavCrowdTest, AgentsOffTheMeshOrBeforeItIsBuiltAndAFullCrowd) {
    // Off the field the agent is kept but stands on no mesh, and refuses a destination.
    const auto off = crowd.Add(glm::vec3(30.f, 0.f, 0.f), Creature());
    ASSERT_NE(off, NavCrowd::kNoAgent);
    EXPECT_FALSE(crowd.onMesh(off));
    EXPECT_FALSE(crowd.SetDestination(off, CellCenter(1, 1)));
    // Warped onto the field it walks.
    crowd.Warp(off, CellCenter(1, 1));
    EXPECT_TRUE(crowd.onMesh(off));
    EXPECT_TRUE(crowd.SetDestination(off, CellCenter(1, 5)));

    // Added to a crowd whose mesh is built later, it is placed at the build.
    NavMesh later;
    // Room for two agents: `early` takes one place and the next Add the other, so the third is
    // refused until Remove frees a place.
    NavCrowd waiting(later, 2);
    const auto early = waiting.Add(CellCenter(3, 3), Creature());
    EXPECT_FALSE(waiting.onMesh(early));
    ASSERT_TRUE(later.Build(nav_test::Field(), engine::NavMeshSettings{}));
    // Building the mesh does not place the agent by itself here; the crowd's own update does, and
    // at the spot where it was added.
    waiting.Update(kDt);
    EXPECT_TRUE(waiting.onMesh(early));
    EXPECT_LT(Ground(waiting.position(early), CellCenter(3, 3)), 1e-4f);

    EXPECT_NE(waiting.Add(CellCenter(4, 4), Creature()), NavCrowd::kNoAgent);
    EXPECT_EQ(waiting.Add(CellCenter(5, 5), Creature()), NavCrowd::kNoAgent);
    waiting.Remove(early);
    EXPECT_FALSE(waiting.Has(early));
    EXPECT_NE(waiting.Add(CellCenter(5, 5), Creature()), NavCrowd::kNoAgent);
}
