#pragma once
#include <vector>

#include "battle/units/buildings/ATower.h"

namespace KV {

// The special tower: never searches or fires; it holds the grid cells within its
// RangeMax around its footprint and gives them its effect. The battle manager scans
// every special tower once the path graph is built for the fight, then runs their
// effects in ascending order of attack (again whenever a building leaves the field).
class ASpecialTower : public ATower {
public:
    KV_FRAMEWORK_PARENT(ASpecialTower, ATower)
    explicit ASpecialTower(std::string objType);

    void Init(UnitVO vo) override;
    void OnDormancy() override;
    // Refills the held cells with the disc of radius RangeMax around the footprint
    // (cells outside the grid among them).
    void Scan();
    virtual void Effect() = 0;
    // A changed attack reaches the cells at once.
    void SetAttribute(const ComponentObj& componentObj, bool isAdd) override;
    const std::vector<Cell>& HoldCellLocations() const { return holdCellLocations_; }

protected:
    void OnStateUpdate() override;

private:
    std::vector<Cell> holdCellLocations_;
};

// Gives the fire on its cells its attack, side and target camps.
class FireDragonAura : public ASpecialTower {
public:
    KV_FRAMEWORK_PARENT(FireDragonAura, ASpecialTower)
    FireDragonAura() : ASpecialTower("FireDragonAura") {}
    void Effect() override;
};

} // namespace KV
