#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
class dtQueryFilter;

namespace engine {

// A navigation mesh built by Recast from ground geometry and kept as a Detour tile
// cache, so that box obstacles can be added and removed while it is in use. Single
// threaded; every answer depends only on the geometry, the settings and the calls
// made, so the same calls give the same paths.
//
// Obstacles are the mesh's own: their ids stay valid across Build, an obstacle added
// before the mesh is built is placed when it is, and a change takes effect at the next
// Update (which applies every pending change at once).
class NavMesh {
public:
    using ObstacleId = std::uint32_t;
    static constexpr ObstacleId kNoObstacle = 0;

    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds the mesh; the old one (if any) is dropped and the obstacles are placed again.
    // On failure it logs what failed, keeps no mesh, and returns false.
    bool Build(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
    bool built() const;
    const NavMeshSettings& settings() const { return settings_; }
    // Counts the builds that succeeded, so a user of the Detour mesh can tell it changed.
    std::uint32_t generation() const { return generation_; }

    // A box standing on the mesh, turned by yawRadians about the vertical axis; the mesh
    // keeps the agent radius away from it, as from the ground's edges. Returns
    // kNoObstacle (and logs) when the mesh holds its most obstacles.
    ObstacleId AddBoxObstacle(const glm::vec3& center, const glm::vec3& halfExtents, float yawRadians);
    void RemoveObstacle(ObstacleId id);
    bool HasObstacle(ObstacleId id) const { return obstacles_.count(id) != 0; }
    int obstacleCount() const { return static_cast<int>(obstacles_.size()); }
    bool HasPendingChanges() const;

    // Applies the pending obstacle changes and rebuilds the tiles they touch.
    void Update(float dt);

    // The path between two points, each first moved to the nearest point of the mesh.
    NavPath FindPath(const glm::vec3& from, const glm::vec3& to) const;
    // Whether a point of the mesh lies within maxDistance of the point across, and no
    // further above or below it than that and a step the agent climbs.
    bool OnMesh(const glm::vec3& point, float maxDistance) const;
    // The nearest point of the mesh (the point itself when there is no mesh near it).
    glm::vec3 Nearest(const glm::vec3& point) const;

    // The Detour objects, for the crowd; null while not built.
    dtNavMesh* detourMesh() const;
    dtNavMeshQuery* detourQuery() const;
    const dtQueryFilter& detourFilter() const;

private:
    struct Obstacle {
        glm::vec3 center{0.f};
        glm::vec3 halfExtents{0.f};
        float yaw = 0.f;
        std::uint32_t ref = 0; // the tile cache's reference, 0 while not placed
        bool placed = false;
    };
    struct Detour;

    void PlacePending();

    NavMeshSettings settings_;
    std::unique_ptr<Detour> detour_;
    std::map<ObstacleId, Obstacle> obstacles_;
    // Tile cache references of removed obstacles still to be taken out.
    std::vector<std::uint32_t> removed_;
    ObstacleId nextObstacle_ = 1;
    std::uint32_t generation_ = 0;
};

} // namespace engine
