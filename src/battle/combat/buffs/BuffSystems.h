/*
 * Connects hub events to buff methods: Update advances a buff by the frame time, and Dormancy lets
 * it reset itself.
 */
#pragma once
#include "battle/combat/buffs/ABuff.h"
#include "core/ecs/ASystem.h"
#include "engine/core/Time.h"

namespace KV {

// The per-frame step of one buff kind.
template <typename Kind>
class BuffUpdateSystem : public ASystem<Kind> {
public:
    BuffUpdateSystem() : ASystem<Kind>(CEvent::Update) {}
    void Run(Kind& buff, const typename ASystem<Kind>::Action&) override { buff.UpdateBuff(engine::Time::deltaTime()); }
};

// Update is bound per concrete kind, Dormancy once for ABuff, so a new kind needs its own line
// here to be stepped.
struct TagBuffUpdateSystem : BuffUpdateSystem<TagBuff> {};
struct ChangeAttrBuffUpdateSystem : BuffUpdateSystem<ChangeAttrBuff> {};
struct ActionLimitBuffUpdateSystem : BuffUpdateSystem<ActionLimitBuff> {};
struct PreStateSetBuffUpdateSystem : BuffUpdateSystem<PreStateSetBuff> {};

class ABuffDormancySystem : public ASystem<ABuff> {
public:
    ABuffDormancySystem() : ASystem(CEvent::Dormancy) {}
    void Run(ABuff& buff, const Action&) override { buff.OnDormancy(); }
};

} // namespace KV
