#pragma once
#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "core/ecs/ASystem.h"
#include "core/hub/FlowProcess.h"

namespace KV {

// Units and their components act only while the battle flow is current.
template <typename T>
class BattleFlowUpdateSystem : public ASystem<T> {
public:
    BattleFlowUpdateSystem() : ASystem<T>(CEvent::Update) {}
    void Run(T& object, const typename ASystem<T>::Action&) override {
        if (FlowProcess::IsIn(GameState::BattleFlow)) object.OnUpdate();
    }
};

// Handing one back releases it, in every flow.
template <typename T>
class DormancySystem : public ASystem<T> {
public:
    DormancySystem() : ASystem<T>(CEvent::Dormancy) {}
    void Run(T& object, const typename ASystem<T>::Action&) override { object.OnDormancy(); }
};

struct AUnitUpdateSystem : BattleFlowUpdateSystem<AUnit> {};
struct AUnitDormancySystem : DormancySystem<AUnit> {};
struct AUnitComponentUpdateSystem : BattleFlowUpdateSystem<AUnitComponent> {};
struct AUnitComponentDormancySystem : DormancySystem<AUnitComponent> {};

// Marks the systems of the units; the start-up calls it with the other libraries'.
struct UnitSystems {
    static void Register();
};

} // namespace KV
