#pragma once
#include <cstdint>
#include <string>

#include "battle/units/creatures/IMoverOwner.h"
#include "contracts/IMapEffectUnit.h"
#include "core/helpers/VectorExtension.h"
#include "engine/path/PathAgentComponent.h"
#include "engine/physics/Colliders.h"
#include "support/battle/FixtureUnits.h"

namespace KV::doubles {

// The members of the map's unit surface whose names the unit base uses otherwise.
class MapEffectBridge : public IMapEffectUnit {
public:
    std::int32_t CombatIdentify() const final { return MapSide(); }
    bool CanWalkInWater() const final { return MapWalksInWater(); }

protected:
    virtual std::int32_t MapSide() const = 0;
    virtual bool MapWalksInWater() const = 0;
};

// A creature for its mover: a warrior of the fixture kinds that answers what a mover
// asks of its creature (flying, a break of its search, reach within `reach` of the
// target's pivot) and stands on the battle's cell-effect map as the creature core's
// units do.
class WalkingCreature : public FixtureWarrior, public IMoverOwner, public MapEffectBridge {
public:
    KV_FRAMEWORK_PARENT(WalkingCreature, FixtureWarrior)

    AUnit& MoverUnit() override { return *this; }
    bool IsFlyCreature() const override { return fly; }
    bool IsSearchBreak() const override { return searchBreak; }
    bool IsTargetAttackable(const glm::vec3& fromPoint, AUnit* target) override {
        ++reachTests;
        return target && VectorExtension::NormalDistance(fromPoint, target->PivotPosition()) <= reach;
    }

    std::uint64_t MapUniqueID() const override { return UniqueID(); }
    bool IsAlive() const override { return AUnit::IsAlive(); }
    UnitType MapUnitType() const override { return UType(); }
    std::int32_t CreatureKind() const override { return 2; }
    bool CanBeFireBorn() const override { return false; }
    glm::vec3 Position() const override { return AUnit::Position(); }
    glm::vec3 PivotPosition() const override { return AUnit::PivotPosition(); }
    void GetLocationBodySquare(std::vector<glm::ivec2>& cells) const override { AUnit::GetLocationBodySquare(cells); }
    const std::vector<std::vector<std::int32_t>>& MapShape() const override { return UnitShape(); }
    void InWaterMapEffect() override {}
    void OutWaterMapEffect() override {}
    void FireDamage(std::int32_t /*value*/) override {}
    void ClearAllMapEffect() override {}

    bool fly = false;
    bool searchBreak = false;
    float reach = 1.f;
    int reachTests = 0;

protected:
    std::int32_t MapSide() const override { return static_cast<std::int32_t>(Side()); }
    bool MapWalksInWater() const override { return AUnit::CanWalkInWater; }
};

// A creature template: the fixture body with a path agent (1.3 units a second, graph
// mask `graphMask`), a disabled capsule collider and a rigid body of mass 1.
inline void AddWalkerTemplate(const std::string& name, std::uint32_t graphMask = 1u) {
    AddUnitTemplate(name);
    engine::GameObject& t = *(*Source::Battle::UnitTowerPrefabs)[name];
    auto* agent = t.AddComponent<engine::PathAgentComponent>();
    agent->agent().maxSpeed = 1.3f;
    agent->seeker().graphMask = graphMask;
    t.AddComponent<engine::CapsuleCollider>()->SetEnabled(false);
    t.AddComponent<engine::Rigidbody>();
}

} // namespace KV::doubles
