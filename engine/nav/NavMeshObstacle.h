#pragma once

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshMember.h"
#include "engine/scene/Component.h"

namespace engine {

// A box obstacle of the active navigation-mesh service's mesh on a scene object: while
// the component is live the box stands in the tile cache, and paths and agents go
// around it; disabled, the box is taken out. The box is `center` (in the object's
// space) and `size`, scaled with the object and turned with it about y. Moved while
// live, it is placed again at the next fixed step. Changes reach paths at the mesh's
// next update (the same fixed step).
//
// Template properties: "center" and "size" ([x, y, z]). A size not above zero logs and
// keeps the default.
class NavMeshObstacle final : public ComponentOf<NavMeshObstacle>, private NavMeshMember {
public:
    NavMeshObstacle();
    NavMeshObstacle(const NavMeshObstacle& other);
    ~NavMeshObstacle() override;

    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);

    // Whether the box is in the service's mesh (live and with a service).
    bool placed() const { return id_ != NavMesh::kNoObstacle; }
    NavMesh::ObstacleId obstacleId() const { return id_; }

    void Load(const nlohmann::json& properties) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnWorldPlacementChanged() override { moved_ = true; }

private:
    friend class NavMeshService;
    void OnAttached(NavMeshService& service) override;
    void OnDetached(NavMeshService& service) override;
    void Place(NavMeshService& service);
    void TakeOut(NavMeshService& service);
    // A moved box is placed again.
    void BeforeStep() override;

    glm::vec3 center_{0.f};
    glm::vec3 size_{1.f};
    NavMesh::ObstacleId id_ = NavMesh::kNoObstacle;
    bool moved_ = false;
};

} // namespace engine
