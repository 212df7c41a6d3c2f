#pragma once
#include <cstdint>
#include <string>

#include "battle/units/creatures/IMoverOwner.h"
#include "core/helpers/VectorExtension.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/path/PathAgentComponent.h"
#include "engine/physics/Colliders.h"
#include "support/battle/FixtureUnits.h"

namespace KV::doubles {

// A creature for its mover: a warrior of the fixture kinds that answers what a mover
// asks of its creature (flying, ranged, a break of its search, reach within `reach` of the
// target's pivot) and stands on the battle's cell-effect map as the creature core's
// units do.
class WalkingCreature : public FixtureWarrior, public IMoverOwner {
public:
    KV_FRAMEWORK_PARENT(WalkingCreature, FixtureWarrior)

    AUnit& MoverUnit() override { return *this; }
    bool IsFlyCreature() const override { return fly; }
    bool IsRangeCreature() const override { return ranged; }
    bool IsSearchBreak() const override { return searchBreak; }
    bool IsTargetAttackable(const glm::vec3& fromPoint, AUnit* target) override {
        ++reachTests;
        return target && VectorExtension::NormalDistance(fromPoint, target->PivotPosition()) <= reach;
    }

    std::int32_t CreatureKind() const override { return 2; }

    bool fly = false;
    bool ranged = false;
    bool searchBreak = false;
    float reach = 1.f;
    int reachTests = 0;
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

// A creature template for the navigation-mesh mover: the fixture body with a
// navigation-mesh agent (radius `radius`, 1.3 units a second, 360 degrees a second)
// and a child "NavObstacle" with a navigation-mesh obstacle of its size.
inline void AddNavWalkerTemplate(const std::string& name, float radius = 0.3f) {
    AddUnitTemplate(name);
    engine::GameObject& t = *(*Source::Battle::UnitTowerPrefabs)[name];
    auto* agent = t.AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(radius);
    agent->SetSpeed(1.3f);
    agent->SetAngularSpeed(360.f);
    std::unique_ptr<engine::GameObject> child = engine::GameObject::CreateTemplate("NavObstacle");
    auto* obstacle = child->AddComponent<engine::NavMeshObstacle>();
    obstacle->SetCenter({0.f, 0.5f, 0.f});
    obstacle->SetSize({2.f * radius, 1.f, 2.f * radius});
    t.AddTemplateChild(std::move(child));
}

} // namespace KV::doubles
