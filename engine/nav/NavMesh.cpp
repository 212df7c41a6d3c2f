#include "engine/nav/NavMesh.h"

#include <DetourNavMeshQuery.h>

namespace engine {

struct NavMesh::Detour {};

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

bool NavMesh::Build(const NavMeshGeometry&, const NavMeshSettings& settings) {
    settings_ = settings;
    return false;
}
bool NavMesh::built() const { return false; }
NavMesh::ObstacleId NavMesh::AddBoxObstacle(const glm::vec3& center, const glm::vec3& halfExtents, float yawRadians) {
    const ObstacleId id = nextObstacle_++;
    obstacles_[id] = Obstacle{center, halfExtents, yawRadians, 0, false};
    return id;
}
void NavMesh::RemoveObstacle(ObstacleId id) { obstacles_.erase(id); }
bool NavMesh::HasPendingChanges() const { return false; }
void NavMesh::Update(float) {}
NavPath NavMesh::FindPath(const glm::vec3&, const glm::vec3&) const { return {}; }
bool NavMesh::OnMesh(const glm::vec3&, float) const { return false; }
glm::vec3 NavMesh::Nearest(const glm::vec3& point) const { return point; }
dtNavMesh* NavMesh::detourMesh() const { return nullptr; }
dtNavMeshQuery* NavMesh::detourQuery() const { return nullptr; }
const dtQueryFilter& NavMesh::detourFilter() const {
    static const dtQueryFilter filter;
    return filter;
}
void NavMesh::PlacePending() {}

} // namespace engine
