/*
 * Drives effects from a request for a size or a play call to what the engine objects then hold:
 * transform scale, particle speeds and sizes, materials. The effects come from two sources:
 * EffectFactory builds those with an EffectType, and Spawn clones the template for scripts the
 * factory does not build. The tests then call SetRange or Play and read the result back, with
 * Frames advancing the clock where time matters. Order counts for the novas, sword spins and
 * booms, which stay hidden or idle until SetRange has given them a size.
 */
#include <gtest/gtest.h>

#include "tests/battle/combat/EffectTestSupport.h"
#include "battle/combat/effects/EffectKinds.h"
#include "core/media/GameObjectExtension.h"
#include "engine/render/ParticleSystem.h"

using namespace KV;
using namespace KV::doubles;

namespace {

class EffectKindTest : public EffectTest {
protected:
    template <typename Kind>
    Kind* Build(EffectType type) {
        // A life of -1 means the effect has no end of its own, so a test can run frames without
        // losing it. The cast checks that the factory maps the type to the expected class. The
        // failure is reported with EXPECT because the ASSERT macros need a function that returns
        // void.
        auto* e = dynamic_cast<Kind*>(EffectFactory::BuildEffect(type, {}, -1.f));
        EXPECT_NE(e, nullptr);
        return e;
    }
    // A live copy of a template, for the kinds the factory does not build.
    static engine::GameObject* Spawn(const std::string& name) {
        auto prefab = engine::Resources::Load<engine::GameObject>("Effects/" + name);
        return GameObjectExtension::Clone(prefab.get(), false);
    }
    static void ExpectSpeed(const engine::ParticleSystem* ps, float a, float b) {
        // A null system ends this helper early instead of crashing in it; the calling test still
        // goes on with its next line.
        ASSERT_NE(ps, nullptr);
        EXPECT_FLOAT_EQ(ps->startSpeed.constantMin, a);
        EXPECT_FLOAT_EQ(ps->startSpeed.constantMax, b);
    }
};

TEST_F(EffectKindTest, ScaleKindsSizeTheirTransform) {
    struct Case {
        EffectType type;
        float range;
        glm::vec3 scale;
    };
    // The expected scales give the ratio to the range for each kind: range 5 gives 4 (0.8 per
    // unit), range 2 gives 1.4 (0.7 per unit), and the portal and the grenade take the range as it
    // is. The sword wave and the nova are not uniform: for the wave, 6.6 gives 1.65 on x, a
    // quarter of the range, while y is 1 and z is 2.
    const Case cases[] = {
        {EffectType::SwordSlashThickBlue, 5.f, glm::vec3(4.f)},
        {EffectType::ShieldSoftYellow, 2.f, glm::vec3(1.4f)},
        {EffectType::VortexPortalRed, 3.f, glm::vec3(3.f)},
        {EffectType::GrenadeExplosionFire, 1.5f, glm::vec3(1.5f)},
        {EffectType::SwordWaveYellow, 6.6f, {1.65f, 1.f, 2.f}},
        {EffectType::NovaPink, 7.1f, {1.f, 1.f, 1.5f}},
        {EffectType::StarExplosion, 4.f, glm::vec3(1.f)},  // no sizing of its own
    };
    for (const Case& c : cases) {
        AEffect* e = EffectFactory::BuildEffect(c.type, {}, -1.f);
        ASSERT_NE(e, nullptr);
        e->SetRange(c.range);
        const glm::vec3 s = e->TF()->localScale();
        // The loop over types shares this one check, so the message carries the type's number and
        // the axis. The tolerance absorbs rounding in products such as 2 x 0.7.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(s[i], c.scale[i], 1e-5f) << static_cast<int>(c.type) << " axis " << i;
    }
}

TEST_F(EffectKindTest, HealFieldMultipliesItsGroundScaleEachTime) {
    AEffect* e = EffectFactory::BuildEffect(EffectType::HealField, {}, -1.f);
    EXPECT_EQ(e->TF()->localScale(), glm::vec3(1.f, 1.5f, 1.f));
    // SetRange multiplies x and y of the current scale and leaves z alone: (1, 1.5, 1) with range
    // 2 becomes (2, 3, 1), and the same call again gives (4, 6, 1). Calling it twice is therefore
    // not the same as calling it once, unlike a kind that sets its scale outright.
    e->SetRange(2.f);
    EXPECT_EQ(e->TF()->localScale(), glm::vec3(2.f, 3.f, 1.f));
    e->SetRange(2.f);
    EXPECT_EQ(e->TF()->localScale(), glm::vec3(4.f, 6.f, 1.f));
    // Because the scale accumulates, it has to be back at the template's value before the next
    // use; otherwise this build would start from (4, 6, 1).
    EffectFactory::Recycle(e);
    e = EffectFactory::BuildEffect(EffectType::HealField, {}, -1.f);
    EXPECT_EQ(e->TF()->localScale(), glm::vec3(1.f, 1.5f, 1.f));
}

TEST_F(EffectKindTest, NovasStayHiddenUntilSizedThenSizeTheirFourSystems) {
    auto* frost = Build<NovaFrost>(EffectType::NovaFrost);
    // The object is built inactive, so nothing shows at the template's size. SetRange writes the
    // sizes and activates it.
    EXPECT_FALSE(frost->GO()->activeSelf());
    frost->SetRange(2.f);
    EXPECT_TRUE(frost->GO()->activeSelf());
    ExpectSpeed(frost->ParticleSystem1, 3.f, 6.f);
    EXPECT_FLOAT_EQ(frost->ParticleSystem1->shapeRadius, 0.55f);
    EXPECT_FLOAT_EQ(frost->ParticleSystem2->startSize.constant(), 4.2f);
    // The size ends up as a single constant, whereas the speeds below keep their pair of bounds
    // and have both of them written.
    EXPECT_FALSE(frost->ParticleSystem2->startSize.twoConstants);
    ExpectSpeed(frost->ParticleSystem3, 0.5f, 4.f);
    EXPECT_FLOAT_EQ(frost->ParticleSystem3->shapeRadius, 1.5f);
    ExpectSpeed(frost->ParticleSystem4, 0.5f, 10.f);
    EXPECT_FLOAT_EQ(frost->ParticleSystem4->shapeRadius, 1.f);
    // The systems are children 1, 3, 4 and 5; the template's speed mode stays.
    EXPECT_EQ(frost->ParticleSystem1->gameObject().name(), frost->TF()->GetChild(1)->gameObject().name());
    EXPECT_EQ(frost->ParticleSystem4->gameObject().name(), frost->TF()->GetChild(5)->gameObject().name());
    EXPECT_TRUE(frost->ParticleSystem1->startSpeed.twoConstants);

    auto* red = Build<NovaFireRed>(EffectType::NovaFireRed);
    red->SetRange(2.f);
    // At the same range of 2 the frost nova's third system has radius 1.5 and this one has 2, so
    // the two kinds do not share one set of factors.
    EXPECT_FLOAT_EQ(red->ParticleSystem3->shapeRadius, 2.f);

    auto* yellow = Build<MagicNovaYellow>(EffectType::MagicNovaYellow);
    EXPECT_FALSE(yellow->GO()->activeSelf());
    yellow->SetRange(1.5f);
    EXPECT_TRUE(yellow->GO()->activeSelf());
    EXPECT_FLOAT_EQ(yellow->ParticleSystem1->shapeRadius, 1.5f);
    ExpectSpeed(yellow->ParticleSystem2, 3.f, 6.f);
    // The start size here is twice the range: 1.5 gives 3 for both the third and the fourth
    // system.
    EXPECT_FLOAT_EQ(yellow->ParticleSystem3->startSize.constant(), 3.f);
    EXPECT_FLOAT_EQ(yellow->ParticleSystem4->startSize.constant(), 3.f);
}

TEST_F(EffectKindTest, SwordSpinsSizeTheirBladesAndRing) {
    auto* red = Build<SwordSpinRed>(EffectType::SwordSpinRed);
    EXPECT_FALSE(red->GO()->activeSelf());
    red->SetRange(1.f);
    EXPECT_TRUE(red->GO()->activeSelf());
    EXPECT_FLOAT_EQ(red->ParticleSystem1->startSize.constant(), 2.f);
    EXPECT_FLOAT_EQ(red->ParticleSystem2->startSize.constant(), 2.f);
    EXPECT_FLOAT_EQ(red->ParticleSystem3->startSize.constant(), 4.f);
    EXPECT_FLOAT_EQ(red->ParticleSystem4->shapeRadius, 1.f);

    auto* yellow = Build<SwordSpinYellow>(EffectType::SwordSpinYellow);
    // Read before SetRange so that the last check can show the template's radius was not already
    // 1. Without it, the radius check would also pass if SetRange never touched the ring.
    const float ring = yellow->ParticleSystem3->shapeRadius;
    yellow->SetRange(1.f);
    // This kind has no fourth system. Its ring is part of the third one, which takes both a size
    // and a radius, while the red kind keeps the radius on a system of its own.
    EXPECT_EQ(yellow->ParticleSystem4, nullptr);
    EXPECT_FLOAT_EQ(yellow->ParticleSystem1->startSize.constant(), 3.5f);
    EXPECT_FLOAT_EQ(yellow->ParticleSystem2->startSize.constant(), 3.5f);
    EXPECT_FLOAT_EQ(yellow->ParticleSystem3->startSize.constant(), 5.5f);
    EXPECT_FLOAT_EQ(yellow->ParticleSystem3->shapeRadius, 1.f);
    EXPECT_NE(ring, 1.f);
}

TEST_F(EffectKindTest, BoomsWaitForTheirSizeThenPlay) {
    auto* boom = Build<Monster_10_Boom>(EffectType::Monster_10_Boom);
    ASSERT_NE(boom->effector, nullptr);
    engine::ParticleSystem* root = boom->effector->rootParticle.get();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->isPlaying());
    // Half a second passes and the root's time stays at 0, so the boom is really waiting and not
    // playing unseen.
    Frames(5, 0.1f);
    EXPECT_EQ(root->time(), 0.f);
    boom->SetRange(1.f);
    // The mark's size follows the range at 3.3 per unit: 3.3 here, and 6.6 for the other monster's
    // boom at range 2.
    EXPECT_FLOAT_EQ(boom->effector->markParticle->startSize.constant(), 3.3f);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_TRUE(boom->effector->markParticle->isPlaying());
    // Still 0 because no frame has run since SetRange; the animation begins at its start and does
    // not skip the time spent waiting.
    EXPECT_EQ(root->time(), 0.f);

