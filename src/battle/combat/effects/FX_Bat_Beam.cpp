/*
 * Draws a beam between two points in steps driven by Update: Play places it and starts Loop, which
 * stretches it and scrolls its texture until the duration is over, and Stop switches to Fade,
 * which dims it, hides the line and reports the end. commonTimer and commonDuration serve both
 * steps, so each step sets them anew when it starts.
 */
#include "battle/combat/effects/FX_Bat_Beam.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Math.h"

namespace KV {

FX_Bat_Beam::FX_Bat_Beam() { WantUpdate(); }

// A copy keeps the settings, not the play in progress or its owner's callback.
FX_Bat_Beam::FX_Bat_Beam(const FX_Bat_Beam& o)
    : engine::ComponentOf<FX_Bat_Beam, ParticleFromTargetSetter>(o),
      speed(o.speed),
      lineRenderer(o.lineRenderer),
      rootParticle(o.rootParticle) {}

void FX_Bat_Beam::Load(const nlohmann::json& p) {
    speed = p.value("speed", speed);
    lineRenderer.Load(p, "lineRenderer");
    rootParticle.Load(p, "rootParticle");
}

void FX_Bat_Beam::OnCloned(const engine::CloneMap& map) {
    lineRenderer.Remap(map);
    rootParticle.Remap(map);
}

void FX_Bat_Beam::Awake() {
    lineRenderer.Resolve(transform());
    rootParticle.Resolve(transform());
    if (auto* line = lineRenderer.get()) {
        // The beam gets a material of its own, because its alpha and texture offset change during
        // play and would otherwise show on every user of the shared one.
        auto shared = line->sharedMaterial();
        lineRendererMaterial = shared ? std::make_shared<engine::Material>(*shared)
                                      : std::make_shared<engine::Material>("BeamLine");
        line->SetSharedMaterial(lineRendererMaterial);
    }
}

void FX_Bat_Beam::Play(const glm::vec3& start, const glm::vec3& end, float duration) {
    targetLength = glm::distance(start, end);
    lengthTimer = 0.f;
    // The beam reaches its full length in 0.1 seconds, however long it is.
    lengthDuration = 0.1f;
    engine::Transform& t = transform();
    t.SetPosition(start);
    const glm::vec3 back = start - end;
    // The object faces from end back to start; when both points coincide the old rotation stays.
    if (glm::length(back) > 1e-6f) t.SetRotation(engine::math::LookRotation(back, engine::math::Up()));
    t.SetLocalScale({1.f, 1.f, 0.f});
    commonTimer = 0.f;
    commonDuration = duration;
    if (auto* line = lineRenderer.get()) line->gameObject().SetActive(true);
    if (auto* root = rootParticle.get()) root->Play(true);
    if (lineRendererMaterial) lineRendererMaterial->SetFloat("_AlphaMultiplier", 1.f);
    updateAction = Step::Loop;
}

void FX_Bat_Beam::Update() {
    const float dt = engine::Time::deltaTime();
    if (updateAction == Step::Loop)
        LoopStep(dt);
    else if (updateAction == Step::Fade)
        FadeStep(dt);
}

void FX_Bat_Beam::LoopStep(float dt) {
    if (lineRendererMaterial) {
        glm::vec2 offset = lineRendererMaterial->GetTextureOffset("_MainTex");
        offset.x -= speed * dt;
        lineRendererMaterial->SetTextureOffset("_MainTex", offset);
    }
    lengthTimer += dt;
    // With a target length of 5, the beam is 2.5 long after 0.05 seconds, and min holds it at 5
    // from 0.1 seconds on.
    const float length = std::min(targetLength * lengthTimer / lengthDuration, targetLength);
    transform().SetLocalScale({1.f, 1.f, length});
    commonTimer += dt;
    if (commonTimer >= commonDuration) Stop();
}

// Only begins the fade; the line stays visible until FadeStep ends it 0.1 seconds later.
void FX_Bat_Beam::Stop() {
    if (auto* root = rootParticle.get()) root->Stop(true);
    commonTimer = 0.f;
    commonDuration = 0.1f;
    updateAction = Step::Fade;
}

void FX_Bat_Beam::FadeStep(float dt) {
    commonTimer += dt;
    // After 0.025 of the 0.1 seconds the alpha is 0.75; max keeps a long frame from making it
    // negative.
    if (lineRendererMaterial)
        lineRendererMaterial->SetFloat("_AlphaMultiplier", std::max(0.f, 1.f - commonTimer / commonDuration));
    if (commonTimer < commonDuration) return;
    updateAction = Step::None;
    if (auto* line = lineRenderer.get()) line->gameObject().SetActive(false);
    // Called last, when the step is already None, so a callback that calls Play again isn't undone
    // here.
    if (onStopped) onStopped();
}

} // namespace KV
