/*
 * Runs the effect scripts frame by frame and checks what they do at each point of their timelines:
 * scaling, scrolling, pausing, shattering, fading. Most objects are put together by hand: Make
 * creates an inactive root, the test fills in the script's references, and SetActive(true) then
 * wakes the script with all of them in place. Time is counted in frames of 1/64 s, which floats
 * hold exactly, so a check can sit one frame before and one frame after a threshold. The ice
 * effect is the exception and comes from EffectFactory, because its reuse is part of the test.
 */
#include <gtest/gtest.h>

#include "tests/battle/combat/EffectTestSupport.h"
#include "battle/combat/effects/EffectKinds.h"
#include "battle/combat/effects/FX_Bat_Beam.h"
#include "battle/combat/effects/FX_Dragon_FireBall_Line.h"
#include "battle/combat/effects/FX_Freeze.h"
#include "battle/combat/effects/FX_Freeze_Cube.h"
#include "battle/combat/effects/FX_Hunter_Claw.h"
#include "battle/combat/bullets/Monster_2_Bullet.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

using namespace KV;
using namespace KV::doubles;

namespace {

// Frames of 1/64 s add up exactly.
constexpr float kDt = 1.f / 64.f;

class EffectScriptTest : public EffectTest {
protected:
    // An inactive object, so the scripts wake once their references are set.
    static engine::GameObject* Make(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        // A child keeps its own active flag and is held inactive by its root. Had it been switched
        // off too, activating the root would not bring it up.
        if (!parent) go->SetActive(false);
        return go;
    }
    static engine::ParticleSystem* System(engine::GameObject* go, bool playOnAwake = true) {
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        // Tests pass false where the script itself has to start the system; a playing system then
        // proves that the script did it.
        ps->playOnAwake = playOnAwake;
        return ps;
    }
    static engine::Animator* Clips(engine::GameObject* go, std::initializer_list<const char*> names) {
        auto* a = go->AddComponent<engine::Animator>();
        for (const char* n : names) a->states.push_back({n, 1.f, false, 1.f, {}});
        return a;
    }
};

TEST_F(EffectScriptTest, BeamGrowsScrollsStopsAndFadesOnItsTimeline) {
    engine::GameObject* go = Make("Beam");
    auto* beam = go->AddComponent<FX_Bat_Beam>();
    engine::ParticleSystem* root = System(go, false);
    engine::GameObject* lineGo = Make("Line", &go->transform());
    auto* line = lineGo->AddComponent<engine::LineRenderer>();
    auto shared = std::make_shared<engine::Material>("Beam");
    line->SetSharedMaterial(shared);
    beam->lineRenderer = line;
    beam->rootParticle = root;
    beam->speed = 2.f;
    go->SetActive(true);
    ASSERT_NE(beam->lineRendererMaterial, nullptr);
    EXPECT_NE(line->sharedMaterial(), shared);  // a private copy
    // Hidden by hand so that the check after Play shows the script turning the line on again.
    lineGo->SetActive(false);

    int stopped = 0;
    beam->onStopped = [&] { ++stopped; };
    beam->Play({0.f, 0.f, 0.f}, {0.f, 0.f, 4.f}, 1.f);
    EXPECT_TRUE(lineGo->activeSelf());
    EXPECT_TRUE(root->isPlaying());
    EXPECT_EQ(go->transform().localScale(), glm::vec3(1.f, 1.f, 0.f));
    // The object faces from the target back to the start, hence -z for a beam that runs along +z.
    EXPECT_NEAR(glm::distance(go->transform().forward(), glm::vec3(0.f, 0.f, -1.f)), 0.f, 1e-5f);

    Frames(3, kDt);
    // Growth takes 0.1 s: after 3 frames, 0.046875 s, the z scale is 4 x 0.46875 = 1.875. From 0.1
    // s on it stays at the full length of 4.
    EXPECT_FLOAT_EQ(go->transform().localScale().z, 4.f * 3.f * kDt / 0.1f);
    Frames(4, kDt);  // 0.109 s: full length
    EXPECT_FLOAT_EQ(go->transform().localScale().z, 4.f);
    // The texture scrolls by minus speed times the time since Play: -2 x 7/64 = -0.21875. The
    // offset goes to the private copy, so other users of the shared material do not scroll along.
    EXPECT_FLOAT_EQ(beam->lineRendererMaterial->GetTextureOffset("_MainTex").x, -2.f * 7.f * kDt);
    Frames(56, kDt);  // 63/64 s
    EXPECT_EQ(beam->updateAction, FX_Bat_Beam::Step::Loop);
    // The 64th frame completes the 1 s given to Play. Emission stops here, but the line stays
    // visible for the 0.1 s fade.
    Frames(1, kDt);  // 1 s
    EXPECT_EQ(beam->updateAction, FX_Bat_Beam::Step::Fade);
    EXPECT_FALSE(root->isEmitting());
    Frames(6, kDt);
    EXPECT_EQ(stopped, 0);
    // Six frames into the fade are 0.09375 s, which leaves an alpha of 0.0625. The seventh frame
    // passes 0.1 s, and that is when the line is hidden and onStopped runs.
    EXPECT_NEAR(beam->lineRendererMaterial->GetFloat("_AlphaMultiplier"), 1.f - 6.f * kDt / 0.1f, 1e-5f);
    Frames(1, kDt);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(lineGo->activeSelf());
    EXPECT_FLOAT_EQ(beam->lineRendererMaterial->GetFloat("_AlphaMultiplier"), 0.f);
    // The callback must run once per Play, so further frames may not raise the count.
    Frames(10, kDt);
    EXPECT_EQ(stopped, 1);
}

TEST_F(EffectScriptTest, IceFreezeEffectShattersHalfASecondAfterItWakes) {
    auto* ice = dynamic_cast<IceFreezeEffect*>(EffectFactory::BuildEffect(EffectType::IceFreezeEffect, {}, 2.f));
    ASSERT_NE(ice, nullptr);
    FX_Freeze* freeze = ice->effector;
    ASSERT_NE(freeze, nullptr);
    engine::GameObject& cube = freeze->iceCube->gameObject();
    EXPECT_TRUE(cube.activeSelf());
    EXPECT_TRUE(freeze->iceCube->isPlaying());
    EXPECT_FALSE(freeze->iceDebris->isPlaying());
    Frames(31, kDt);
    EXPECT_TRUE(cube.activeSelf());
    EXPECT_FALSE(freeze->iceSmoke_break->isPlaying());
    Frames(4, kDt);  // the timer's pass sees 0.5 s on the next frame
    EXPECT_FALSE(cube.activeSelf());
    EXPECT_TRUE(freeze->iceDebris->isPlaying());
    EXPECT_TRUE(freeze->iceSmoke_popup->isPlaying());
    EXPECT_TRUE(freeze->iceSmoke_break->isPlaying());

    // Ended before its shatter, the next use starts over with a block of its own.
    ice->Terminate();
    // The references cube and freeze were taken from the first build. The checks below rely on the
    // pool handing out that same object again.
    ice = dynamic_cast<IceFreezeEffect*>(EffectFactory::BuildEffect(EffectType::IceFreezeEffect, {}, 2.f));
    EXPECT_TRUE(cube.activeSelf());
    Frames(16, kDt);
    ice->Terminate();
    EXPECT_FALSE(freeze->IsFreezing());
    // 0.25 s before Terminate and 0.625 s after it go well past the half second. The cube's own
    // flag stays on, so the pending shatter was cancelled with the use.
    Frames(40, kDt);
    EXPECT_TRUE(cube.activeSelf());
}

TEST_F(EffectScriptTest, FreezeDisabledBeforeItsShatterNeverShatters) {
    engine::GameObject* go = Make("Freeze");
    auto* freeze = go->AddComponent<FX_Freeze>();
    engine::GameObject* cube = Make("Cube", &go->transform());
    // Just the cube and the debris are set here; Play and the disabling must cope with the other
    // references left empty.
    freeze->iceCube = System(cube);
    freeze->iceDebris = System(Make("Debris", &go->transform()), false);
    go->SetActive(true);

    freeze->Play(0.5f);
    Frames(16, kDt);
    // Disabled at 0.25 s of 0.5 s. This has to cancel the timer, as the 40 frames that follow
    // would otherwise bring the shatter.
    freeze->SetEnabled(false);
    EXPECT_FALSE(freeze->IsFreezing());
    Frames(40, kDt);
    EXPECT_TRUE(cube->activeSelf());
    EXPECT_FALSE(freeze->iceDebris->isPlaying());

    freeze->SetEnabled(true);
    freeze->Play(0.5f);
    engine::Object::DestroyImmediate(go);  // destroyed with a shatter pending: nothing runs later
    Frames(40, kDt);

    // The bound events of the break.
    engine::GameObject* other = Make("Freeze2");
    auto* f2 = other->AddComponent<FX_Freeze>();
    f2->iceCube = System(Make("Cube", &other->transform()));
    f2->iceFloor = System(Make("Floor", &other->transform()));
    f2->iceSmoke_break = System(Make("Smoke", &other->transform()), false);
    f2->iceDebris = System(Make("Debris", &other->transform()), false);
    other->SetActive(true);
    // The two handlers are called directly, without Play or a timer: the first starts smoke and
    // debris, the second clears the cube's particles and stops the floor from emitting.
    f2->OnShattered();
    EXPECT_TRUE(f2->iceSmoke_break->isPlaying());
    EXPECT_TRUE(f2->iceDebris->isPlaying());
    Frames(2, kDt);
    f2->OnBreakFinished();
    EXPECT_EQ(f2->iceCube->particleCount(), 0);
    EXPECT_FALSE(f2->iceFloor->isEmitting());
}

TEST_F(EffectScriptTest, FreezeCubeHoldsItsShapeThenBreaks) {
    engine::GameObject* go = Make("Cube");
    auto* cube = go->AddComponent<FX_Freeze_Cube>();
    engine::GameObject* block = Make("Block", &go->transform());
    // Created without play on awake, so the playing state after Play comes from the script.
    cube->iceCube = System(block, false);
    auto* blockRenderer = block->AddComponent<engine::ParticleSystemRenderer>();
    auto blockMaterial = std::make_shared<engine::Material>("Ice");
    blockRenderer->SetSharedMaterial(blockMaterial);
    cube->iceFloor = System(Make("Floor", &go->transform()), false);
    cube->iceSmoke_popup = System(Make("Popup", &go->transform()), false);
    cube->iceCubeAnimator = Clips(go, {"Default", "Break"});
    go->SetActive(true);

    cube->Play(2.f);
    // The script remembers the source material and gives the renderer a copy, which keeps changes
    // away from other users of the ice material.
    EXPECT_EQ(cube->iceCubeMaterial, blockMaterial);
    EXPECT_NE(blockRenderer->sharedMaterial(), blockMaterial);
    EXPECT_TRUE(cube->iceCube->isPlaying());
    EXPECT_TRUE(cube->iceSmoke_popup->isPlaying());
    EXPECT_EQ(cube->iceCubeAnimator->GetCurrentAnimatorStateInfo().name, "Default");
    Frames(16, kDt);
    EXPECT_TRUE(cube->iceCube->isPlaying());
    // At 16 frames, 0.25 s, the ice still plays; at 17 it is paused. Pausing freezes the particles
    // in the shape they have reached, where stopping would let them die out.
    Frames(1, kDt);
    EXPECT_TRUE(cube->iceCube->isPaused());
    EXPECT_TRUE(cube->iceFloor->isPaused());
    // 16 + 1 + 110 frames are 127, one short of the 2 s. The next frame is the 128th and starts
    // the break.
    Frames(110, kDt);
    EXPECT_EQ(cube->iceCubeAnimator->GetCurrentAnimatorStateInfo().name, "Default");
    Frames(1, kDt);  // 2 s
    EXPECT_EQ(cube->iceCubeAnimator->GetCurrentAnimatorStateInfo().name, "Break");
    // The update step is emptied after the break, so nothing is left to run until the next Play.
    EXPECT_FALSE(cube->updateAction);

    auto copy = blockRenderer->sharedMaterial();
    // Copying again on a second Play would pile up materials and take a copy of the copy as the
    // source.
    cube->Play(2.f);  // the materials are copied the first time only
    EXPECT_EQ(blockRenderer->sharedMaterial(), copy);
}

TEST_F(EffectScriptTest, ClawRotatesAfterItsStrike) {
    engine::GameObject* go = Make("Claw");
    auto* claw = go->AddComponent<FX_Hunter_Claw>();
    claw->animator = Clips(go, {"Default", "Rotate"});
    claw->rootParticle = System(go, false);
    go->SetActive(true);
    claw->Play();
    EXPECT_TRUE(claw->rootParticle->isPlaying());
    // 17 frames are about 0.266 s and 18 about 0.281 s; the change from the strike to the rotation
    // falls between them.
    Frames(17, kDt);
    EXPECT_EQ(claw->animator->GetCurrentAnimatorStateInfo().name, "Default");
    Frames(1, kDt);
    EXPECT_EQ(claw->animator->GetCurrentAnimatorStateInfo().name, "Rotate");
}

TEST_F(EffectScriptTest, StretchedBulletSpansBothPointsAndKeepsItsEndMarkers) {
    engine::GameObject* go = Make("Bullet");
    engine::ParticleSystem* root = System(go);  // the script after its system, as in its template
    auto* bullet = go->AddComponent<Monster_2_Bullet>();
    bullet->root = root;
    engine::GameObject* body = Make("Body", &go->transform());
    auto* bodyPs = System(body);
    engine::GameObject* from = Make("From", &go->transform());
    from->transform().SetLocalPosition({0.f, 0.f, 1.f});
    bullet->from = &from->transform();
    go->SetActive(true);
    // The system was set to play on awake, so the paused state is the script's doing; the bullet
    // must not show before Play.
    EXPECT_TRUE(bullet->root->isPaused());

    ParticleFromTargetSetter* setter = bullet;
    setter->Play({0.f, 0.f, 0.f}, {0.f, 0.f, 4.f}, 0.5f);
    // The bullet sits at the midpoint of the two points, and its z scale is half their distance: 4
    // / 2 = 2.
    EXPECT_EQ(go->transform().position(), glm::vec3(0.f, 0.f, 2.f));
    EXPECT_EQ(go->transform().localScale(), glm::vec3(1.f, 1.f, 2.f));
    EXPECT_FLOAT_EQ(bullet->scale.z, 2.f);
    EXPECT_NEAR(glm::distance(go->transform().forward(), glm::vec3(0.f, 0.f, -1.f)), 0.f, 1e-5f);
    EXPECT_FLOAT_EQ(bodyPs->startSizeYMultiplier, 0.56f);
    EXPECT_NEAR(glm::distance(body->transform().position(), glm::vec3(0.f, 0.f, 2.f)), 0.f, 1e-5f);
    // The marker's local position must survive the stretch. Scaled by 2 and turned to face -z,
    // local z 1 lands at 2 - 2 = 0, exactly on the start point.
    EXPECT_EQ(from->transform().localPosition(), glm::vec3(0.f, 0.f, 1.f));
    EXPECT_TRUE(bullet->root->isPlaying());
}

TEST_F(EffectScriptTest, FireLineFollowsItsScrollingCurve) {
    engine::GameObject* go = Make("Line");
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->SetPositions({{0.f, 0.f, 0.f}, {0.f, 0.f, 10.f}});
    auto* fire = go->AddComponent<FX_Dragon_FireBall_Line>();
    fire->lineRenderer = line;
    fire->segments = 5;
    fire->widthScale = 2.f;
    fire->materialSpeed = 0.5f;
    fire->curve.keys = {{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}};
    go->SetActive(true);
    // The length comes from the two points the line had on waking, which are then replaced by as
    // many points as there are segments, 2.5 apart.
    EXPECT_FLOAT_EQ(fire->length, 10.f);
    ASSERT_EQ(line->positionCount(), 5);

    Frames(1, 0.25f);
    // Point i samples the curve at i / 4 + 0.25, wrapping past 1. Point 1 reads the peak at 0.5
    // and gives 1 x 2 = 2; point 3 reads the end and gives 0; point 4 wraps from 1.25 to 0.25 and
    // gives 0.5 x 2 = 1.
    const float expected[] = {1.f, 2.f, 1.f, 0.f, 1.f};  // curve(a + 0.25) x 2
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(line->GetPosition(i).x, expected[i], 1e-5f) << i;
        EXPECT_FLOAT_EQ(line->GetPosition(i).z, 2.5f * float(i)) << i;
    }
    EXPECT_FLOAT_EQ(fire->material->GetTextureOffset("_MainTex").x, -0.125f);
}

} // namespace
