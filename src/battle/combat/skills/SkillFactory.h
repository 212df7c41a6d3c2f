#pragma once
#include "battle/combat/skills/ASkill.h"
#include "core/ecs/ASystem.h"

namespace KV {

// Builds skills of the kind a record names in the skill hub and hands them back.
class SkillFactory {
public:
    // A skill of that fight (none: a page's), or none, with a log line, for a type the
    // factory does not build.
    static ASkill* BuildSkill(IBattleBody* fight, const SkillVO& vo);
    static void Recycle(ASkill* aSkill);
    // Hands back every skill and releases the skill pools.
    static void Release();
};

class ASkillDormancySystem : public ASystem<ASkill> {
public:
    ASkillDormancySystem() : ASystem(CEvent::Dormancy) {}
    void Run(ASkill& skill, const Action&) override { skill.OnDormancy(); }
};

} // namespace KV
