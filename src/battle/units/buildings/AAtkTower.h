#pragma once
#include "battle/units/buildings/ATower.h"

namespace KV {

// The attack tower: in the battle's Playing mode and between attacks it counts its
// cooldown down, searches the active units for a goal in range that its record
// selects, and attacks it while it stays alive, in range and of a wanted type.
class AAtkTower : public ATower {
public:
    KV_FRAMEWORK_PARENT(AAtkTower, ATower)
    AAtkTower(TowerType type, std::string objType);

    AUnit* FindGoal() override { return SearchGoal(false); }
    // Grid distance between the pivots within RangeMin and RangeMax plus the target's
    // hit radius, both bounds inclusive.
    bool IsTargetInRange() const;

protected:
    void OnStateUpdate() override;

private:
    void StateStep();
};

// The built attack towers.
class Cannon : public AAtkTower {
public:
    KV_FRAMEWORK_PARENT(Cannon, AAtkTower)
    Cannon() : AAtkTower(TowerType::AtkTower, "Cannon") {}
};

// Mortars and fire cannons have no machine of their own: they fight as attack towers.
class Mortar : public AAtkTower {
public:
    KV_FRAMEWORK_PARENT(Mortar, AAtkTower)
    Mortar() : AAtkTower(TowerType::AtkTower, "Mortar") {}
};

class FireCannon : public AAtkTower {
public:
    KV_FRAMEWORK_PARENT(FireCannon, AAtkTower)
    FireCannon() : AAtkTower(TowerType::AtkTower, "FireCannon") {}
};

} // namespace KV
