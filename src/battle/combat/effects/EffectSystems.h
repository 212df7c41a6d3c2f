/*
 * Ties three lifecycle events to methods of the effect: each system names its event in its
 * constructor, and Run calls the matching method. The action itself is not passed on, so an effect
 * sees only that the event happened.
 */
#pragma once
#include "battle/combat/effects/AEffect.h"
#include "core/ecs/ASystem.h"

namespace KV {

class AEffectAwakeSystem : public ASystem<AEffect> {
public:
    AEffectAwakeSystem() : ASystem(CEvent::Awake) {}
    void Run(AEffect& effect, const Action&) override { effect.OnAwake(); }
};

class AEffectUpdateSystem : public ASystem<AEffect> {
public:
    AEffectUpdateSystem() : ASystem(CEvent::Update) {}
    void Run(AEffect& effect, const Action&) override { effect.OnUpdate(); }
};

class AEffectDormancySystem : public ASystem<AEffect> {
public:
    AEffectDormancySystem() : ASystem(CEvent::Dormancy) {}
    void Run(AEffect& effect, const Action&) override { effect.OnDormancy(); }
};

} // namespace KV