    auto* eight = Build<Monster_8_Boom>(EffectType::Monster_8_Boom);
    eight->SetRange(2.f);
    EXPECT_FLOAT_EQ(eight->effector->markParticle->startSize.constant(), 6.6f);

    auto* mortar = Build<MortarBoomEffect>(EffectType::MortarBoomEffect);
    ASSERT_NE(mortar->effector, nullptr);
    mortar->SetRange(2.f);
    EXPECT_FLOAT_EQ(mortar->effector->markParticle->startSize.constant(), 5.3f);
    EXPECT_TRUE(mortar->effector->rootParticle->isPlaying());
    EXPECT_TRUE(mortar->effector->markParticle->isPlaying());
}

TEST_F(EffectKindTest, ArcLineStretchesTowardsItsDestination) {
    engine::GameObject* go = Spawn("FX_Arc_Line");
    auto* arc = go->GetComponent<FX_Arc_Line_Effector>();
    ASSERT_NE(arc, nullptr);
    // The z scale is the distance times this ratio. From (1, 0, 1) to (1, 0, 7) is 6, and 6 x 0.5
    // gives 3, while x and y keep the 2 and 3 set below.
    arc->distanceRatio = 0.5f;
    go->transform().SetPosition({1.f, 0.f, 1.f});
    go->transform().SetLocalScale({2.f, 3.f, 1.f});
    arc->Play({1.f, 0.f, 7.f});
    EXPECT_NEAR(glm::distance(go->transform().forward(), glm::vec3(0.f, 0.f, 1.f)), 0.f, 1e-5f);
    EXPECT_EQ(go->transform().localScale(), glm::vec3(2.f, 3.f, 3.f));
    EXPECT_TRUE(arc->rootParticle->isPlaying());
    arc->Stop();
    // Emission is what Stop must end at once. Particles already in the air may live on, so the
    // check does not ask whether the system is still playing.
    EXPECT_FALSE(arc->rootParticle->isEmitting());

    engine::GameObject* waveGo = Spawn("FX_Arc_Wave");
    auto* wave = waveGo->GetComponent<FX_Arc_Wave_Effector>();
    engine::GameObject* body = engine::GameObject::Create("Body");
    auto* mesh = body->AddComponent<engine::SkinnedMeshRenderer>();
    wave->Play(mesh);
    // The wave emits from the surface of the mesh it is handed, so the particle shape must point
    // at that very renderer.
    EXPECT_EQ(wave->electricParticle->shapeSkinnedMeshRenderer.get(), mesh);
    EXPECT_TRUE(wave->rootParticle->isPlaying());
    EXPECT_TRUE(wave->electricParticle->isPlaying());
}

