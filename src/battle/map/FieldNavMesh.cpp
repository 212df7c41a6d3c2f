/*
 * Turns the field into navigation quads in three steps: WalkableCells layers ground, water, ice,
 * stones and walls into a grid of 0 and 1, Geometry makes a quad of each cell, and Build hands the
 * quads to the active service. Later layers overwrite earlier ones, so their order decides what a
 * cell ends up as. Build remembers the cells, origin and service it last built with, and does
 * nothing when they still match and the service holds a mesh.
 */
#include "battle/map/FieldNavMesh.h"

#include <algorithm>
#include <array>

#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshService.h"

namespace KV {

namespace {

// Marks the cells of a footprint anchored at a cell, those on the grid.
template <typename Footprint>
void Mark(IntGrid& cells, glm::ivec2 anchor, const Footprint& inFootprint, int columns, int rows, std::int32_t value) {
    // A footprint that hangs over the border is clipped cell by cell, not rejected as a whole.
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            if (inFootprint(i, j) && cells.InBounds(anchor.x + i, anchor.y + j)) cells(anchor.x + i, anchor.y + j) = value;
}

// Columns may differ in length: the longest sets the row count, and a shorter one covers nothing
// past its end. For {{1}, {1, 1}} there are 2 rows, and cell (0, 1) is left as it was.
void MarkUnitShape(IntGrid& cells, glm::ivec2 anchor, const FieldNavMesh::Shape& shape, std::int32_t value) {
    const int columns = static_cast<int>(shape.size());
    int rows = 0;
    for (const auto& column : shape) rows = std::max(rows, static_cast<int>(column.size()));
    Mark(
        cells, anchor,
        [&shape](int i, int j) {
            const auto& column = shape[static_cast<std::size_t>(i)];
            return j < static_cast<int>(column.size()) && column[static_cast<std::size_t>(j)] == 1;
        },
        columns, rows, value);
}

} // namespace

IntGrid FieldNavMesh::WalkableCells(const IntGrid& map, std::int32_t waterPiece, const IntGrid* water,
                                    const std::vector<PlusPiece>& plus, const std::vector<Footprint>& walls) {
    const int columns = map.Length(0), rows = map.Length(1);
    // Everything starts blocked, so a 0 in the view map needs no step of its own.
    IntGrid cells(columns, rows, NotWalkable);
    // Ground: plain cells, the cells a piece covers (marked below its anchor) and anchors.
    for (int x = 0; x < columns; ++x)
        for (int z = 0; z < rows; ++z)
            if (map(x, z) != 0) cells(x, z) = Walkable;
    // Has to follow the ground pass, because water also blocks cells beyond its anchor that were
    // just made walkable. A full 2 x 2 footprint at (4, 2) blocks (4, 2), (5, 2), (4, 3) and (5,
    // 3).
    if (water) {
        for (int x = 0; x < columns; ++x)
            for (int z = 0; z < rows; ++z)
                if (map(x, z) == waterPiece)
                    Mark(
                        cells, {x, z}, [water](int i, int j) { return (*water)(i, j) == 1; }, water->Length(0),
                        water->Length(1), NotWalkable);
    }
    // Ice first, so that a stone on ice still blocks.
    for (const PlusPiece& piece : plus)
        if (piece.kind == EvaPlusType::Ice) MarkUnitShape(cells, piece.anchor, piece.shape, Walkable);
    for (const PlusPiece& piece : plus)
        if (piece.kind == EvaPlusType::Stone) MarkUnitShape(cells, piece.anchor, piece.shape, NotWalkable);
    // Walls come last, so ice cannot reopen a cell under one.
    for (const Footprint& wall : walls) MarkUnitShape(cells, wall.anchor, wall.shape, NotWalkable);
    return cells;
}

engine::NavMeshGeometry FieldNavMesh::Geometry(const IntGrid& walkable, const glm::vec3& origin) {
    engine::NavMeshGeometry geometry;
    for (int x = 0; x < walkable.Length(0); ++x)
        for (int z = 0; z < walkable.Length(1); ++z) {
            // The corner with the smallest x and z: from origin 0, cell (2, 3) starts at (2, 0,
            // 4.5) and reaches to (3, 0, 6).
            const glm::vec3 low = origin + glm::vec3(x * CellWidth, 0.f, z * CellDepth);
            geometry.AddQuad({low, low + glm::vec3(CellWidth, 0.f, 0.f), low + glm::vec3(CellWidth, 0.f, CellDepth),
                              low + glm::vec3(0.f, 0.f, CellDepth)},
                             walkable(x, z) == Walkable);
        }
    return geometry;
}

bool FieldNavMesh::Build(const IntGrid& walkable, const glm::vec3& origin) {
    engine::NavMeshService* service = engine::NavMeshService::Active();
    if (!service) return false;
    if (service == service_ && service->mesh().built() && built_ && *built_ == walkable && origin_ == origin)
        return true;
    // Forgotten before the attempt, so that after a failed build the next call finds nothing to
    // match and tries again.
    built_.reset();
    service_ = service;
    if (!service->Build(Geometry(walkable, origin))) return false;
    built_ = walkable;
    origin_ = origin;
    return true;
}

} // namespace KV
