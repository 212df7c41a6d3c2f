#pragma once
#include "battle/units/creatures/AWarrior.h"

namespace KV {

// The player's hero. Its special skills, their cooldowns and their delivery come with
// the hero's own work; until then it fights as a plain warrior.
class Hero : public AWarrior {
public:
    KV_FRAMEWORK_PARENT(Hero, AWarrior)
    Hero() : AWarrior(WarriorType::Hero, "Hero") {}
};

} // namespace KV
