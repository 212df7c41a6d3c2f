/*
 * Tests the mesh by itself: building it from the field, finding paths, box obstacles, and what is
 * refused. The fixture starts with an open field of 14 by 24 cells. Obstacles are queued by
 * AddBoxObstacle and RemoveObstacle and take effect in the next Update, while a Build takes in
 * those already known. Paths are judged by status, number of corners and length: two corners mean
 * a straight way, more mean a detour, and Partial means that the path ends short of its target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "NavTestField.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "support/EngineTest.h"

using engine::NavMesh;
using engine::NavPath;
using engine::NavPathStatus;
using nav_test::CellCenter;
using nav_test::OnCell;

namespace {

class NavMeshTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(mesh.Build(nav_test::Field(), engine::NavMeshSettings{}));
    }
    // A wall of cell boxes across the field on `row`, leaving out the columns in `gaps`.
    std::vector<NavMesh::ObstacleId> WallAcross(int row, std::vector<int> gaps = {}) {
        std::vector<NavMesh::ObstacleId> ids;
        for (int c = 0; c < nav_test::kColumns; ++c) {
            if (std::find(gaps.begin(), gaps.end(), c) != gaps.end()) continue;
            ids.push_back(mesh.AddBoxObstacle(OnCell(c, row), nav_test::CellHalfExtents(), 0.f));
        }
        return ids;
    }
    NavMesh mesh;
};

// Starts at the second corner, so a path with no corner or a single one has length 0.
float Length(const NavPath& p) {
    float sum = 0.f;
    for (std::size_t i = 1; i < p.corners.size(); ++i) sum += glm::distance(p.corners[i - 1], p.corners[i]);
    return sum;
}

float Ground(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

} // namespace

TEST_F(NavMeshTest, OpenFieldGivesAStraightCompletePath) {
    // Both points lie in column 6, so the way runs along z for 34.5 units with nothing to bend
    // around.
    const glm::vec3 from = CellCenter(6, 0);
    const glm::vec3 to = CellCenter(6, 23);
    const NavPath p = mesh.FindPath(from, to);
    ASSERT_EQ(p.status, NavPathStatus::Complete);
    ASSERT_EQ(p.corners.size(), 2u);
    EXPECT_LT(Ground(p.corners.front(), from), 0.05f);
    EXPECT_LT(Ground(p.corners.back(), to), 0.05f);
    EXPECT_TRUE(mesh.OnMesh(from, 0.5f));
    // Off the field there is no mesh.
    EXPECT_FALSE(mesh.OnMesh(glm::vec3(20.f, 0.f, 0.f), 1.f));
    EXPECT_EQ(mesh.FindPath(glm::vec3(40.f, 0.f, 0.f), to).status, NavPathStatus::None);
}

TEST_F(NavMeshTest, AWallWithAGapIsWalkedAroundAndItsRemovalStraightensThePath) {
    const glm::vec3 from = CellCenter(6, 2);
    const glm::vec3 to = CellCenter(6, 20);
    const auto wall = WallAcross(11, {0});
    // Not there until the mesh's next update.
    EXPECT_TRUE(mesh.HasPendingChanges());
    // A query made between the add and the update still answers for the old mesh, with the
    // straight path.
    EXPECT_EQ(mesh.FindPath(from, to).corners.size(), 2u);
    mesh.Update(0.02f);
    EXPECT_FALSE(mesh.HasPendingChanges());

    const NavPath around = mesh.FindPath(from, to);
    ASSERT_EQ(around.status, NavPathStatus::Complete);
    ASSERT_GT(around.corners.size(), 2u);
    // Every turn of the path lies on the gap's side (column 0: x from -7 to -6).
    bool throughGap = false;
    for (const auto& c : around.corners) {
        // One such corner is enough to set the flag: left of x = -5.5 and within 1.5 of the wall's
        // middle at z = -0.75.
        if (c.x < -5.5f && std::fabs(c.z - CellCenter(0, 11).z) < 1.5f) throughGap = true;
    }
    EXPECT_TRUE(throughGap);
    // The straight way is 27 units. Going by x = -6 at both faces of the wall takes two slants of
    // about 13.9 and 1.5 between them, about 29.3, so a real detour is more than 2 longer.
    EXPECT_GT(Length(around), Ground(from, to) + 2.f);

    for (auto id : wall) mesh.RemoveObstacle(id);
    mesh.Update(0.02f);
    const NavPath straight = mesh.FindPath(from, to);
    ASSERT_EQ(straight.status, NavPathStatus::Complete);
    EXPECT_EQ(straight.corners.size(), 2u);
    EXPECT_NEAR(Length(straight), Ground(from, to), 0.1f);
}

TEST_F(NavMeshTest, AClosedWallOrAnEnclosedTargetGivesAPartialPathEndingBeforeIt) {
    const glm::vec3 from = CellCenter(6, 2);
    WallAcross(11);
    mesh.Update(0.02f);
    const NavPath closed = mesh.FindPath(from, CellCenter(6, 20));
    ASSERT_EQ(closed.status, NavPathStatus::Partial);
    ASSERT_FALSE(closed.corners.empty());
    // Row 11 spans z from -1.5 to 0, so this is the wall's near face: the path must not end inside
    // the wall or behind it.
    EXPECT_LT(closed.corners.back().z, CellCenter(6, 11).z - 0.75f);

    // A ring of boxes around one cell on the open side.
    for (int c = 3; c <= 5; ++c)
        for (int r = 4; r <= 6; ++r)
            if (c != 4 || r != 5) mesh.AddBoxObstacle(OnCell(c, r), nav_test::CellHalfExtents(), 0.f);
    mesh.Update(0.02f);
    const NavPath enclosed = mesh.FindPath(CellCenter(10, 2), CellCenter(4, 5));
    ASSERT_EQ(enclosed.status, NavPathStatus::Partial);
    ASSERT_FALSE(enclosed.corners.empty());
    const glm::vec3 end = enclosed.corners.back();
    // The ring's outer edges are x = -4 and -1, z = -12 and -7.5. Being past any one of them is
    // enough, whichever side the path reaches.
    const bool outsideRing = end.x > CellCenter(5, 5).x + 0.5f || end.x < CellCenter(3, 5).x - 0.5f ||
                             end.z > CellCenter(4, 6).z + 0.75f || end.z < CellCenter(4, 4).z - 0.75f;
    EXPECT_TRUE(outsideRing) << end.x << ", " << end.z;
}

TEST_F(NavMeshTest, WaterIsNotWalkableAndABridgeIsTheWayAcross) {
    std::set<std::pair<int, int>> water;
    for (int c = 0; c < nav_test::kColumns; ++c)
        if (c != 12) water.insert({c, 12});
    NavMesh river;
    ASSERT_TRUE(river.Build(nav_test::Field(water), engine::NavMeshSettings{}));
    EXPECT_FALSE(river.OnMesh(CellCenter(5, 12), 0.3f));
    const NavPath p = river.FindPath(CellCenter(2, 4), CellCenter(2, 20));
    ASSERT_EQ(p.status, NavPathStatus::Complete);
    bool overBridge = false;
    // The band is half a unit wider than the bridge on both sides. The start and the end, at x =
    // -4.5, cannot fall in it, so a hit has to be a turn made at the crossing.
    for (const auto& c : p.corners) overBridge = overBridge || (c.x > 4.5f && c.x < 6.5f);
    EXPECT_TRUE(overBridge);
}

TEST_F(NavMeshTest, ObstaclesOutliveARebuildAndATurnedBoxBlocksAlongItsLength) {
    // A thin box across x, turned a quarter round, runs along z instead.
    const auto turned = mesh.AddBoxObstacle(CellCenter(7, 12) + glm::vec3(0.f, 0.5f, 0.f), glm::vec3(8.f, 0.5f, 0.2f),
                                            glm::radians(90.f));
    mesh.Update(0.02f);
    // The box reaches 8 units either way along z from 0.75, so it covers this point 3 units off.
    // Unturned it would leave this point free and cover the next one instead, 5 units off along x.
    EXPECT_FALSE(mesh.OnMesh(CellCenter(7, 10), 0.1f));
    EXPECT_TRUE(mesh.OnMesh(CellCenter(2, 12), 0.1f));

    ASSERT_TRUE(mesh.Build(nav_test::Field(), engine::NavMeshSettings{}));
    EXPECT_TRUE(mesh.HasObstacle(turned));
    // There is no Update after the Build: the rebuilt mesh has the obstacle cut out already, and
    // the old id still removes it below.
    EXPECT_FALSE(mesh.OnMesh(CellCenter(7, 10), 0.1f));
    mesh.RemoveObstacle(turned);
    mesh.Update(0.02f);
    EXPECT_TRUE(mesh.OnMesh(CellCenter(7, 10), 0.1f));
}

TEST_F(NavMeshTest, ObstaclesBeyondTheLimitAreLeftOutWithALogLine) {
    engine::NavMeshSettings s;
    s.maxObstacles = 2;
    // The limit belongs to the settings, so it takes a new Build to bring it in.
    ASSERT_TRUE(mesh.Build(nav_test::Field(), s));
    engine::log::Capture capture;
    EXPECT_NE(mesh.AddBoxObstacle(OnCell(1, 1), nav_test::CellHalfExtents(), 0.f), NavMesh::kNoObstacle);
    EXPECT_NE(mesh.AddBoxObstacle(OnCell(2, 1), nav_test::CellHalfExtents(), 0.f), NavMesh::kNoObstacle);
    EXPECT_EQ(mesh.AddBoxObstacle(OnCell(3, 1), nav_test::CellHalfExtents(), 0.f), NavMesh::kNoObstacle);
    EXPECT_TRUE(capture.Contains("at most 2"));
    mesh.Update(0.02f);
    // The refused third box must leave its cell open and not disturb the two accepted ones.
    EXPECT_FALSE(mesh.OnMesh(CellCenter(1, 1), 0.1f));
    EXPECT_TRUE(mesh.OnMesh(CellCenter(3, 1), 0.1f));
}

// No fixture here, as a mesh that was already built would hide a refusal: a fresh one has to stay
// unbuilt after a failed Build and answer queries with None. The logged words show that it was
// refused for the intended reason.
TEST(NavMeshBuildTest, BadGeometryOrSettingsAreRefusedWithALogLine) {
    struct Case {
        const char* what;
        engine::NavMeshGeometry geometry;
        engine::NavMeshSettings settings;
        const char* logged;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, {}, "no triangles"});
    {
        auto g = nav_test::Field();
        // The field has 336 quads, at most 1344 corners, so 100000 is well past the last vertex.
        g.indices.back() = 100000;
        cases.push_back({"index out of range", g, {}, "names no vertex"});
    }
    {
        auto g = nav_test::Field();
        g.vertices[3].y = std::numeric_limits<float>::quiet_NaN();
        cases.push_back({"not a number", g, {}, "not a finite point"});
    }
    {
        auto g = nav_test::Field();
        // One index fewer leaves the last triangle incomplete.
        g.indices.pop_back();
        cases.push_back({"short indices", g, {}, "indices for"});
    }
    {
        std::set<std::pair<int, int>> all;
        for (int c = 0; c < nav_test::kColumns; ++c)
            for (int r = 0; r < nav_test::kRows; ++r) all.insert({c, r});
        // The triangles are well formed, but none is marked walkable, so the refusal differs from
        // that of the empty geometry.
        cases.push_back({"all water", nav_test::Field(all), {}, "no triangle is walkable"});
    }
    {
        engine::NavMeshSettings s;
        s.cellSize = 0.f;
        cases.push_back({"cell size", nav_test::Field(), s, "cell size"});
    }
    {
        engine::NavMeshSettings s;
        s.tileSize = 1000;
        cases.push_back({"tile size", nav_test::Field(), s, "tile of 1000"});
    }
    for (const auto& c : cases) {
        engine::log::Capture capture;
        NavMesh mesh;
        EXPECT_FALSE(mesh.Build(c.geometry, c.settings)) << c.what;
        EXPECT_FALSE(mesh.built()) << c.what;
        EXPECT_TRUE(capture.Contains(c.logged)) << c.what;
        EXPECT_EQ(mesh.FindPath(glm::vec3(0.f), glm::vec3(1.f)).status, NavPathStatus::None) << c.what;
    }
}
