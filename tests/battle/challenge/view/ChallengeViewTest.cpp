// The challenge battle's look: the camera's image effects and the scene's light by the
// battle's terrain theme, the footprint trail of walking creatures, and the effects
// that follow the units, on the real challenge manager and model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "battle/challenge/view/ChallengeView.h"
#include "battle/combat/effects/AEffect.h"
#include "core/define/Define.h"
#include "core/hub/Source.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/GameObject.h"
#include "support/battle/FootprintTemplates.h"
#include "tests/battle/challenge/ChallengeFieldTest.h"

namespace {

using KV::FootStepsShapeType;

// An effect made by hand, for the registries (the factory's templates are not needed).
class LooseEffect : public KV::AEffect {
public:
    LooseEffect() : AEffect(KV::EffectType::FlashExplosion, typeid(LooseEffect)) {}
};

// The challenge field under a main camera
// carrying bloom (threshold 0.8) and vignette (intensity 0) effects, as the battle
// scene's camera does.
class ChallengeViewTest : public testing_support::ChallengeFieldTest {
protected:
    void SetUp() override {
        ChallengeFieldTest::SetUp();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        bloom = camera->AddComponent<engine::BloomEffect>();
        bloom->threshold = 0.8f;
        vignette = camera->AddComponent<engine::VignetteEffect>();
        engine::RenderSettings::Reset();
    }
    void TearDown() override {
        testing_support::ReleaseFootprintTemplates();
        engine::Time::setTimeScale(1.f);
        ChallengeFieldTest::TearDown();
    }
    static void FootprintsOn() { testing_support::InstallFootprintTemplates(); }
    static std::size_t Marks(KV::ChallengeBattleManager& manager) { return manager.View().footPrints.Count(); }

