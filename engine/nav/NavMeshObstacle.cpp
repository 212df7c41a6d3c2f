/*
 * Mirrors a component's box into the service's mesh as one obstacle, known by id_. A change to a
 * placed box only sets moved_; BeforeStep then removes the box and adds it anew, just before the
 * service updates the mesh, so both halves take effect together.
 */
#include "engine/nav/NavMeshObstacle.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshService.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Larger than any field; the mesh refuses a box beyond its own limit with a log line.
constexpr float kMaxSize = 1000.f;
// NaN fails these comparisons too, so it is refused.
bool GoodSize(const glm::vec3& s) {
    return s.x > 0.f && s.y > 0.f && s.z > 0.f && s.x <= kMaxSize && s.y <= kMaxSize && s.z <= kMaxSize;
}

} // namespace

NavMeshObstacle::NavMeshObstacle() = default;

// id_ is left out: a shared id would let one component remove the other's box.
NavMeshObstacle::NavMeshObstacle(const NavMeshObstacle& other)
    : ComponentOf<NavMeshObstacle>(other), NavMeshMember(), center_(other.center_), size_(other.size_) {}

// Called while OnDetached still resolves to this class, so the box is taken out and the service
// drops its pointer.
NavMeshObstacle::~NavMeshObstacle() { Leave(); }

void NavMeshObstacle::SetCenter(const glm::vec3& center) {
    center_ = center;
    // An unplaced box needs no mark, since Place reads the current values when the component
    // attaches.
    if (placed()) moved_ = true;
}

void NavMeshObstacle::SetSize(const glm::vec3& size) {
    if (!GoodSize(size)) return;
    size_ = size;
    if (placed()) moved_ = true;
}

void NavMeshObstacle::Load(const nlohmann::json& p) {
    center_ = json::Get(p, "center", glm::vec3(0.f), json::ToVector3);
    const glm::vec3 size = json::Get(p, "size", glm::vec3(1.f), json::ToVector3);
    if (GoodSize(size)) {
        size_ = size;
    } else {
        log::Warning(
            "NavMeshObstacle: \"size\" must be above 0 and at most {} on every axis, not [{}, {}, {}]; "
            "using [1, 1, 1]",
            kMaxSize, size.x, size.y, size.z);
        size_ = glm::vec3(1.f);
    }
}

void NavMeshObstacle::OnEnable() {
    WatchPlacement(true);
    Join();
}

void NavMeshObstacle::OnDisable() {
    Leave();
    WatchPlacement(false);
}

void NavMeshObstacle::OnDestroy() { Leave(); }

void NavMeshObstacle::OnAttached(NavMeshService& service) { Place(service); }

void NavMeshObstacle::OnDetached(NavMeshService& service) { TakeOut(service); }

void NavMeshObstacle::Place(NavMeshService& service) {
    const Transform& t = transform();
    const glm::vec3 center = t.TransformPoint(center_);
    // Size (2, 1, 4) under scale (1, -2, 1) gives half extents (1, 1, 2); abs keeps a mirrored
    // scale from making them negative.
    const glm::vec3 half = glm::abs(size_ * t.lossyScale()) * 0.5f;
    const float yaw = glm::radians(t.eulerAngles().y);
    moved_ = false;
    id_ = service.mesh().AddBoxObstacle(center, half, yaw);
}

void NavMeshObstacle::TakeOut(NavMeshService& service) {
    if (id_ != NavMesh::kNoObstacle) service.mesh().RemoveObstacle(id_);
    // Makes a second call harmless and placed() false.
    id_ = NavMesh::kNoObstacle;
}

void NavMeshObstacle::BeforeStep() {
    if (!moved_ || !service()) return;
    // The id may change here, so obstacleId() should be read again after a move.
    TakeOut(*service());
    Place(*service());
}

} // namespace engine
