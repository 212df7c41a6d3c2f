#pragma once
#include "battle/units/buildings/ATower.h"

namespace KV {

// The cure tower: counts its cooldown down in every frame, searches for a damaged unit
// its record selects and "attacks" it (its bullet heals) while the unit is damaged,
// alive and wanted; every finished attack lets go of the target and searches again.
class ACureTower : public ATower {
public:
    KV_FRAMEWORK_PARENT(ACureTower, ATower)
    explicit ACureTower(std::string objType);

    AUnit* FindGoal() override { return SearchGoal(true); }
    void EndAttack() override;

protected:
    void OnStateUpdate() override;

private:
    void StateStep();
};

class RestorationCrystal : public ACureTower {
public:
    KV_FRAMEWORK_PARENT(RestorationCrystal, ACureTower)
    RestorationCrystal() : ACureTower("RestorationCrystal") {}
};

} // namespace KV
