#pragma once
#include <glm/vec3.hpp>

#include "contracts/BattleForward.h"

namespace KV {

class IUnit;

// The places on a unit where the view effects of its buffs stand and which they
// follow. Units that show buff effects implement it next to ICombatUnit; each
// transform may be missing.
class IEffectHolder {
public:
    virtual ~IEffectHolder() = default;
    virtual engine::Transform* PivotTF() const = 0;
    virtual engine::Transform* HitTF() const = 0;
    virtual engine::Transform* FireTF1() const = 0;
    virtual engine::Transform* HudTF() const = 0;
    // The unit's stored pivot position.
    virtual glm::vec3 PivotPosition() const = 0;
    // The unit as the battle manager files it, or none.
    virtual IUnit* AsEffectUnit() = 0;
};

} // namespace KV
