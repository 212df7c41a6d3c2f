#pragma once
#include "battle/units/buildings/ATower.h"

namespace KV {

// The aura tower: aims at itself and fires its area bullet (a circle of its RangeMax)
// once a second at most, for as long as it lives.
class AAuraTower : public ATower {
public:
    KV_FRAMEWORK_PARENT(AAuraTower, ATower)
    explicit AAuraTower(std::string objType);

    void Init(UnitVO vo) override;
    AUnit* FindGoal() override { return this; }
    void Attack() override;
    void EndAttack() override;

protected:
    void OnStateUpdate() override;

private:
    void StateStep();
};

class InvincibleAura : public AAuraTower {
public:
    KV_FRAMEWORK_PARENT(InvincibleAura, AAuraTower)
    InvincibleAura() : AAuraTower("InvincibleAura") {}
};

} // namespace KV
