#pragma once
#include <glm/vec3.hpp>

#include "battle/combat/effects/EffectScriptRef.h"
#include "battle/combat/effects/ParticleFromTargetSetter.h"
#include "engine/render/ParticleSystem.h"

namespace KV {

// A bullet drawn stretched between shooter and target; paused until played.
class Monster_2_Bullet : public engine::ComponentOf<Monster_2_Bullet, ParticleFromTargetSetter> {
public:
    void Load(const nlohmann::json& p) override;
    void OnCloned(const engine::CloneMap& map) override;
    // Stretches the children between the points (the end markers `from` and `to` keep
    // their places), then plays.
    void Play(const glm::vec3& startPos, const glm::vec3& enPos, float Duration) override;

    EffectScriptRef<engine::ParticleSystem> root;
    EffectScriptRef<engine::Transform> from;
    EffectScriptRef<engine::Transform> to;
    glm::vec3 scale{1.f};

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace KV
