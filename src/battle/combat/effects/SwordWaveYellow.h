#pragma once
#include "battle/combat/effects/AEffect.h"

// A sword wave: wide by a quarter of the range, long by the range over 3.3.
class SwordWaveYellow : public KV::AEffect {
public:
    KV_FRAMEWORK_PARENT(SwordWaveYellow, KV::AEffect)
    SwordWaveYellow() : KV::AEffect(KV::EffectType::SwordWaveYellow, typeid(SwordWaveYellow)) {}
    void SetRange(float range) override {
        if (engine::Transform* t = TF()) t->SetLocalScale({range * 0.25f, 1.f, range / 3.3f});
    }
};
