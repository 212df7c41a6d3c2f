/*
 * Drives sprite renderers, particles and the animator through their public calls and checks the
 * state that can be read back, not drawn output. Settings written as JSON are applied with Load
 * before the component belongs to an object. Particles and animator states advance when Frames
 * steps the engine by a count and a step length, so the expected numbers follow from count times
 * step. Within a test the steps build on each other, and the elapsed time carries over from one
 * block to the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct RenderComponentsTest : testing_support::EngineTest {};

TEST_F(RenderComponentsTest, OwnMaterialCopiesLeaveTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Ground");
    shared->SetColor({0, 1, 0, 1});
    auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first material() call gives this renderer a copy of its own, and later calls return that
    // same copy. Turning it red therefore leaves the shared material green, and b still points at
    // the shared one.
    auto own = a->material();
    own->SetColor({1, 0, 0, 1});
    EXPECT_EQ(a->material(), own);  // made once
    EXPECT_EQ(shared->color(), Vector4(0, 1, 0, 1));
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(own->name(), "Ground (Instance)");
}

TEST_F(RenderComponentsTest, TemplatesNameTheKindsAndTheirSettings) {
    RegisterRenderComponents();
    auto made = ComponentRegistry::Instance().Create("SpriteRenderer");
    ASSERT_NE(made, nullptr);
    // The component has no object yet when it is loaded. The last two hex digits of the colour are
    // its alpha: 80 is 128, and 128 / 255 is about 0.502, which lies inside the tolerance of 0.01
    // around 0.5.
    made->Load(nlohmann::json::parse(R"({"color": "#FF000080", "shape": "Disc", "label": "T", "size": [2, 3],
                                         "sortingOrder": 4})"));
    auto* s = dynamic_cast<SpriteRenderer*>(made.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->shape, SpriteShape::Disc);
    EXPECT_EQ(s->label, "T");
    EXPECT_EQ(s->size, Vector2(2, 3));
    EXPECT_EQ(s->sortingOrder, 4);
    EXPECT_NEAR(s->color.a, 0.5f, 0.01f);
    for (const char* kind : {"Camera", "LineRenderer", "MeshRenderer", "SkinnedMeshRenderer", "ParticleSystem",
                             "ParticleSystemRenderer", "Animator"}) {
        EXPECT_TRUE(ComponentRegistry::Instance().Has(kind)) << kind;
    }
}

TEST_F(RenderComponentsTest, ParticlesEmitLiveAndRunOut) {
    auto* go = GameObject::Create("fx");
    auto* ps = go->AddComponent<ParticleSystem>();  // plays on awake
    // The system is already playing when these settings are written, so they have to take effect
    // on a running system before the first frame.
    ps->rateOverTime = 10.f;
    ps->startLifetime = 0.5f;
    ps->loop = false;
    ps->duration = 1.f;
    ps->bursts = {{0.5f, 7}};
    ps->maxParticles = 100;
    ps->startSize = MinMaxCurve::Between(1.f, 2.f);
    EXPECT_TRUE(ps->isPlaying());
    Frames(20, 0.02f);  // 0.4 s: four emitted, all still alive
    EXPECT_NEAR(ps->particleCount(), 4, 1);
    Frames(6, 0.02f);  // the burst at 0.5 s
    // The clock stands at 0.52 s. With a lifetime of 0.5 s about five of the steadily emitted
    // particles are alive besides the 7 of the burst; the bound of 9 leaves room for the frame on
    // which one appears or expires.
    EXPECT_GE(ps->particleCount(), 7 + 2);
    for (const auto& p : ps->particles()) {
        EXPECT_GE(p.size, 1.f);
        EXPECT_LE(p.size, 2.f);
    }
    Frames(50, 0.02f);  // emission ended at 1 s, the last particles at 1.5 s
    // The frames add up to 76 steps of 0.02 s, or 1.52 s, just past the end of the last possible
    // lifetime.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    // Emit works on a stopped system too, but the cap still holds: of the 10 asked for, 3 are
    // made.
    ps->maxParticles = 3;
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Play();
    ps->Pause();
    Frames(5, 0.02f);
    EXPECT_TRUE(ps->isPaused());
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(RenderComponentsTest, AnimatorStatesParametersAndTransitions) {
    auto made = std::make_unique<Animator>();
    // No entry state is named, and the first one listed, Idle, becomes current. A parameter may be
    // a bare type name or an object with a default. The last transition has no "from" and is taken
    // from Idle further down.
    made->Load(nlohmann::json::parse(R"({
        "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Attack", "length": 0.5},
                   {"name": "Die", "length": 1}],
        "parameters": {"attack": "Trigger", "dead": "Bool", "speed": {"type": "Float", "default": 1.5}},
        "transitions": [
            {"from": "Idle", "to": "Attack", "conditions": [{"mode": "If", "parameter": "attack"}]},
            {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1},
            {"to": "Die", "conditions": [{"mode": "If", "parameter": "dead"}]}]})"));
    auto* go = GameObject::Create("unit");
    // The object takes over ownership through the move, so the test keeps only a plain pointer,
    // cast back to the concrete kind.
    auto* anim = static_cast<Animator*>(go->AddComponent(std::move(made)));
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 1.5f);
    anim->SetTrigger("attack");
    Frames(1, 0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Attack"));
    EXPECT_FALSE(anim->IsTriggerSet("attack"));  // used by the transition
    // An exit time of 1 means one full length of the state, here 0.5 s, so the 0.6 s stepped here
    // are enough to return to Idle.
    Frames(6, 0.1f);                              // the clip of 0.5 s ends
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");
    anim->SetInteger("trigger", 2);  // set by the game without being declared
    EXPECT_EQ(anim->GetInteger("trigger"), 2);
    EXPECT_EQ(anim->parameters().at("trigger").type, AnimatorControllerParameterType::Int);
    anim->SetBool("dead", true);
    Frames(1, 0.1f);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Die");
    // The history gets an entry each time a state is entered, so Idle appears twice.
    EXPECT_EQ(anim->playedStates(), (std::vector<std::string>{"Idle", "Attack", "Idle", "Die"}));
    log::Capture logs;
    // An unknown state name is logged and leaves the current state as it was.
    anim->Play("Fly");
    EXPECT_TRUE(logs.Contains("no state \"Fly\""));
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Die");
}

} // namespace
