#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Ray.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The physics world: every enabled collider, filed in a broad phase (a uniform grid over
// the ground plane) by its world bounds. A collider is filed anew when its object or a
// parent moves or a size of it changes, on the next query or step; colliders that stay
// put cost nothing. Queries answer at once from the colliders' current placement;
// contacts are found once per fixed step (FixedStep, before fixed-update waits) and
// raised to the ContactListener components of both objects: trigger enter / stay /
// exit, collision enter / stay / exit. Answers and notices come in the same order as
// a test of every collider against every other would give them.
class Physics {
public:
    // Every layer but "Ignore Raycast" (2).
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << 2);
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool value);

    // The nearest collider on the ray within `maxDistance` whose layer is in the mask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              std::uint32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders overlapping a volume, in enable order.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                std::uint32_t layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& rotation = math::Identity(),
                                             std::uint32_t layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapCapsule(const Vector3& p0, const Vector3& p1, float radius,
                                                 std::uint32_t layerMask = AllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> Overlap(const Shape& shape, std::uint32_t layerMask = AllLayers,
                                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& center, float radius, std::uint32_t layerMask = AllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation = math::Identity(),
                         std::uint32_t layerMask = AllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckCapsule(const Vector3& p0, const Vector3& p1, float radius, std::uint32_t layerMask = AllLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // One contact step now (the fixed-step clock calls it; tests may too).
    static void Simulate();
    static std::size_t ColliderCount();
    // Forgets every collider and contact.
    static void Reset();


private:
    friend class Collider;
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    // The collider's world shape may have changed: it is filed anew before the next
    // query or step.
    static void Moved(Collider& collider);

public:
    // Files every collider that moved or changed size since the last query or step
    // (queries and steps do it themselves).
    static void Sync();
};

} // namespace engine
