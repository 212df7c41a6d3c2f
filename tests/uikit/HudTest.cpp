/*
 * Exercises the pools of HUD objects, one HudCollection for each component type, both directly and
 * through the HUD helpers. Register clones a template or takes a parked object, and an object with
 * an owner is found again by owner id and tag. Life timers and animations are queued by the
 * setters and advance only when frames run, so the tests step time with Frames before they look.
 * Recycling parks an object for reuse, while releasing destroys it and keeps its template.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/hub/SingletonHub.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ui/MainCamera.h"
#include "uikit/UiFrameworkFixture.h"
#include "uikit/hud/HUD.h"
#include "uikit/hud/UIHud.h"
#include "uikit/root/WQUIRoot.h"

using namespace KV;
using engine::Vector3;

namespace {

// The least an owner has to offer: the HUD helpers get the id through UniqueID(), while the
// collections are given it directly.
struct Owner {
    std::uint64_t id;
    std::uint64_t UniqueID() const { return id; }
};

using Texts = HudCollection<engine::Text>;
using Images = HudCollection<engine::Image>;

class HudTest : public ui_framework_test::UiFrameworkTest {
protected:
    UIHud* hud = nullptr;
    // The framework's pages must be registered before the root is created, since the root preloads
    // the HUD page. ShowPage then brings that page up, and the tests take their templates from it.
    void SetUp() override {
        UiFrameworkTest::SetUp();
        RegisterUiFrameworkPages();
        WQUIRoot::Instance();  // preloads the HUD page
        Frames(2);
        hud = WQUIPage::ShowPage<UIHud>();
        ASSERT_NE(hud, nullptr);
    }
    Images& images() { return Singleton<Images>::Dock(); }
    Texts& texts() { return Singleton<Texts>::Dock(); }
    // Creates the owner's bar or returns the one already live, so the tests use it both to set up
    // and to look up.
    Images::HudObject* Bar(const Owner& owner) {
        return images().Register(owner.id, hud->HudHp.get(), "HudHp", "Face");
    }
};

TEST_F(HudTest, OwnersGetTheirLiveObjectBackUnchanged) {
    Owner unit{5000};
    Images::HudObject* bar = Bar(unit);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->component->gameObject().name(), "Face");  // found on the inactive template
    EXPECT_EQ(bar->transform->position(), Images::ParkedAt);
    EXPECT_TRUE(bar->transform->gameObject().activeSelf());
    // A clone is placed beside its template, under the same parent.
    EXPECT_EQ(bar->transform->parent(), hud->HudHp->transform().parent());
    bar->transform->SetPosition({1.f, 2.f, 0.f});
    images().SetLifeTime(unit.id, 5.f, "HudHp");
    Frames(3, 0.1f);
    // A second registration returns the live object as it is: were it prepared anew, the position
    // would be the parking place again.
    EXPECT_EQ(Bar(unit), bar);
    EXPECT_EQ(bar->transform->position(), Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(bar->transform->localScale(), Vector3(1.f));
    // The field counts elapsed time upwards: three frames of 0.1 s give 0.3, not 4.7.
    EXPECT_NEAR(bar->life, 0.3f, 1e-5f);

    HUD::SetValue<engine::Image>(unit, [](engine::Image* face) { face->SetFillAmount(0.25f); }, "HudHp");
    EXPECT_FLOAT_EQ(HUD::GetValue<engine::Image>(unit, "HudHp")->fillAmount(), 0.25f);
    HUD::Recycle<engine::Image>(static_cast<const Owner*>(nullptr), "HudHp");  // nothing
    HUD::Recycle<engine::Image>(unit, "HudHp");
    EXPECT_EQ(HUD::GetValue<engine::Image>(unit, "HudHp"), nullptr);
    // The object stays in its pool after recycling, so the pointer can still be read: it is
    // inactive, scaled to nothing and parked.
    EXPECT_FALSE(bar->transform->gameObject().activeSelf());
    EXPECT_EQ(bar->transform->localScale(), Vector3(0.f));
    EXPECT_EQ(bar->transform->position(), Images::ParkedAt);
}

TEST_F(HudTest, ObjectsWithoutAnIdReuseTheLastParkedOneWithItsId) {
    Images::HudObject* first = images().Register("UnAttackableSign", "self");
    Images::HudObject* second = images().Register("UnAttackableSign", "self");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->id, second->id);
    const std::uint64_t secondId = second->id;
    images().RecycleHUD(first);
    images().RecycleHUD(second);
    Images::HudObject* again = images().Register("UnAttackableSign", "self");
    // The pool works as a stack: second was parked last, so it comes back first, and it keeps the
    // id it had.
    EXPECT_EQ(again, second);
    EXPECT_EQ(again->id, secondId);
    EXPECT_EQ(again->transform->localScale(), Vector3(1.f));
    // No template is known under this tag, so there is nothing to clone and the result is null.
    EXPECT_EQ(images().Register("NoSuchTag", "self"), nullptr);
}

TEST_F(HudTest, OneOwnerMayHaveAnObjectUnderEachTag) {
    Owner unit{6000};
    Images::HudObject* bar = Bar(unit);
    Images::HudObject* clock = images().Register(unit.id, hud->CampClock.get(), "CampClock", "Face");
    ASSERT_NE(clock, nullptr);
    EXPECT_NE(bar, clock);
    EXPECT_EQ(images().GetHudObj(unit.id, "HudHp"), bar);
    EXPECT_EQ(images().GetHudObj(unit.id, "CampClock"), clock);
    // Owner id and tag together form the key, so recycling the clock must leave the bar of the
    // same owner live.
    images().RecycleHUD(unit.id, "CampClock");
    EXPECT_EQ(images().GetHudObj(unit.id, "HudHp"), bar);
    EXPECT_TRUE(bar->Active);
    EXPECT_EQ(images().GetHudObj(unit.id, "CampClock"), nullptr);
}

TEST_F(HudTest, LifeTimersEndAfterTheirDeltasAddUp) {
    Owner unit{7000};
    Bar(unit);
    images().SetLifeTime(unit.id, 0.25f, "HudHp");
    // Two steps of 0.125 s bring the life exactly to its limit of 0.25, and the object is still
    // there; it goes at the following update. Both numbers are exact in binary, so rounding cannot
    // shift the frame.
    Frames(2, 0.125f);
    EXPECT_NE(images().GetHudObj(unit.id, "HudHp"), nullptr);
    EXPECT_FLOAT_EQ(images().GetHudObj(unit.id, "HudHp")->life, 0.25f);
    Frames(1, 0.125f);
    EXPECT_EQ(images().GetHudObj(unit.id, "HudHp"), nullptr);
    EXPECT_EQ(images().ParkedCount("HudHp"), 1u);

    // A life of 0 (or a stopped one) keeps the object; its timer goes at the next update.
    Bar(unit);
    images().SetLifeTime(unit.id, 1.f, "HudHp");
    images().StopLifeTime(unit.id, "HudHp");
    // Stopping does not take the timer out of the queue at once; the next update does.
    EXPECT_EQ(images().QueuedLifes(), 1u);
    Frames(1, 0.125f);
    EXPECT_EQ(images().QueuedLifes(), 0u);
    // 2.5 s in all, well past the 1 s life that was stopped.
    Frames(20, 0.125f);
    EXPECT_NE(images().GetHudObj(unit.id, "HudHp"), nullptr);
}

TEST_F(HudTest, AnimationsStartAtTheNextUpdateAndOnlyWhenTheyChangeSomething) {
    Owner unit{8000};
    Images::HudObject* bar = Bar(unit);
    bar->transform->SetPosition({100.f, 100.f, 0.f});
    // Start and end size are equal, so no scaling is created, and the start size of 2 is not
    // applied either: the scale stays 1.
    images().SetFlexibility(unit.id, Vector3(2.f), Vector3(2.f), engine::Ease::Linear, "HudHp");
    images().SetMoveOffset(unit.id, {100.f, 100.f, 0.f}, engine::Ease::Linear, "HudHp");  // stands there
    Frames(1);
    EXPECT_EQ(bar->moveTween, nullptr);
    EXPECT_EQ(bar->flixTween, nullptr);
    EXPECT_EQ(bar->transform->localScale(), Vector3(1.f));

    // Without a life time both animations last 1 s; the scaling starts from its start size.
    images().SetMoveOffset(unit.id, {0.f, 50.f, 0.f}, engine::Ease::Linear, "HudHp");
    images().SetFlexibility(unit.id, Vector3(0.f), Vector3(2.f), engine::Ease::Linear, "HudHp");
    Frames(1, 0.5f);
    // Halfway through 1 s the offset of 50 has added 25 to the starting 100.
    EXPECT_NEAR(bar->transform->position().y, 125.f, 1e-3f);
    // Halfway from 0 to 2 is 1. Had the scaling begun at the current size of 1, it would be 1.5
    // here.
    EXPECT_NEAR(bar->transform->localScale().x, 1.f, 1e-4f);
    Frames(1, 0.5f);
    EXPECT_NEAR(bar->transform->position().y, 150.f, 1e-3f);
    EXPECT_NEAR(bar->transform->localScale().x, 2.f, 1e-4f);
}

TEST_F(HudTest, PublicTextsFollowThePointTheMainCameraSees) {
    // No camera: out of sight.
    HUD::ShowPublicHud3D<engine::Text>("-12", {0.f, 0.f, 0.f}, {}, engine::Ease::Linear, Vector3(1.f), Vector3(1.f),
                                       engine::Ease::Linear, -1.f, "self", "MonsterDamage");
    // The text still counts as live though it cannot be seen. Its life of -1 sets no time limit,
    // so it is the one left at the end.
    EXPECT_EQ(texts().LiveCount(), 1u);
    testing_support::MakeMainCamera({0.f, 0.f, -10.f}, 6.67f);
    HUD::ShowPublicHud3D<engine::Text>("-30", {1.f, 0.f, 0.f}, {0.f, 40.f, 0.f}, engine::Ease::OutBack, Vector3(0.f),
                                       Vector3(1.f), engine::Ease::OutElastic, 0.5f, "self", "MonsterDamage");
    ASSERT_EQ(texts().LiveCount(), 2u);
    Texts::HudObject* shown = nullptr;
    // Public objects have no owner to look them up by, so the new one is found by its text.
    for (Texts::HudObject* o : texts().LiveObjects("MonsterDamage"))
        if (o->component->text() == "-30") shown = o;
    ASSERT_NE(shown, nullptr);
    // 1 unit right of the centre is 100 pixels right of it, on the UI root's canvas plane.
    const Vector3 expected = WQUIRoot::Instance()->MainCanvas->ScreenToWorld({475.f, 667.f});
    // The position is compared before any frame runs, because the move animation begins at the
    // next update and would shift it.
    EXPECT_NEAR(shown->transform->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(shown->transform->position().y, expected.y, 1e-3f);
    EXPECT_NEAR(shown->transform->position().z, expected.z, 1e-3f);
    Frames(1, 0.1f);
    EXPECT_NE(shown->moveTween, nullptr);
    Frames(10, 0.1f);
    EXPECT_EQ(texts().LiveCount(), 1u);  // the 0.5 s text is back in its pool
}

TEST_F(HudTest, PointsTheCameraCannotCastOntoTheHudPlaneAreOutOfSight) {
    testing_support::MakeMainCamera({0.f, 0.f, -10.f}, 6.67f);
    Owner unit{9000};
    Images::HudObject* bar = Bar(unit);
    // Turned this way, the bar's plane runs parallel to the camera's line of sight, so the ray
    // through the point never meets it.
    bar->transform->SetEulerAngles({0.f, 90.f, 0.f});  // edge-on to the screen
    images().SetTo3DPos(unit.id, {0.f, 0.f, 0.f}, "HudHp");
    EXPECT_EQ(bar->transform->position(), Images::OutOfSight);
}

TEST_F(HudTest, ReleasingATagDestroysItsObjectsAndKeepsItsTemplate) {
    // A tag that was never registered is accepted and nothing happens.
    texts().Release("NeverUsed");
    Owner unit{1234};
    Images::HudObject* bar = Bar(unit);
    // Watches the clone itself: the reference turns empty when the object is destroyed. The bar
    // pointer is not used after the release.
    engine::Ref<engine::GameObject> clone(&bar->transform->gameObject());
    HUD::ReleaseTag<engine::Image>("HudHp");
    EXPECT_FALSE(clone);
    EXPECT_EQ(images().GetHudObj(unit.id, "HudHp"), nullptr);
    EXPECT_TRUE(images().HasTemplate("HudHp", "Face"));
    // No template is passed this time, so this succeeds only if the one registered earlier was
    // kept.
    Images::HudObject* fresh = images().Register(unit.id, "HudHp", "Face");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->transform);

    // Releasing every collection keeps the templates and the collections active.
    HUD::ReleaseAll();
    EXPECT_EQ(images().LiveCount(), 0u);
    EXPECT_TRUE(images().IsActive());
    HUD::ShowPublicHud3D<engine::Text>("+5", {}, {}, engine::Ease::Linear, Vector3(1.f), Vector3(1.f),
                                       engine::Ease::Linear, 1.f, "self", "TowerRecovery");
    EXPECT_EQ(texts().LiveCount(), 1u);
    HUD::HideAll();
    // Hiding does not recycle, so the text stays counted as live.
    EXPECT_EQ(texts().LiveCount(), 1u);
}

TEST_F(HudTest, RegisteringOnACollectionNeverActivatedFailsOnce) {
    // The capture has to exist before the first failing call, or its message would be missed.
    engine::log::Capture log;
    auto& views = Singleton<HudCollection<engine::RectTransform>>::Dock();
    EXPECT_FALSE(views.IsActive());
    EXPECT_FALSE(HUD::RegisterPublicObj<engine::RectTransform>(hud->CompSlotView.get(), "self", "CompSlotView"));
    EXPECT_TRUE(log.Contains("Not Active HUD Type"));
    // The refused call has made the collection active, so the same registration now succeeds.
    EXPECT_TRUE(HUD::RegisterPublicObj<engine::RectTransform>(hud->CompSlotView.get(), "self", "CompSlotView"));
    // A template without the named component is refused.
    EXPECT_FALSE(images().RegisterObj(hud->DebugID.get(), "DebugID", "self"));
    EXPECT_TRUE(log.Contains("HUD object: no component engine::Image"));
}

TEST_F(HudTest, TheComponentViewIsTheFirstCloneBesideItsTemplate) {
    // Without a clone there is no component view: the template itself is not returned.
    EXPECT_EQ(hud->GetComponentView(), nullptr);
    Owner component{42};
    auto* view = images().Register(component.id, hud->ComponentView.get(), "ComponentView", "self");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(hud->GetComponentView(), view->transform.get());
}

} // namespace
