#pragma once
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/tween/Ease.h"

namespace KV {

class AUnit;
class ASkill;
struct UnitInterActiveObject;

// The floating numbers over the battle's units: damage and healing. Main thread only.
struct HudNumber {
    static constexpr const char* HeroSkillDamage = "HeroSkillDamage";
    static constexpr const char* MasterDamage = "MasterDamage";
    static constexpr const char* MonsterDamage = "MonsterDamage";
    static constexpr const char* TowerRecovery = "TowerRecovery";

    // The text at `at` on the units' HUD (rising by 2 over half a second and growing
    // from the tuned start scale to the tuned end scale, one random part added to the
    // end's x and y); nothing without the battle's views.
    static void Show(const std::string& text, const glm::vec3& at, engine::Ease moveEase, engine::Ease flexEase,
                     const char* tag);
    // The number at the unit's position plus `offset`.
    static void Show(const AUnit& unit, std::int32_t value, const glm::vec3& offset, engine::Ease moveEase,
                     engine::Ease flexEase, const char* tag);
    // The tag of a damage number: a hero skill's hit, a skill the player deployed, or
    // any other hit.
    static const char* DamageTag(const UnitInterActiveObject* hit, const ASkill* skill);
};

} // namespace KV
