#pragma once
#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "core/ecs/ASystem.h"
#include "core/hub/FlowProcess.h"

namespace KV {

// Units act only while the battle flow is current.
class AUnitUpdateSystem : public ASystem<AUnit> {
public:
    AUnitUpdateSystem() : ASystem(CEvent::Update) {}
    void Run(AUnit& unit, const Action&) override {
        if (FlowProcess::IsIn(GameState::BattleFlow)) unit.OnUpdate();
    }
};

// Handing a unit back releases it, in every flow.
class AUnitDormancySystem : public ASystem<AUnit> {
public:
    AUnitDormancySystem() : ASystem(CEvent::Dormancy) {}
    void Run(AUnit& unit, const Action&) override { unit.OnDormancy(); }
};

class AUnitComponentUpdateSystem : public ASystem<AUnitComponent> {
public:
    AUnitComponentUpdateSystem() : ASystem(CEvent::Update) {}
    void Run(AUnitComponent& component, const Action&) override {
        if (FlowProcess::IsIn(GameState::BattleFlow)) component.OnUpdate();
    }
};

class AUnitComponentDormancySystem : public ASystem<AUnitComponent> {
public:
    AUnitComponentDormancySystem() : ASystem(CEvent::Dormancy) {}
    void Run(AUnitComponent& component, const Action&) override { component.OnDormancy(); }
};

// Marks the systems of the units; the start-up calls it with the other libraries'.
struct UnitSystems {
    static void Register();
};

} // namespace KV
