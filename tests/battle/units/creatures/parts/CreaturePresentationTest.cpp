/*
 * Checks what a player sees of a creature: health bar, level badge, flash and shine materials,
 * footprints, sinking in water, animation speeds and the entry drop. A test creates a creature,
 * triggers an effect by a direct call or a flag, moves the fake clock on, and then reads the
 * resulting images, materials, layers or body position. Clock steps are frames of 1/60 s, while
 * Advance takes seconds, so timed effects show their result after the clock has moved. Several
 * tests end by recycling the creature in mid-effect, because a pooled object must not carry its
 * old looks into its next use.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/units/creatures/ACreature.h"
#include "core/hub/Source.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/battle/CreaturesTest.h"
#include "support/battle/HudPage.h"
#include "uikit/hud/HUD.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CreaturesTest;

// Creature 100 (200 HP) of the creatures fixture, with the packaged battle HUD shown.
class CreaturePresentationTest : public CreaturesTest {
protected:
    void SetUp() override {
        CreaturesTest::SetUp();
        hud = std::make_unique<testing_support::HudPage>();
        ASSERT_NE(hud->page, nullptr);
        EnterBattleFlow();
    }
    void TearDown() override {
        // The page goes before the base fixture is torn down. The flush material is shared global
        // state, so it is cleared here to keep it from reaching the next test.
        hud.reset();
        Source::Battle::MonsterFlushMaterial.reset();
        CreaturesTest::TearDown();
    }
    engine::Image* Face(ACreature* c) const { return HUD::GetValue<engine::Image>(c, "HudHp"); }
    // The bar's frame is the parent of the fill image, and the badge is looked up below that
    // frame. A missing bar gives null all along this chain, so tests can ask before the first
    // damage.
    engine::Transform* Frame(ACreature* c) const { return Face(c) ? Face(c)->transform().parent() : nullptr; }
    engine::Transform* Badge(ACreature* c) const { return Frame(c) ? Frame(c)->Find("level") : nullptr; }
    void Hit(ACreature* c, int damage) { c->Damage(damage, nullptr, nullptr); }

    std::unique_ptr<testing_support::HudPage> hud;
};

TEST_F(CreaturePresentationTest, TheBarAppearsWithTheFirstDamageAndFollowsTheHitPoints) {
    ScriptedCreature* c = Creature(100, Combater::Enemy, {5, 8});
    ASSERT_NE(c, nullptr);
    clock.Step(2);
    EXPECT_FALSE(c->HudShow());
    EXPECT_EQ(Face(c), nullptr) << "a creature at full health shows no bar";

    Hit(c, 10);  // 95 %
    ASSERT_TRUE(c->HudShow());
    ASSERT_NE(Face(c), nullptr);
    EXPECT_FLOAT_EQ(Face(c)->fillAmount(), 0.95f) << "set at once";
    auto* frame = dynamic_cast<engine::RectTransform*>(Frame(c));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->sizeDelta(), c->GetHPIconSize());
    ASSERT_NE(Badge(c), nullptr);
    EXPECT_FALSE(Badge(c)->gameObject().activeSelf()) << "a normal battle shows the badge only once asked";

    // 190 points less 90 leave 100 of 200, so the target is 0.5. Six frames into a 0.3 s slide, an
    // even pace would stand near 0.8; the loose bound of 0.55 only rules out a jump to the end.
    Hit(c, 90);  // 50 %
    clock.Step(6);
    EXPECT_GT(Face(c)->fillAmount(), 0.55f) << "still sliding after 0.1 s";
    clock.Advance(0.25f);
    EXPECT_NEAR(Face(c)->fillAmount(), 0.5f, 1e-4f) << "slides in 0.3 s";

    // The image is fetched while the creature lives, so the checks after the kill need no lookup
    // through a dead creature. The hit exceeds the 100 points left, yet the fill must stop at
    // zero.
    engine::Image* face = Face(c);
    Hit(c, 500);  // a kill
    clock.Step(6);
    EXPECT_GT(face->fillAmount(), 0.f) << "still sliding after 0.1 s";
    // With the six frames before, this makes 13 frames or about 0.217 s, just past the 0.2 s of
    // the emptying.
    clock.Step(7);
    EXPECT_NEAR(face->fillAmount(), 0.f, 1e-4f) << "empties in 0.2 s";
}

TEST_F(CreaturePresentationTest, TheLevelBadgeStandsAloneUntilTheBarComes) {
    ScriptedCreature* c = Creature(100, Combater::Player, {5, 8});
    ASSERT_NE(c, nullptr);
    // The badge counts from one while StarLevel counts from zero, so a level of 2 must read "3".
    // Asking for the badge twice must leave it shown just the same.
    c->StarLevel = 2;
    c->ShowLevelHead();
    c->ShowLevelHead();
    ASSERT_TRUE(c->IsShowLevel());
    ASSERT_NE(Face(c), nullptr);
    // Just the image components of the bar are off. The badge is a child of the frame, so the
    // frame object has to stay in use for the badge to stand alone.
    EXPECT_FALSE(Face(c)->enabled());
    EXPECT_FALSE(Frame(c)->gameObject().GetComponent<engine::Image>()->enabled());
    ASSERT_NE(Badge(c), nullptr);
    EXPECT_TRUE(Badge(c)->gameObject().activeSelf());
    EXPECT_EQ(Badge(c)->Find("Text")->gameObject().GetComponent<engine::Text>()->text(), "3");

    Hit(c, 100);
    EXPECT_TRUE(c->HudShow());
    EXPECT_TRUE(Face(c)->enabled());
    EXPECT_TRUE(Frame(c)->gameObject().GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(Badge(c)->gameObject().activeSelf());
    auto* badge = dynamic_cast<engine::RectTransform*>(Badge(c));
    // The offset between the centres is half of each width: a badge 20 wide beside a bar 60 wide
    // would sit at -40, edge to edge.
    EXPECT_FLOAT_EQ(badge->anchoredPosition().x, -(badge->sizeDelta().x / 2.f + c->GetHPIconSize().x / 2.f))
        << "left of the bar";

    UnitFactory::Recycle(c);
    EXPECT_FALSE(c->HudShow());
    EXPECT_FALSE(c->IsShowLevel());
}

// Two skin renderers with materials of their own and a renderer that is no skin.
class CreatureFlashTest : public CreaturePresentationTest {
protected:
    void SetUp() override {
        CreaturePresentationTest::SetUp();
        // The shine test expects the skins on layer 19, and this gives that number its name. Layer
        // names outlive a test, which is why TearDown resets them.
        engine::LayerMask::SetLayerName(19, "Bullet");
        Source::Battle::MonsterFlushMaterial = std::make_shared<engine::Material>("MonsterFlush", "MonsterFlush");
        c = Creature(100, Combater::Player, {5, 8});
        ASSERT_NE(c, nullptr);
        engine::Transform* body = c->TF()->Find("Body");
        ASSERT_NE(body, nullptr);
        // All three objects get the same renderer type and layer, so the cape differs from the
        // skins by its name and material alone.
        for (int i = 0; i < 3; ++i) {
            auto* go = engine::GameObject::Create(i == 2 ? "cape" : "skin" + std::to_string(i), body);
            go->SetLayer(8);
            renderers[i] = go->AddComponent<engine::MeshRenderer>();
            own[i] = std::make_shared<engine::Material>("own" + std::to_string(i), "Toon");
            // The red part differs per renderer (0, 0.1, 0.2), so a copied colour can be traced to
            // the skin it came from.
            own[i]->SetColor("_EmissionColor", {0.1f * static_cast<float>(i), 0.f, 0.f, 1.f});
            renderers[i]->SetSharedMaterial(own[i]);
        }
    }
    void TearDown() override {
        engine::LayerMask::ResetNames();
        CreaturePresentationTest::TearDown();
    }
    ScriptedCreature* c = nullptr;
    engine::Renderer* renderers[3] = {};
    std::shared_ptr<engine::Material> own[3];
};

TEST_F(CreatureFlashTest, EachSkinGetsItsOwnMaterialBackAfterTheFlash) {
    c->SetFlush(true);
    const std::shared_ptr<engine::Material> copy = c->FlushMaterial();
    ASSERT_NE(copy, nullptr);
    // A second turn-on finds the skins already wearing the copy. Were that copy recorded as their
    // own material, turning the flash off would hand it back instead of the originals.
    c->SetFlush(true);
    EXPECT_EQ(c->FlushMaterial(), copy) << "one copy for a flash turned on twice";
    EXPECT_EQ(renderers[0]->sharedMaterial(), copy);
    EXPECT_EQ(renderers[1]->sharedMaterial(), copy);
    EXPECT_EQ(renderers[2]->sharedMaterial(), own[2]) << "only the skins flash";
    EXPECT_EQ(copy->GetColor("_EmissionColor"), own[0]->GetColor("_EmissionColor")) << "taken from the skin";
    EXPECT_FLOAT_EQ(copy->GetFloat("_TimeEffectValue"), 0.f);

    c->SetFlush(false);
    EXPECT_EQ(renderers[0]->sharedMaterial(), own[0]);
    EXPECT_EQ(renderers[1]->sharedMaterial(), own[1]) << "each renderer's own material";
    EXPECT_EQ(c->FlushMaterial(), nullptr);
    // A foreign material is put on first to make a repeated restore visible: it would bring back
    // own[1] and fail the check below.
    renderers[1]->SetSharedMaterial(own[2]);
    c->SetFlush(false);
    EXPECT_EQ(renderers[1]->sharedMaterial(), own[2]) << "a second turn-off does nothing";
}

// Both creatures use the same record and side; what differs is whether they were set up before or
// after StartFight. The flash must also end by itself, without a SetFlush(false) from the test.
TEST_F(CreatureFlashTest, ACreatureEnteringARunningFightFlashesForItsFirstSecond) {
    clock.Step(2);  // the fixture's creature is set up before the fight
    StartFight();
    ScriptedCreature* late = Creature(100, Combater::Player, {8, 8});
    ASSERT_NE(late, nullptr);
    clock.Step(2);
    EXPECT_TRUE(late->IsFlush());
    EXPECT_FALSE(c->IsFlush()) << "one placed before the fight does not";
    clock.Advance(1.f);
    EXPECT_FALSE(late->IsFlush());
    EXPECT_EQ(late->State(), UnitState::Idle);
}

// Flash and shine share one material copy and are told apart by _TimeEffectValue, 0 for the flash
// and 1 for the shine. Ending the shine must restore the original materials and layers even though
// the flash beneath it was never turned off.
TEST_F(CreatureFlashTest, AShineOverAFlashReusesItsCopyAndMovesTheSkinsToTheBulletLayer) {
    c->SetFlush(true);
    const std::shared_ptr<engine::Material> copy = c->FlushMaterial();
    c->SetShining(true);
    EXPECT_EQ(c->FlushMaterial(), copy);
    EXPECT_FLOAT_EQ(copy->GetFloat("_TimeEffectValue"), 1.f);
    EXPECT_EQ(renderers[0]->gameObject().layer(), 19);
    EXPECT_EQ(renderers[1]->gameObject().layer(), 19);
    EXPECT_EQ(renderers[2]->gameObject().layer(), 8);

    c->SetShining(false);
    EXPECT_EQ(renderers[0]->gameObject().layer(), 8);
    EXPECT_EQ(renderers[1]->gameObject().layer(), 8);
    EXPECT_EQ(renderers[0]->sharedMaterial(), own[0]) << "not the flash copy the skin wore";
    EXPECT_EQ(renderers[1]->sharedMaterial(), own[1]);

    c->SetShining(true);
    UnitFactory::Recycle(c);
    EXPECT_FALSE(c->IsShining());
    EXPECT_EQ(renderers[1]->sharedMaterial(), own[1]) << "handing back turns the shine off";
}

TEST_F(CreaturePresentationTest, FootprintsFollowTheWalkingPaceOnAlternateSides) {
    CreatureRecord(100, 1).FootPrint = {0.2f, 1.f, 0.5f};
    ScriptedCreature* c = Creature(100, Combater::Player, {5, 8});
    ASSERT_NE(c, nullptr);
    c->SetSpeed(260);
    // The print interval follows this rate: the record's 0.2 s at double pace becomes 0.1 s.
    ASSERT_FLOAT_EQ(c->MoveAnimSpeed(), 2.f);
    for (int i = 0; i < 72; ++i) {  // 1.2 s
        c->SetFootSteps();
        clock.Step();
    }
    // An exact 0.1 s rhythm would give about 12 prints in 1.2 s. The bounds of 10 and 11 allow for
    // gaps that round up to whole frames, since 72 frames at one print every seventh give 10.
    const auto& prints = manager.footPrints;
    ASSERT_GE(prints.size(), 10u);
    EXPECT_LE(prints.size(), 11u) << "about one every 0.1 s";
    const glm::vec3 right = c->TF()->right() * 0.5f;  // hit radius x width offset
    for (std::size_t i = 0; i < prints.size(); ++i) {
        // The creature stands still through the loop, so its present position serves for every
        // print. Even indices fall on the right, odd ones on the left.
        const glm::vec3 expected = c->PivotPosition() + (i % 2 == 0 ? right : -right);
        EXPECT_NEAR(glm::distance(prints[i].position, expected), 0.f, 1e-4f) << "print " << i;
        EXPECT_EQ(prints[i].shape, FootStepsShapeType::Foot);
        EXPECT_FLOAT_EQ(prints[i].size, 0.5f);
        EXPECT_FLOAT_EQ(prints[i].life, 1.f);
    }

    manager.footPrints.clear();
    c->InWaterMapEffect();
    // Half a second would leave several prints on dry ground, so an empty list shows that water
    // suppresses them.
    for (int i = 0; i < 30; ++i) {
        c->SetFootSteps();
        clock.Step();
    }
    EXPECT_TRUE(manager.footPrints.empty()) << "no prints in water";
}

TEST_F(CreaturePresentationTest, AWaderSinksInWaterAndStandsUpWhenHandedBack) {
    ScriptedCreature* c = Creature(100, Combater::Player, {5, 8});
    ASSERT_NE(c, nullptr);
    // The entry drop moves the body too, so it has to finish before the ground height is read.
    clock.Advance(0.5f);  // landed
    engine::Transform* body = c->TF()->Find("Body");
    const float ground = body->position().y;
    c->InWaterMapEffect();
    c->InWaterMapEffect();
    clock.Advance(0.45f);
    EXPECT_NEAR(body->position().y, ground - 0.4f, 1e-4f) << "sinks once by 0.4";
    c->OutWaterMapEffect();
    clock.Advance(0.55f);
    EXPECT_NEAR(body->position().y, 0.f, 1e-4f);

    c->InWaterMapEffect();
    // Five frames stop the sinking partway, so recycling has to reset the height itself instead of
    // relying on a finished movement.
    clock.Step(5);
    UnitFactory::Recycle(c);
    EXPECT_FALSE(c->IsUnderWater());
    EXPECT_NEAR(body->localPosition().y, 0.f, 1e-4f) << "the body of a parked object stands on its root";
}

TEST_F(CreaturePresentationTest, AnimationsPlayAtTheCreaturesSpeedsAndTimeTheirEventsByTheClip) {
    ScriptedCreature* c = Creature(100, Combater::Player, {5, 8});
    ASSERT_NE(c, nullptr);
    c->SetSpeed(260);
    struct Case {
        KV::AnimationType anim;
        float asked, played;
    };
    // Move ignores the asked 5 and plays at the creature's own rate of 2, Attack plays as asked,
    // and Idle stays at 1 although 3 is asked.
    for (const Case& k : {Case{KV::AnimationType::Move, 5.f, 2.f}, Case{KV::AnimationType::Attack, 1.5f, 1.5f},
                          Case{KV::AnimationType::Idle, 3.f, 1.f}}) {
        c->PlayAnim(k.anim, k.asked);
        clock.Step(2);  // played on the next tick
        EXPECT_EQ(c->CurAnimation(), k.anim);
        EXPECT_FLOAT_EQ(c->CurAnimationSpeed(), k.played);
    }
    int ended = 0;
    c->PlayAnim(KV::AnimationType::Attack, 1.f, [&] { ++ended; });
    // The checks at 1.9 s and 2.1 s bracket the clip's end, which leaves room for playback
    // starting a tick after the call.
    clock.Advance(1.9f);
    EXPECT_EQ(ended, 0);
    clock.Advance(0.2f);
    EXPECT_EQ(ended, 1) << "at the end of the 2 s attack clip";
}

TEST_F(CreaturePresentationTest, AFlyerForcedDownDipsAndRisesAgain) {
    CreatureRecord(102, 2).Type = 4;  // a flying creature
    ScriptedCreature* c = Creature(102, Combater::Player, {5, 8});
    ASSERT_NE(c, nullptr);
    clock.Advance(0.5f);
    engine::Transform* body = c->TF()->Find("Body");
    const float air = body->localPosition().y;
    // Setting the bit is enough: no method is called, and the body reacts as the clock runs. The
    // or and and-not forms leave other limits in the mask untouched.
    c->actionLimit() |= static_cast<std::int32_t>(ActionLimitType::Fall);
    clock.Advance(0.4f);
    EXPECT_NEAR(body->localPosition().y, air - 2.f, 1e-4f);
    c->actionLimit() &= ~static_cast<std::int32_t>(ActionLimitType::Fall);
    clock.Advance(0.4f);
    EXPECT_NEAR(body->localPosition().y, air, 1e-4f);
}

TEST_F(CreaturePresentationTest, AnEntryDropsTheBodyInAndRestoresItWhenHandedBackMidway) {
    ScriptedCreature* c = Creature(100, Combater::Player, {5, 8});
    ASSERT_NE(c, nullptr);
    clock.Step(2);  // OnInited: the creature is active, so it drops in
    engine::Transform* body = c->TF()->Find("Body");
    ASSERT_TRUE(c->IsBornAnimating());
    EXPECT_LT(body->localScale().x, 0.9f);
    clock.Advance(0.4f);
    EXPECT_FALSE(c->IsBornAnimating());
    EXPECT_FLOAT_EQ(body->localPosition().y, 0.f);
    EXPECT_TRUE(c->IsShowLevel()) << "a player's warrior shows its level badge when it lands";

    // The scale is read after landing, when it is final. The second entry is cut off after three
    // frames, and exact equality demands that this value is put back, not a halfway one.
    const glm::vec3 scale = body->localScale();
    c->StartBornAnimation();
    clock.Step(3);
    UnitFactory::Recycle(c);
    EXPECT_EQ(body->localScale(), scale);
    EXPECT_FLOAT_EQ(body->localPosition().y, 0.f);
}

} // namespace
