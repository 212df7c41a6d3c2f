/*
 * Starts an attack with the length of the "attack" clip, zero when that clip is not listed, and
 * tests the target's current type against the creature's target masks.
 */
#include <string>

#include "battle/units/creatures/ACreature.h"

namespace KV {

bool ACreature::CDCheck() { return CD() <= 0.f; }

bool ACreature::TargetCompare() {
    ICombatUnit* target = Target();
    return target && HasAttributes() && CompareType(target->CurAttr().Type(), VO().TargetSequence);
}

float ACreature::AnimationClipLength(const std::string& clip) const {
    auto it = AnimClipTimes().find(clip);
    return it == AnimClipTimes().end() ? 0.f : it->second;
}

void ACreature::Attack() { attack_.Start(AnimationClipLength("attack")); }

} // namespace KV
