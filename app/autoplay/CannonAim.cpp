#include "app/autoplay/CannonAim.h"

#include <limits>

#include <glm/geometric.hpp>

#include "app/autoplay/ScreenTapper.h"
#include "battle/units/camps/Camp.h"
#include "contracts/IBattleManager.h"
#include "core/helpers/VectorExtension.h"
#include "data/model/Model.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayerMask.h"

namespace KV {
namespace {

// How far short of the target the finger comes down, toward the cannon (world units).
constexpr float PressShort = 1.5f;
constexpr float RayLength = 1000.f;

// The enemy creature to shoot at: one that stands and fights before one that walks,
// then the nearest to the cannon.
const AUnit* Target(const IBattleManager& manager, const glm::vec3& cannon) {
    const AUnit* best = nullptr;
    bool bestFights = false;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& [id, unit] : manager.ActiveUnits()) {
        const auto* u = dynamic_cast<const AUnit*>(unit);
        if (!u || u->Side() != Combater::Enemy || u->UType() != UnitType::Creature || !u->IsAlive()) continue;
        const bool fights = u->State() == UnitState::Attack;
        const float d = VectorExtension::NormalSquareDistance(cannon, u->Position());
        if ((fights && !bestFights) || (fights == bestFights && d < bestDistance)) {
            best = u;
            bestFights = fights;
            bestDistance = d;
        }
    }
    return best;
}

// A press there reaches the field itself: no troop handle and no bench stage lies under it.
bool PressesOpenField(engine::Vector2 point) {
    if (!ScreenTapper::OnOpenScreen(point)) return false;
    engine::Camera* camera = Model::MainCamera();
    if (!camera) return false;
    static const std::uint32_t handles = engine::LayerMask::GetMask({"SelectHandle", "ControllerCache"});
    engine::RaycastHit hit;
    return !engine::Physics::Raycast(camera->ScreenPointToRay({point.x, point.y, 0.f}), hit, RayLength, handles);
}

} // namespace

bool CannonAim::Step(IBattleManager& manager, ScreenTapper& tapper) {
    auto* cannon = dynamic_cast<Camp*>(manager.Camp());
    if (!cannon || tapper.Busy() || !cannon->CDCheck() || manager.RemainAmmo() <= 0) return false;
    const AUnit* target = Target(manager, cannon->Position());
    if (!target) return false;
    const glm::vec3 at = target->Position();
    glm::vec3 back = cannon->Position() - at;
    back.y = 0.f;
    const float length = glm::length(back);
    const glm::vec3 press = length > PressShort ? at + back / length * PressShort : at;
    engine::Vector2 from;
    engine::Vector2 to;
    if (!ScreenTapper::WorldPoint(press, from) || !ScreenTapper::WorldPoint(at, to)) return false;
    if (!PressesOpenField(from) || !ScreenTapper::OnScreen(to)) return false;
    if (!tapper.DragBetween(from, to, "Battle/CannonAim")) return false;
    ++gestures;
    return true;
}

} // namespace KV
