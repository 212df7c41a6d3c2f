#pragma once
#include <glm/vec3.hpp>

#include <cstdint>

#include "contracts/ICombatUnit.h"
#include "data/tables/effect/EffectVO.h"

namespace engine {
class Transform;
}

namespace KV {

// Where a bullet's effect record is shown: the anchor's position and facing, the
// effect's range, and which transforms a plugged effect follows.
struct BulletEffectPlacement {
    // The six values the delayed effect call receives, in their order.
    struct Call {
        EffectVO effectVO;
        glm::vec3 position{0.f};
        glm::vec3 direction{0.f, 0.f, 1.f};
        float range = 0.f;
        std::uint64_t attackerId = 0;
        std::uint64_t targetId = 0;
        // The fight of the bullet the effect belongs to; none for a page's bullet.
        IBattleBody* fight = nullptr;
    };
    struct Follow {
        engine::Transform* position = nullptr;
        engine::Transform* rotation = nullptr;
    };

    // From the bullet's target position and transform (none: world forward), its
    // collection radius, and the shooter and target (either may be none).
    static Call Place(const EffectVO& vo, const glm::vec3& targetPos, const engine::Transform* bulletTF,
                      float rangeValue, ICombatUnit* attacker, ICombatUnit* target);
    // The transforms a plugged effect of that anchor follows; none where the unit or
    // its point is missing.
    static Follow FollowOf(std::int32_t startPos, engine::Transform* bulletTF, ICombatUnit* attacker,
                           ICombatUnit* target);
};

} // namespace KV
