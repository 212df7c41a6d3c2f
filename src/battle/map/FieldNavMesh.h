#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/map/IntGrid.h"
#include "contracts/EvaPlusType.h"

namespace engine {
class NavMeshService;
struct NavMeshGeometry;
} // namespace engine

namespace KV {

// The battlefield's ground as the navigation mesh of the battle scene's service: one
// quad per cell of the field (1.0 along x, 1.5 along z from the map origin, at ground
// height), walkable where a creature may walk. A cell is walkable where the view map has
// ground (plain ground or a terrain piece), except under water (unless ice covers it),
// under a stone and under a wall, as the grid graphs block the same cells. The mesh is built again only when the walkable cells changed, or when
// the active service is another one or holds no mesh, so redraws of an unchanged field
// cost nothing. The mesh is plain data of the service: building it makes no unit and no
// scene object, and the grid graphs never see it. Main thread only.
class FieldNavMesh {
public:
    // A footprint, [column][row], 1 where it covers the cell (as the units' shapes).
    using Shape = std::vector<std::vector<std::int32_t>>;
    static constexpr std::int32_t Walkable = 1;
    static constexpr std::int32_t NotWalkable = 0;
    static constexpr float CellWidth = 1.f;
    static constexpr float CellDepth = 1.5f;

    // A unit standing on a terrain piece: its anchor cell, footprint and kind.
    struct PlusPiece {
        glm::ivec2 anchor{0};
        Shape shape;
        EvaPlusType kind = EvaPlusType::Ice;
    };

    // A wall standing on the field: its anchor cell and footprint.
    struct Footprint {
        glm::ivec2 anchor{0};
        Shape shape;
    };

    // The walkable cells of a view map (see the class note): `water` is the footprint of
    // a water piece, anchored at each cell that holds WaterPiece; none leaves water out.
    static IntGrid WalkableCells(const IntGrid& map, std::int32_t waterPiece, const IntGrid* water,
                                 const std::vector<PlusPiece>& plus, const std::vector<Footprint>& walls = {});
    // The quads of the cells, walkable or not.
    static engine::NavMeshGeometry Geometry(const IntGrid& walkable, const glm::vec3& origin);

    // Builds the active service's mesh from the cells (see the class note); false
    // without an active service or when the build failed (logged by the mesh).
    bool Build(const IntGrid& walkable, const glm::vec3& origin);
    // The cells of the last build, none before it.
    const std::optional<IntGrid>& Built() const { return built_; }

private:
    std::optional<IntGrid> built_;
    glm::vec3 origin_{0.f};
    const engine::NavMeshService* service_ = nullptr;
};

} // namespace KV