TEST_F(EffectKindTest, FrozenMeshFadesInHoldsAndFadesOutWithTheRocks) {
    engine::GameObject* go = Spawn("FreezeMeshEffect");
    auto* freeze = go->GetComponent<FX_Freeze_Mesh>();
    ASSERT_NE(freeze, nullptr);
    engine::GameObject* body = engine::GameObject::Create("Body");
    auto* mesh = body->AddComponent<engine::SkinnedMeshRenderer>();
    auto own = std::make_shared<engine::Material>("Skin");
    mesh->SetSharedMaterial(own);

    // The 2 s split into a fade-in of 0.1 s, a hold of 1 s and a fade-out that takes the remaining
    // 0.9 s, which is the fadeOutDuration checked below.
    freeze->Play(2.f, mesh);
    auto overlay = freeze->animatingMeshMaterial;
    auto rock = freeze->animatingRockMaterial;
    ASSERT_NE(rock, nullptr);
    // The overlay is appended after the mesh's own material, which stays at index 0. It is a copy,
    // so animating it leaves freeze->meshMaterial as it was.
    ASSERT_EQ(mesh->sharedMaterials().size(), 2u);
    EXPECT_EQ(mesh->sharedMaterials()[0], own);
    EXPECT_EQ(mesh->sharedMaterials()[1], overlay);
    EXPECT_NE(overlay, freeze->meshMaterial);
    EXPECT_FLOAT_EQ(freeze->fadeOutDuration, 0.9f);

    Frames(1, 0.05f);
    EXPECT_NEAR(overlay->GetFloat("_BlendThreshold"), 0.5f, 1e-4f);
    Frames(1, 0.05f);  // fade-in over
    EXPECT_EQ(freeze->updateAction, FX_Freeze_Mesh::Step::Wait);
    Frames(20, 0.05f);  // hold of 1 s
    EXPECT_EQ(freeze->updateAction, FX_Freeze_Mesh::Step::FadeOut);
    EXPECT_NEAR(overlay->GetFloat("_BlendThreshold"), 1.f, 1e-4f);
    // 9 x 0.05 s is 0.45 s, half of the 0.9 s fade-out, so the overlay and the rocks both stand at
    // 0.5. The overlay stays on the mesh until the fade is complete.
    Frames(9, 0.05f);
    EXPECT_NEAR(overlay->GetFloat("_BlendThreshold"), 0.5f, 1e-3f);
    EXPECT_NEAR(rock->GetFloat("_AlphaMultiplier"), 0.5f, 1e-3f);
    EXPECT_EQ(mesh->sharedMaterials().size(), 2u);
    Frames(9, 0.05f);
    EXPECT_EQ(freeze->updateAction, FX_Freeze_Mesh::Step::None);
    // Once the fade ends, the overlay is taken off and the list is exactly what it was before
    // Play. A leftover entry would keep the frozen look and add up with further freezes.
    EXPECT_EQ(mesh->sharedMaterials(), std::vector<std::shared_ptr<engine::Material>>{own});
    EXPECT_FLOAT_EQ(rock->GetFloat("_AlphaMultiplier"), 0.f);
}

} // namespace
