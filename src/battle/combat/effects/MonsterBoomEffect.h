/*
 * Shares one effect implementation between monster booms that differ only in script type and
 * effect kind. OnAwake looks up the script, and SetRange applies the base sizing before handing
 * the range to the script, which starts the boom.
 */
#pragma once
#include "battle/combat/effects/AEffect.h"
#include "battle/combat/effects/MonsterFitEffector.h"

// Monster booms, sized through their fit script.
template <typename Self, typename Effector, KV::EffectType Kind>
class MonsterBoomEffect : public KV::AEffect {
public:
    KV_FRAMEWORK_PARENT(MonsterBoomEffect, KV::AEffect)
    void OnAwake() override {
        effector = GO() ? GO()->template GetComponent<Effector>() : nullptr;
        KV::AEffect::OnAwake();
    }
    void SetRange(float range) override {
        KV::AEffect::SetRange(range);
        if (effector) effector->Play(range);
    }

    // Null when the object or its script is missing; SetRange then does the base sizing alone.
    Effector* effector = nullptr;

protected:
    // Passes the type of the concrete boom, not of this template.
    MonsterBoomEffect() : KV::AEffect(Kind, typeid(Self)) {}
};

class Monster_8_Boom : public MonsterBoomEffect<Monster_8_Boom, KV::Monster_8_FitEffector, KV::EffectType::Monster_8_Boom> {
public:
    KV_FRAMEWORK_PARENT(Monster_8_Boom, MonsterBoomEffect)
};

class Monster_10_Boom
    : public MonsterBoomEffect<Monster_10_Boom, KV::Monster_10_FitEffector, KV::EffectType::Monster_10_Boom> {
public:
    KV_FRAMEWORK_PARENT(Monster_10_Boom, MonsterBoomEffect)
};
