#pragma once
#include <glm/vec3.hpp>

namespace KV {

class AUnit;

// What a mover needs of the creature it walks beyond the unit base: the creature core
// implements it. Main thread only.
class IMoverOwner {
public:
    virtual ~IMoverOwner() = default;

    // The creature as a unit: its scene object, record, state and target.
    virtual AUnit& MoverUnit() = 0;
    // ACreature.isFlyCreature.
    virtual bool IsFlyCreature() const = 0;
    // The creature attacks from afar (its record is not a melee one).
    virtual bool IsRangeCreature() const = 0;
    // The creature's target search is in state Break (it was handed back): answers are dropped.
    virtual bool IsSearchBreak() const = 0;
    // ACreature.IsTargetAttackable(FromPoint, target): the target can be attacked from the point.
    virtual bool IsTargetAttackable(const glm::vec3& fromPoint, AUnit* target) = 0;
};

} // namespace KV
