/*
 * Shared helpers that turn pointer and world positions into grid cells, rays and markers for the
 * controller's parts. They keep no state: the fight is passed in, and each helper that takes one
 * has a fallback for null.
 */
#include "battle/core/controller/ControllerWorld.h"

#include <cmath>

#include "battle/core/BattleGrid.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/InputSystem.h"
#include "data/model/Model.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace KV {


void ControllerWorld::LocationIndexOf(IBattleBody* fight, const glm::vec3& position, std::int32_t& x,
                                      std::int32_t& z) {
    if (fight) {
        fight->Grid().LocationIndex(position, x, z);
        return;
    }
    // Without a fight a default-built grid does the conversion, so callers get a cell either way.
    BattleGrid().LocationIndex(position, x, z);
}

glm::vec3 ControllerWorld::LocationPositionOf(IBattleBody* fight, std::int32_t x, std::int32_t z) {
    if (fight) return fight->Grid().LocationPosition(x, z);
    return BattleGrid().LocationPosition(x, z);
}

glm::vec3 ControllerWorld::NormalizeDoubleGridSetPos(IBattleBody* fight, const glm::vec3& position) {
    std::int32_t x = 0;
    std::int32_t z = 0;
    LocationIndexOf(fight, position, x, z);
    const glm::vec3 c = LocationPositionOf(fight, x, z);
    // Snaps to steps of 1 in x and 1.5 in z, counted from the cell's position c; the height is the
    // cell's. With c at (10, 0, 6), a point at x 10.4 and z 7 gives dx 0 and dz 1, so (10, 0,
    // 7.5).
    const float dx = std::nearbyint(position.x - c.x);
    const float dz = std::nearbyint((position.z - c.z) / 1.5f);
    return {c.x + dx, c.y, c.z + 1.5f * dz};
}

std::int32_t ControllerWorld::BattleTag(IBattleBody* fight) {
    IBattleModel* battle = fight ? fight->Run() : nullptr;
    return battle ? static_cast<std::int32_t>(battle->BattleType())
                  : static_cast<std::int32_t>(BattleType::NormalBattle);
}

engine::Ray ControllerWorld::PointerRay(engine::Camera* fallback) {
    engine::Camera* camera = Model::MainCamera();
    if (!camera) camera = fallback;
    // With neither camera the caller gets a default ray, not an error.
    if (!camera) return {};
    return camera->ScreenPointToRay(InputSystem::sPointerPosition());
}

bool ControllerWorld::Cast(const engine::Ray& ray, engine::RaycastHit& hit, std::uint32_t mask) {
    return engine::Physics::Raycast(ray, hit, kRayLength, mask);
}

engine::GameObject* ControllerWorld::CloneAssign(const char* templateName) {
    const auto& prefabs = Source::Battle::AssignPrefabs;
    if (!prefabs) return nullptr;
    auto it = prefabs->find(templateName);
    if (it == prefabs->end() || !it->second) return nullptr;
    return GameObjectExtension::Clone(it->second.get());
}

engine::GameObject* ControllerWorld::Marker(engine::Ref<engine::GameObject>& marker, const char* templateName) {
    // Cloned on first use and then reused. If the template is missing the result is null, and the
    // next call tries again.
    if (!marker) marker = CloneAssign(templateName);
    return marker.get();
}

} // namespace KV
