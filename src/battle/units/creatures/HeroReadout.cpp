/*
 * Serves the pages' view of a hero by forwarding to its skill methods, so their rules on
 * duplicates and indexes apply unchanged.
 */
#include "battle/units/creatures/Hero.h"

namespace KV {

const std::vector<std::int32_t>& Hero::ReadSkillList() const { return SpecialSkillList(); }
const UnitSkillVO* Hero::ReadSkill(std::int32_t skillId) const { return SpecialSkill(skillId); }
void Hero::LearnSkill(std::int32_t skillId) { AddSpecialSkill(skillId); }
void Hero::BindCoolDownView(const CoolDownView& view, std::int32_t idx) { AddCDViewBindFunc(view, idx); }

} // namespace KV
