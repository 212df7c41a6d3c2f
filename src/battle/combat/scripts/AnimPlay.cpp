/*
 * Creates an empty container at awake; PlayAni then triggers the first animator and particle
 * system found in it, and a timer returns the animator's trigger to 0.
 */
#include "battle/combat/scripts/AnimPlay.h"

#include "core/hub/qo_Timer.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace KV {

void AnimPlay::Awake() {
    engine::GameObject* go = engine::GameObject::Create("AnimEffectContainer");
    go->transform().SetPosition(engine::Vector3(0.f));
    Container = &go->transform();
}

void AnimPlay::PlayAni() {
    engine::Transform* container = Container.get();
    if (!container) return;
    engine::GameObject& go = container->gameObject();
    engine::Ref<engine::Animator> animator = go.GetComponentInChildren<engine::Animator>();
    auto* particles = go.GetComponentInChildren<engine::ParticleSystem>();
    if (auto* a = animator.get()) a->SetInteger("trigger", 2);
    if (particles) particles->Play();
    // Captures a reference that is checked again later, since the animator may be destroyed before
    // the 0.1 s pass.
    qo_Timer::In(PulseTime, [animator] {
        if (auto* a = animator.get()) a->SetInteger("trigger", 0);
    });
}

} // namespace KV
