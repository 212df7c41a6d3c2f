#pragma once
#include <cstdint>
#include <functional>

namespace KV {

class AUnit;

// What the field needs of the concrete unit kinds beyond the unit base: a creature's
// registration on the unit tile map, its path priority and re-plan, a hero's special
// skill, and the special towers' cell scan and effect. Each call does nothing while
// its function is empty; Standard() reaches the kinds the units library builds.
struct FieldKinds {
    // ACreature.RegisterToUnitMap: registration on the unit tile map on the next frame.
    std::function<void(AUnit& creature)> registerToUnitMap;
    // ACreature.SetPathPriority.
    std::function<void(AUnit& creature, std::int32_t priority)> setPathPriority;
    // ACreature.RePlan: drops its AI memory and searches a target again.
    std::function<void(AUnit& creature)> rePlan;
    // AMonster's path agent searches a new path to its goal (nothing without an agent).
    std::function<void(AUnit& monster)> searchPath;
    // Hero.DeliverSpecialSkill.
    std::function<void(AUnit& hero, std::int32_t skillIndex)> deliverSpecialSkill;
    // A tower of kind Special (ASpecialTower), its Scan and its Effect.
    std::function<bool(const AUnit& unit)> isSpecialTower;
    std::function<void(AUnit& tower)> scanSpecialTower;
    std::function<void(AUnit& tower)> effectSpecialTower;

    void RegisterToUnitMap(AUnit& creature) const;
    void SetPathPriority(AUnit& creature, std::int32_t priority) const;
    void RePlan(AUnit& creature) const;
    void SearchPath(AUnit& monster) const;
    void DeliverSpecialSkill(AUnit& hero, std::int32_t skillIndex) const;
    bool IsSpecialTower(const AUnit& unit) const;
    void ScanSpecialTower(AUnit& tower) const;
    void EffectSpecialTower(AUnit& tower) const;

    // The calls of the kinds of the units library.
    static FieldKinds Standard();
};

} // namespace KV