    engine::BloomEffect* bloom = nullptr;
    engine::VignetteEffect* vignette = nullptr;
};

TEST_F(ChallengeViewTest, TheDeploymentTunesCameraAndLightToTheThemeAndLeavingTheFightUndoesFlashAndFlick) {
    // The battle flow sets the scene's theme before the deployment.
    Save().NodeTree = TreeAtLevel(1);
    KV::ChallengeBattleManager& manager = StartBattle();
    Battle().SetMassifType(3);
    DeployAgain(manager, 31);
    // The room theme's column of the challenge's own table: a faint vignette, unlike a
    // normal battle's room.
    EXPECT_FLOAT_EQ(bloom->threshold, 0.45f);
    EXPECT_FLOAT_EQ(bloom->intensity, 0.9f);
    EXPECT_FLOAT_EQ(bloom->blurSize, 1.5f);
    EXPECT_FLOAT_EQ(vignette->intensity, 0.5f);
    EXPECT_FLOAT_EQ(vignette->blur, 0.2f);
    EXPECT_NE(KV::ThemeLook::Normal.blurVignettins[3], vignette->intensity);
    EXPECT_EQ(engine::RenderSettings::ambientSkyColor(), glm::vec4(0.3037113f, 0.3658531f, 0.3679245f, 1.f));
    EXPECT_EQ(engine::RenderSettings::ambientEquatorColor(), glm::vec4(0.236027f, 0.2105732f, 0.490566f, 1.f));
    // The contract's camera call reads the same table; a theme past the last changes nothing.
    manager.SetCameraBlurAndBloom(1);
    EXPECT_FLOAT_EQ(bloom->blurSize, 5.25f);
    manager.SetCameraBlurAndBloom(7);
    EXPECT_FLOAT_EQ(bloom->blurSize, 5.25f);
    manager.SetCameraBlurAndBloom(3);

    // In the fight a deliverer's bullet flashes the screen twice and slows time.
    Troop(manager);
    manager.DefineWinCondition();
    manager.StartFight();
    ASSERT_TRUE(manager.IsStartFight());
    manager.SetScreenFlush(0.3f);
    manager.SetScreenFlush(0.3f);
    EXPECT_FLOAT_EQ(bloom->threshold, 0.45f - 0.6f);
    int flickEnds = 0;
    manager.SetTimeFlix(0.3f, KV::Delegate<>([&flickEnds] { ++flickEnds; }));
    clock.Step(6);
    EXPECT_LT(engine::Time::timeScale(), 1.f);
    EXPECT_GT(vignette->intensity, 0.5f) << "the vignette darkens while time slows";

    // The fight's end takes the flash back to the threshold the manager found at its start.
    manager.End(false);
    clock.Step(1);
    EXPECT_FLOAT_EQ(bloom->threshold, 0.8f);
    EXPECT_EQ(flickEnds, 0) << "the flick goes on after the end";
    // Leaving the battle flow releases the flick at once: time and vignette as they were
    // when the manager was made, the callback run once.
    Battle().End();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(vignette->intensity, 0.f);
    EXPECT_EQ(flickEnds, 1);
    clock.Step(3);
    EXPECT_EQ(flickEnds, 1);
}

TEST_F(ChallengeViewTest, AWalkingCreaturesFootprintTrailKeepsABoundedCountAndFadesAway) {
    FootprintsOn();
    KV::ChallengeBattleManager& manager = Deploy();
    // A creature steps every 0.25 s along the field, each print living 1 s, as the
    // creatures' walk leaves them; the manager ages them every frame.
    std::size_t most = 0;
    glm::vec3 at = manager.LocationPosition(5, 2);
    for (int frame = 0; frame < 6 * 60; ++frame) {
        if (frame % 15 == 0) {
            manager.SetFoodSteps(FootStepsShapeType::Foot, at, glm::quat(1, 0, 0, 0), 1.f, 1.f);
            at.z += 0.3f;
        }
        clock.Step();
        most = std::max(most, Marks(manager));
    }
    // Four live prints and the fading stages of the last one or two: never the whole trail.
    EXPECT_GE(most, 4u);
    EXPECT_LE(most, 7u);
    // Once the creature stops, the trail fades out: 1 s of life and 5 stages of 0.08 s.
    clock.Advance(1.f + 5 * KV::FootPrints::StageTime + 0.05f);
    EXPECT_EQ(Marks(manager), 0u);
    EXPECT_LE(KV::FoodStep::PooledCount(), most + 1) << "the records go back to the pool and are used again";

    // A frame as long as the whole fade runs a spent print through all its stages at once.
    manager.SetFoodSteps(FootStepsShapeType::Foot, at, glm::quat(1, 0, 0, 0), 1.f, 0.1f);
    ASSERT_EQ(Marks(manager), 1u);
    engine::Application::Instance().Frame(0.6f);
    EXPECT_EQ(Marks(manager), 0u);
}

TEST_F(ChallengeViewTest, EffectsFollowTheirUnitsUntilTheUnitsLeaveTheField) {
    KV::ChallengeBattleManager& manager = Deploy();
    KV::AUnit* troop = manager.Field().units.BuildWarrior(1010, manager.LocationPosition(5, 4), Player);
    KV::AUnit* other = manager.Field().units.BuildWarrior(1010, manager.LocationPosition(7, 4), Player);
    ASSERT_NE(troop, nullptr);
    ASSERT_NE(other, nullptr);
    clock.Step(1);
    LooseEffect aura, beam, elsewhere;
    engine::Transform* tf = &troop->GO()->transform();
    aura.AttachPositionTF(tf);
    beam.AttachRotateTF(tf);
    elsewhere.AttachPositionTF(&other->GO()->transform());
    manager.AttachUnitEffectPos(troop, &aura);
    manager.AttachUnitEffectPos(troop, &aura);
    manager.AttachUnitEffectRotate(troop, &beam);
    manager.AttachUnitEffectPos(other, &elsewhere);
    EXPECT_EQ(manager.AttachedPosEffects().at(troop).size(), 1u) << "an effect is listed once";

    // The unit's removal from the field stops what followed it, and only that.
    manager.Field().units.DestroyCreature(troop);
    clock.Step(1);
    EXPECT_EQ(aura.AttachedPosTF(), nullptr);
    EXPECT_EQ(beam.AttachedRotateTF(), nullptr);
    EXPECT_FALSE(manager.AttachedPosEffects().contains(troop));
    EXPECT_FALSE(manager.AttachedRotateEffects().contains(troop));
    EXPECT_EQ(elsewhere.AttachedPosTF(), &other->GO()->transform());

    // Leaving the battle flow clears the battle's objects: the remaining effect stops.
    Battle().End();
    EXPECT_EQ(elsewhere.AttachedPosTF(), nullptr);
}

} // namespace
