#pragma once
#include <functional>
#include <memory>

#include "battle/combat/effects/EffectScriptRef.h"
#include "battle/combat/effects/ParticleFromTargetSetter.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Material.h"

namespace KV {

// A beam that grows from the start point to its full length in 0.1 s, scrolls its
// texture for the play's duration, then fades out in 0.1 s.
class FX_Bat_Beam : public engine::ComponentOf<FX_Bat_Beam, ParticleFromTargetSetter> {
public:
    enum class Step { None, Loop, Fade };

    FX_Bat_Beam();
    FX_Bat_Beam(const FX_Bat_Beam& other);
    void Load(const nlohmann::json& p) override;
    void OnCloned(const engine::CloneMap& map) override;
    void Play(const glm::vec3& startPos, const glm::vec3& enPos, float Duration) override;
    void Stop();

    float speed = 1.f;
    EffectScriptRef<engine::LineRenderer> lineRenderer;
    EffectScriptRef<engine::ParticleSystem> rootParticle;
    std::shared_ptr<engine::Material> lineRendererMaterial;
    float targetLength = 0.f;
    float lengthTimer = 0.f;
    float lengthDuration = 0.1f;
    float commonTimer = 0.f;
    float commonDuration = 0.f;
    Step updateAction = Step::None;
    // Called once the fade-out is over.
    std::function<void()> onStopped;

protected:
    void Awake() override;
    void Update() override;

private:
    void LoopStep(float dt);
    void FadeStep(float dt);
};

} // namespace KV
