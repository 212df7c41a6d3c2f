/*
 * Checks the small scripts that steer an Animator: AnimPlay pulses the integer "trigger" and
 * starts particles, AnimatorEvent sets that integer back to 0, and the ResetAnimationSpeed
 * behaviour restores the speed when its state is entered. AnimPlay works on what hangs below its
 * Container, so the tests parent a content object there before calling PlayAni. The pulse is
 * timed, and the frame counts are chosen to fall on either side of its 0.1 s.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/battle/combat/ScriptTestSupport.h"
#include "battle/combat/scripts/AnimPlay.h"
#include "battle/combat/scripts/AnimatorEvent.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

class AnimationScriptTest : public doubles::ScriptTest {
protected:
    AnimPlay* MakePlayer() {
        auto* player = engine::GameObject::Create("Effect")->AddComponent<AnimPlay>();
        // The container has to exist as soon as the component is added, with no frame in between,
        // because callers attach their content to it right away.
        EXPECT_NE(player->Container.get(), nullptr);
        return player;
    }
    engine::GameObject* Content(AnimPlay* player) {
        engine::GameObject* content = engine::GameObject::Create("Content");
        content->transform().SetParent(player->Container.get(), false);
        return content;
    }
    static engine::ParticleSystem* StoppedParticles(engine::GameObject* go) {
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        // Stopped and cleared first, so that a playing system later on can only come from PlayAni.
        ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        return ps;
    }
};

TEST_F(AnimationScriptTest, ContainerIsAnEmptyObjectAtTheOrigin) {
    AnimPlay* player = MakePlayer();
    engine::Transform* container = player->Container.get();
    EXPECT_EQ(container->gameObject().name(), "AnimEffectContainer");
    EXPECT_EQ(container->position(), engine::Vector3(0.f));
    EXPECT_EQ(container->gameObject().ComponentCount(), 1u);
}

TEST_F(AnimationScriptTest, EachPulseResetsTheTriggerATenthOfASecondAfterItsCall) {
    AnimPlay* player = MakePlayer();
    engine::GameObject* content = Content(player);
    auto* animator = content->AddComponent<engine::Animator>();
    auto* particles = StoppedParticles(content);
    WarmUp();

    player->PlayAni();
    EXPECT_EQ(animator->GetInteger("trigger"), 2);
    EXPECT_TRUE(particles->isPlaying());
    Frames(5, 0.01f);
    // Each call has its own reset: the first is due at 0.1 s, the second at 0.15 s. The second
    // call neither cancels nor delays the first, which is why the trigger is already 0 at 0.11 s.
    player->PlayAni();  // 0.05 s later
    Frames(4, 0.01f);
    EXPECT_EQ(animator->GetInteger("trigger"), 2);
    Frames(2, 0.01f);  // 0.11 s: the first call's reset
    EXPECT_EQ(animator->GetInteger("trigger"), 0);
    // A marker value put in by hand. It survives until 0.14 s, and the second reset then writes 0
    // over it, so a reset does not ask whether the value is still the 2 of its own pulse.
    animator->SetInteger("trigger", 5);
    Frames(3, 0.01f);
    EXPECT_EQ(animator->GetInteger("trigger"), 5);
    Frames(2, 0.01f);  // 0.16 s: the second call's reset
    EXPECT_EQ(animator->GetInteger("trigger"), 0);
}

TEST_F(AnimationScriptTest, PulseOrParticlesAloneAndAGoneAnimator) {
    AnimPlay* player = MakePlayer();
    auto* particles = StoppedParticles(Content(player));
    player->PlayAni();  // no animator: the particles only
    EXPECT_TRUE(particles->isPlaying());
    // 0.12 s goes past the moment a reset would be due, to show that a call without an animator
    // leaves nothing harmful pending.
    Frames(12, 0.01f);

    AnimPlay* other = MakePlayer();
    engine::GameObject* content = Content(other);
    auto* animator = content->AddComponent<engine::Animator>();
    other->PlayAni();  // no particles: the pulse only
    EXPECT_EQ(animator->GetInteger("trigger"), 2);
    // The content goes away while the reset is still pending, so the reset may not rely on the
    // animator found at the time of the call.
    engine::Object::Destroy(content);
    Frames(12, 0.01f);  // the reset finds the animator gone and does nothing
}

TEST_F(AnimationScriptTest, AnimatorEventPutsTheTriggerBack) {
    engine::GameObject* go = engine::GameObject::Create("Unit");
    auto* animator = go->AddComponent<engine::Animator>();
    auto* event = go->AddComponent<AnimatorEvent>();
    animator->SetInteger("trigger", 2);
    event->AnimatorIn();
    EXPECT_EQ(animator->GetInteger("trigger"), 0);
    engine::GameObject::Create("Bare")->AddComponent<AnimatorEvent>()->AnimatorIn();  // no animator: nothing
}

TEST_F(AnimationScriptTest, StateCarryingResetAnimationSpeedPutsTheSpeedBackOnEntry) {
    engine::GameObject* go = engine::GameObject::Create("Unit");
    auto* animator = go->AddComponent<engine::Animator>();
    // Only Idle carries the behaviour, and the transition to it asks for a trigger of exactly 2.
    // That lets the test compare a state that leaves the speed alone with one that resets it.
    animator->Load(nlohmann::json::parse(R"({
        "states": [{"name": "Run", "length": 1, "loop": true},
                   {"name": "Idle", "length": 1, "behaviours": ["ResetAnimationSpeed"]}],
        "defaultState": "Run",
        "parameters": {"trigger": "Int"},
        "transitions": [{"from": "Run", "to": "Idle",
                         "conditions": [{"mode": "Equals", "parameter": "trigger", "threshold": 2}]}]})"));
    animator->Play("Run");
    animator->speed = 3.f;
    Frames(2);
    EXPECT_EQ(animator->speed, 3.f);  // a state without it leaves the speed
    animator->SetInteger("trigger", 2);
    // One frame is enough for the transition to be taken and for the behaviour to run on entry.
    Frames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_EQ(animator->speed, 1.f);
    animator->speed = 0.5f;
    // Playing the state that is already current counts as a new entry, and the reset happens
    // within the call, before any frame.
    animator->Play("Idle");
    EXPECT_EQ(animator->speed, 1.f);
}

} // namespace
} // namespace KV
