/*
 * Sends floating numbers to the IBattlePresentation service, which shows them, and picks the tag
 * for damage. The overload that takes a unit turns its value into text and its position into a
 * place, then calls the other.
 */
#include "battle/units/base/HudNumber.h"

#include "battle/combat/skills/ASkill.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/Services.h"
#include "contracts/UnitInterActiveObject.h"

namespace KV {

void HudNumber::Show(const std::string& text, const glm::vec3& at, engine::Ease moveEase, engine::Ease flexEase,
                     const char* tag) {
    Services::Get<IBattlePresentation>().ShowNumber(text, at, moveEase, flexEase, tag);
}

void HudNumber::Show(const AUnit& unit, std::int32_t value, const glm::vec3& offset, engine::Ease moveEase,
                     engine::Ease flexEase, const char* tag) {
    Show(std::to_string(value), unit.Position() + offset, moveEase, flexEase, tag);
}

const char* HudNumber::DamageTag(const UnitInterActiveObject* hit, const ASkill* skill) {
    // The hero test comes first, so a hero skill's hit keeps its own tag even when the player
    // deployed the skill. With both pointers null the answer is MonsterDamage.
    if (hit && hit->IsHeroSkill) return HeroSkillDamage;
    if (skill && skill->affiliation == AffiliationDeploy::Player) return MasterDamage;
    return MonsterDamage;
}

} // namespace KV
