#pragma once
#include <glm/vec3.hpp>

#include <cstdint>

#include "contracts/IBattleManager.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class GameObject;
}

namespace KV {

// What every part of the battle input controller reaches of the running battle: its
// manager, its grid (the default grid without a manager), the battle star record's
// tag, pointer rays and the marker templates of the battle resources. Main thread only.
struct ControllerWorld {
    // Length of every pointer ray.
    static constexpr float kRayLength = 100.f;

    // Grid cell of a world position and world position of a cell, on the fight's grid
    // (the default grid without a fight).
    static void LocationIndexOf(IBattleBody* fight, const glm::vec3& position, std::int32_t& x, std::int32_t& z);
    static glm::vec3 LocationPositionOf(IBattleBody* fight, std::int32_t x, std::int32_t z);
    // A position moved onto the double grid of troop placements.
    static glm::vec3 NormalizeDoubleGridSetPos(IBattleBody* fight, const glm::vec3& position);
    // The battle star record's tag of the fight's run (the normal battle's without one).
    static std::int32_t BattleTag(IBattleBody* fight);
    // Pointer ray from the main camera (else `fallback`) through the pointer's screen position.
    static engine::Ray PointerRay(engine::Camera* fallback);
    // A 100-long cast of `ray` against `mask`.
    static bool Cast(const engine::Ray& ray, engine::RaycastHit& hit, std::uint32_t mask);
    // Marks from clone templates of the battle resources; none when the template is missing.
    static engine::GameObject* CloneAssign(const char* templateName);
    // The marker held in `marker`, cloned from its template on first use.
    static engine::GameObject* Marker(engine::Ref<engine::GameObject>& marker, const char* templateName);
};

} // namespace KV
