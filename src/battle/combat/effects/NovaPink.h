#pragma once
#include "battle/combat/effects/AEffect.h"

// A flat nova: range / 7.1 across, half as long again.
class NovaPink : public KV::AEffect {
public:
    KV_FRAMEWORK_PARENT(NovaPink, KV::AEffect)
    NovaPink() : KV::AEffect(KV::EffectType::NovaPink, typeid(NovaPink)) {}
    void SetRange(float range) override {
        constexpr float k = 0.14084508f;
        if (engine::Transform* t = TF()) t->SetLocalScale({range * k, 1.f, range * k * 1.5f});
    }
};
