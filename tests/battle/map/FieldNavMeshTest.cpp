/*
 * Checks the way from a map grid to a navigation mesh. WalkableCells marks each cell as open or
 * closed from the pieces, the plus pieces and the walls; Geometry turns such a grid into flagged
 * triangles; Build hands the ground to a NavMeshService and remembers what it built. Build is not
 * given the service but finds it, so the tests create services as scene objects and the fixture
 * destroys them afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/map/FieldNavMesh.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {

constexpr int Columns = 14, Rows = 24;
constexpr std::int32_t WaterPiece = 2;
constexpr std::int32_t Covered = -1;  // a cell a piece covers beyond its anchor
// With cells 1 wide and 1.5 deep, 14 x 24 cells make a field of 14 x 36, which this corner centres
// on the world origin.
const glm::vec3 Origin{-7.f, 0.f, -18.f};

class FieldNavMeshTest : public testing_support::FrameworkTest {
protected:
    engine::NavMeshService* Service(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        objects.push_back(go);
        return go->AddComponent<engine::NavMeshService>();
    }
    void TearDown() override {
        // Build finds a service without being given one, so a service left behind could make its
        // "no service" check fail.
        for (engine::GameObject* go : objects) engine::Object::DestroyImmediate(go);
        FrameworkTest::TearDown();
    }
    std::vector<engine::GameObject*> objects;
};

TEST_F(FieldNavMeshTest, GroundIsWalkableAndWaterOnlyUnderIceWhileStonesBlock) {
    // A 2 x 2 water piece anchored at (3, 4), a one-cell field hole at (0, 0).
    IntGrid map(Columns, Rows, 1);
    map(3, 4) = WaterPiece;
    // The value Covered does not close a cell by itself: (9, 8) below holds it too and stays
    // walkable. These three close because the water shape is laid from its anchor at (3, 4).
    map(4, 4) = map(3, 5) = map(4, 5) = Covered;
    map(0, 0) = 0;
    map(8, 8) = 5;  // another piece's anchor is ground
    map(9, 8) = Covered;
    const IntGrid water(2, 2, 1);
    using Plus = FieldNavMesh::PlusPiece;
    // The outer index runs along x and the inner along y: column at (10, 10) covers (10, 10) and
    // (10, 11).
    const FieldNavMesh::Shape one{{1}}, column{{1, 1}};
    // In "a stone on ice" the ice opens (3, 4) and (3, 5), and the stone closes (3, 4) again
    // although it is listed first. Stones win over ice whatever the order of the list.
    const struct {
        const char* what;
        std::vector<Plus> plus;
        std::vector<glm::ivec2> blocked;
    } cases[] = {
        {"plain", {}, {{0, 0}, {3, 4}, {4, 4}, {3, 5}, {4, 5}}},
        {"ice on a water cell", {Plus{{4, 5}, one, EvaPlusType::Ice}}, {{0, 0}, {3, 4}, {4, 4}, {3, 5}}},
        {"a stone on ground", {Plus{{10, 10}, column, EvaPlusType::Stone}},
         {{0, 0}, {3, 4}, {4, 4}, {3, 5}, {4, 5}, {10, 10}, {10, 11}}},
        {"a stone on ice", {Plus{{3, 4}, one, EvaPlusType::Stone}, Plus{{3, 4}, column, EvaPlusType::Ice}},
         {{0, 0}, {3, 4}, {4, 4}, {4, 5}}},
        {"grass changes nothing", {Plus{{6, 6}, one, EvaPlusType::Grass}}, {{0, 0}, {3, 4}, {4, 4}, {3, 5}, {4, 5}}},
    };
    for (const auto& c : cases) {
        const IntGrid cells = FieldNavMesh::WalkableCells(map, WaterPiece, &water, c.plus);
        ASSERT_EQ(cells.Length(0), Columns);
        ASSERT_EQ(cells.Length(1), Rows);
        IntGrid expected(Columns, Rows, FieldNavMesh::Walkable);
        for (glm::ivec2 b : c.blocked) expected(b.x, b.y) = FieldNavMesh::NotWalkable;
        EXPECT_EQ(cells, expected) << c.what;
    }
    // A horizontal wall and a one-cell wall close their cells, as their obstacle boxes
    // close the grid's nodes.
    const FieldNavMesh::Shape row{{1}, {1}, {1}};
    // Three outer entries reach along x, so the row at (5, 10) closes x 5 to 7.
    const IntGrid walled =
        FieldNavMesh::WalkableCells(map, WaterPiece, &water, {}, {{{5, 10}, row}, {{12, 20}, one}});
    IntGrid expected(Columns, Rows, FieldNavMesh::Walkable);
    for (glm::ivec2 b : {glm::ivec2{0, 0}, {3, 4}, {4, 4}, {3, 5}, {4, 5}, {5, 10}, {6, 10}, {7, 10}, {12, 20}})
        expected(b.x, b.y) = FieldNavMesh::NotWalkable;
    EXPECT_EQ(walled, expected);
    // Without a water shape the water piece's anchor is ground like any piece.
    EXPECT_EQ(FieldNavMesh::WalkableCells(map, WaterPiece, nullptr, {})(3, 4), FieldNavMesh::Walkable);
}

TEST_F(FieldNavMeshTest, TheGeometryIsTwoTrianglesACellOverTheField) {
    IntGrid cells(Columns, Rows, FieldNavMesh::Walkable);
    cells(2, 3) = FieldNavMesh::NotWalkable;
    const engine::NavMeshGeometry geometry = FieldNavMesh::Geometry(cells, Origin);
    ASSERT_EQ(geometry.triangleCount(), 2 * Columns * Rows);
    int walkable = 0;
    for (std::uint8_t w : geometry.walkable) walkable += w ? 1 : 0;
    // A closed cell keeps its two triangles and only loses their flag: 672 triangles in all, 670
    // of them walkable.
    EXPECT_EQ(walkable, 2 * (Columns * Rows - 1));
    const engine::Bounds box = geometry.bounds();
    EXPECT_FLOAT_EQ(box.min().x, Origin.x);
    EXPECT_FLOAT_EQ(box.min().z, Origin.z);
    // -7 + 14 = 7 in x, and below it -18 + 24 * 1.5 = 18 in z.
    EXPECT_FLOAT_EQ(box.max().x, Origin.x + Columns * FieldNavMesh::CellWidth);
    EXPECT_FLOAT_EQ(box.max().z, Origin.z + Rows * FieldNavMesh::CellDepth);
    EXPECT_FLOAT_EQ(box.max().y, 0.f);
}

TEST_F(FieldNavMeshTest, TheMeshIsBuiltAgainOnlyWhenTheGroundOrTheServiceChanged) {
    FieldNavMesh field;
    IntGrid cells(Columns, Rows, FieldNavMesh::Walkable);
    EXPECT_FALSE(field.Build(cells, Origin)) << "no service";
    EXPECT_FALSE(field.Built().has_value());

    engine::NavMeshService* first = Service("First");
    ASSERT_TRUE(field.Build(cells, Origin));
    EXPECT_TRUE(first->mesh().built());
    // The generation counts the builds, so comparing it tells a rebuild from a call that left the
    // mesh alone.
    const std::uint32_t built = first->mesh().generation();
    // The walkable ground reaches the middle of the field, and water cells do not.
    EXPECT_TRUE(first->mesh().OnMesh(Origin + glm::vec3(7.f, 0.f, 18.f), 0.1f));
    ASSERT_TRUE(field.Build(cells, Origin));
    EXPECT_EQ(first->mesh().generation(), built) << "the same ground is not built again";

    cells(5, 5) = FieldNavMesh::NotWalkable;
    ASSERT_TRUE(field.Build(cells, Origin));
    EXPECT_EQ(first->mesh().generation(), built + 1);
    // The middle of cell (5, 5). The reach of 0.1 is far less than the half cell of 0.5 in x and
    // 0.75 in z, so an open neighbour cannot answer for it.
    EXPECT_FALSE(first->mesh().OnMesh(Origin + glm::vec3(5.5f, 0.f, 5.f * 1.5f + 0.75f), 0.1f));
    ASSERT_EQ(field.Built(), cells);

    // A newer service (the next battle's scene) gets its own mesh.
    engine::NavMeshService* second = Service("Second");
    // The cells equal those built last, so only the change of service can cause this build. The
    // first service still exists, and the newer one is taken.
    ASSERT_TRUE(field.Build(cells, Origin));
    EXPECT_TRUE(second->mesh().built());
}

} // namespace
