#pragma once
#include "battle/combat/effects/AEffect.h"

// A healing ground field; each sizing multiplies the x and y of the current scale.
class HealField : public KV::AEffect {
public:
    KV_FRAMEWORK_PARENT(HealField, KV::AEffect)
    HealField() : KV::AEffect(KV::EffectType::HealField, typeid(HealField)) {}
    void OnAwake() override {
        KV::AEffect::OnAwake();
        if (engine::Transform* t = TF()) t->SetLocalScale({1.f, 1.5f, 1.f});
    }
    void SetRange(float range) override {
        if (engine::Transform* t = TF()) {
            glm::vec3 s = t->localScale();
            t->SetLocalScale({s.x * range, s.y * range, s.z});
        }
    }
};
