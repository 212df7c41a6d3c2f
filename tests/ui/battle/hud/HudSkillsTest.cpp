/*
 * Drives the hero skill, its guide, the automatic release and the stage skill through the battle
 * page that HudButtonsTest opens over a deployed field. The hero tests deploy, mark the field as
 * fighting, put a hero on it and then read covers, labels and faces off the page's buttons.
 * Results are checked on three sides: what the page shows, what the field counts as deliveries,
 * and what the save object or the store keeps. Time moves only through the fixture's clock, so a
 * cooldown or a guide's timeout is reached by advancing it by hand.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "tests/data/model/ModelFakes.h"
#include "platform/ASDKAdapter.h"
#include "platform/SDK.h"
#include "tests/ui/battle/hud/HudButtonsTest.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "support/RecordingSdk.h"
#include "engine/ui/EventData.h"
#include "contracts/IHeroPages.h"
#include "contracts/Services.h"
#include "ui/battle/hud/HudHeroPages.h"
#include "data/store/DataBase.h"
#include "tutorial/GuideKey.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/UIGuide.h"
#include "uikit/page/WQUIPage.h"

namespace {

using hud_test::HudButtonsTest;
using KV::UIBattleSetter;
using testing_support::RecordingSdk;

class HudSkillsTest : public HudButtonsTest {
protected:
    engine::GameObject* SkillButton() const { return page->Fight().HeroSkillButtonTF.get(); }
    // The fight: the hero stands on the field and the page is told its count is 0.
    hud_test::FixtureHero* FightWithHero() {
        // The page must be in its deploy phase first, because that fills the button map in which
        // the callers look up the hero's button. The result is null when the hero could not be
        // built, so callers assert on it before use.
        Deploy();
        field.fighting = true;
        hud_test::FixtureHero* hero = HeroOnField();
        field.NotifyPermissions();
        return hero;
    }
    // Both covers have to show for true: the one on the hero's own button and the one on the
    // separate skill button. False therefore means that at least one of them is hidden.
    bool CoolingDown() const {
        return Shown(Button(kHero), "hero/skill/make") && Shown(SkillButton(), "make");
    }
};

TEST_F(HudSkillsTest, TheHeroSkillCoolsDownOnGameTimeAndIsReadyAgain) {
    hud_test::FixtureHero* hero = FightWithHero();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->SpecialSkillList(), std::vector<std::int32_t>{kHeroSkill});
    // The hero's button turns to its skill face; the skill button shows.
    EXPECT_TRUE(Shown(Button(kHero), "hero/skill"));
    EXPECT_FALSE(Shown(Button(kHero), "unit"));
    EXPECT_TRUE(Shown(SkillButton(), ""));
    EXPECT_FALSE(CoolingDown()) << "a fresh skill is ready";

    hero->DeliverSpecialSkill(0);
    ASSERT_FLOAT_EQ(hero->SpecialSkillCD(kHeroSkill), 8.f);
    EXPECT_TRUE(CoolingDown());
    EXPECT_EQ(Text(Button(kHero), "hero/skill/make/countDownTime"), "8");
    // 8 s less 3.5 s leaves 4.5 s, and the label shows "5": the countdown rounds up to whole
    // seconds.
    clock.Advance(3.5f);
    EXPECT_TRUE(CoolingDown());
    EXPECT_EQ(Text(SkillButton(), "make/countDownTime"), "5");
    auto* cover = KV::HudWidgets::ChildComponent<engine::Image>(Button(kHero), "hero/skill/make");
    ASSERT_NE(cover, nullptr);
    // The cover's fill is the share of the cooldown still left, 4.5 / 8 = 0.5625. The tolerance of
    // 0.02 allows about 0.16 s of frame rounding.
    EXPECT_NEAR(cover->fillAmount(), 4.5f / 8.f, 0.02f);
    // 3.5 s and 4.6 s make 8.1 s, just past the 8 s cooldown.
    clock.Advance(4.6f);
    EXPECT_FALSE(CoolingDown()) << "ready after 8 s";
}

TEST_F(HudSkillsTest, ACooldownAtTheReadyLineIsReadyAndALostSkillGivesTheUnitFaceBack) {
    hud_test::FixtureHero* hero = FightWithHero();
    ASSERT_NE(hero, nullptr);
    // The view takes the seconds left and the share left, here 3.2 of 8 s = 0.4. It is set
    // directly, so no skill has to be delivered and no time has to pass.
    page->Fight().SetSkillCdView(kHero, 3.2f, 0.4f);
    EXPECT_TRUE(CoolingDown());
    EXPECT_EQ(Text(SkillButton(), "make/countDownTime"), "4");
    page->Fight().SetSkillCdView(kHero, 0.0008f, 0.0001f);
    EXPECT_FALSE(CoolingDown()) << "0.0001 counts as ready";

    // No clock step follows, so the faces have to change within the removal itself and not on a
    // later frame.
    hero->RemoveSpecialSkill(kHeroSkill);
    EXPECT_FALSE(Shown(Button(kHero), "hero/skill"));
    EXPECT_TRUE(Shown(Button(kHero), "unit"));
    EXPECT_FALSE(Shown(SkillButton(), "")) << "the skill button hides with the skill";
}

// The deliver-skill guide of world 2, gate 1 frames the hero's skill at the hero's first
// attack. Its mask holds every other button, so it never stays for good: it goes with
// the tap on the skill, when the skill's button goes, or after its step's time; and it
// opens only for a hero that holds its skill (else it stays due for the next attack).
enum class GuideWay { Tap, SkillLost, TimeRunsOut, NoSkill, AnotherWorldFirst };
// Runs one test body for each way the guide can end or fail to open.
class DeliverSkillGuideTest : public HudSkillsTest, public testing::WithParamInterface<GuideWay> {};

TEST_P(DeliverSkillGuideTest, TheGuideAlwaysLeavesTheButtonsFree) {
    using Way = GuideWay;
    const Way way = GetParam();
    {
        KV::RegisterTutorialComponents();
        KV::RegisterTutorialPages();
        KV::Singleton<KV::GuideSystem>::Dock().Active();
        KV::Services::Install<KV::IHeroPages>(std::make_unique<KV::HudHeroPages>());
        // A stored 0 means the guide is still due; it turns to 1 once the guide opens.
        KV::DataBase::SetInt(KV::GuideKey::FirstDeliverSkill, 0);
        KV::Model::SaveObject().MaxMap = 2;
        KV::Model::SaveObject().MapID = 2;
        hud_test::FixtureHero* hero = FightWithHero();
        ASSERT_NE(hero, nullptr);
        // Both refusals are set up after the hero is on the field, so the request below differs
        // from the opening case in one condition only.
        if (way == Way::NoSkill) hero->RemoveSpecialSkill(kHeroSkill);
        if (way == Way::AnotherWorldFirst) KV::Model::SaveObject().MapID = 1;
        // Stands in for the hero's first attack, which no test here plays out.
        KV::Services::Get<KV::IHeroPages>().InvokeGuideAction("DeliverSkill");
        clock.Step(2);
        KV::UIGuide* guide = KV::WQUIPage::GetPage<KV::UIGuide>();
        const bool shows = guide && guide->isActivated && guide->ClickHandleTF &&
                           guide->ClickHandleTF->gameObject().activeInHierarchy();
        if (way == Way::NoSkill || way == Way::AnotherWorldFirst) {
            EXPECT_FALSE(shows);
            EXPECT_EQ(KV::DataBase::GetInt(KV::GuideKey::FirstDeliverSkill, 0), 0);
            // Still due: after a hero's first attack in another world, the next one in
            // world 2's first battle opens it.
            if (way == Way::AnotherWorldFirst) {
                KV::Model::SaveObject().MapID = 2;
                KV::Services::Get<KV::IHeroPages>().InvokeGuideAction("DeliverSkill");
                clock.Step(2);
                guide = KV::WQUIPage::GetPage<KV::UIGuide>();
                EXPECT_TRUE(guide && guide->isActivated && guide->ClickHandleTF->gameObject().activeInHierarchy());
                EXPECT_EQ(KV::DataBase::GetInt(KV::GuideKey::FirstDeliverSkill, 0), 1);
            }
        } else {
            ASSERT_TRUE(shows);
            EXPECT_EQ(KV::DataBase::GetInt(KV::GuideKey::FirstDeliverSkill, 0), 1);
            if (way == Way::Tap) {
                engine::PointerEventData tap;
                // The tap goes through the icon's own pointer relay, so the delivery and the
                // guide's closing both come from the button's real handler.
                KV::UIBaseTrigger::Get(KV::HudWidgets::Under(SkillButton(), "skillIcon"))->OnPointerClick(tap);
                EXPECT_EQ(field.heroSkillDeliveries, 1);
            } else if (way == Way::SkillLost) {
                hero->RemoveSpecialSkill(kHeroSkill);
            } else {
                // Stops one second short of the limit to prove the guide is still open, then goes
                // 1.5 s on, half a second past it.
                clock.Advance(KV::FightControls::DeliverSkillGuideTime - 1.f);
                EXPECT_TRUE(KV::WQUIPage::GetPageStatus<KV::UIGuide>()) << "it waits for the tap its time long";
                clock.Advance(1.5f);
            }
            clock.Step(2);
            EXPECT_FALSE(KV::WQUIPage::GetPageStatus<KV::UIGuide>());
        }
        // After AnotherWorldFirst the guide is still open here, so it is closed before the fixture
        // tears the page down.
        KV::WQUIPage::ClosePage<KV::UIGuide>();
    }
}
// A new way has to be listed here to run, and needs its own branch in the body, where the last
// else takes whatever is left as the timeout.
INSTANTIATE_TEST_SUITE_P(Ways, DeliverSkillGuideTest,
                         testing::Values(GuideWay::Tap, GuideWay::SkillLost, GuideWay::TimeRunsOut, GuideWay::NoSkill,
                                         GuideWay::AnotherWorldFirst));

TEST_F(HudSkillsTest, TheAutomaticHeroSkillWorksInChallengeBattlesOnly) {
    Deploy();
    engine::GameObject* toggle = page->Fight().heroSkillAutoBtn.get();
    ASSERT_NE(toggle, nullptr);
    page->Fight().AutoFreedSkillToggle(toggle);
    EXPECT_EQ(page->Fight().autoFreedSkill, 0) << "outside a challenge battle the toggle changes nothing";
    // The flag is forced on to show that the release checks the battle type itself and does not
    // rely on the toggle having refused.
    page->Fight().autoFreedSkill = 1;
    page->Fight().AutoFreedSkill();
    EXPECT_EQ(field.heroSkillDeliveries, 0);

    KV::doubles::FakeBattleModel challenge{KV::BattleType::ChallengeBattle};
    challenge.manager = &field;
    field.JoinRun(&challenge);
    challenge.controller = controller;
    KV::Model::Battle(&challenge);
    page->Fight().autoFreedSkill = 0;
    page->Fight().AutoFreedSkillToggle(toggle);
    EXPECT_EQ(page->Fight().autoFreedSkill, 1);
    EXPECT_EQ(KV::Model::SaveObject().AutoFreeHeroSkill, 1);
    EXPECT_TRUE(Shown(toggle, "selece/selced"));
    EXPECT_FALSE(Shown(toggle, "selece/unselced"));
    // The hero asks through the pages the start installs, which reach this HUD.
    KV::HudHeroPages().AutoFreedSkill();
    // This test puts no hero on the field; the count rises on the request alone.
    EXPECT_EQ(field.heroSkillDeliveries, 1);
    page->Fight().AutoFreedSkillToggle(toggle);
    EXPECT_EQ(KV::Model::SaveObject().AutoFreeHeroSkill, 0);
    page->Fight().AutoFreedSkill();
    KV::HudHeroPages().AutoFreedSkill();
    EXPECT_EQ(field.heroSkillDeliveries, 1);
    // The model was given the address of a local battle, so the fixture's one goes back in before
    // that local is destroyed.
    KV::Model::Battle(&battle);
}

// The stage skill under its tuning switch: deliverer 4001 in the troop, the free use
// of the run already taken, so the video use is armed.
class StageSkillTest : public HudSkillsTest {
protected:
    void SetUp() override {
        HudSkillsTest::SetUp();
        KV::Define::Setting::StageSkillTurn = true;
        KV::doubles::FixtureTables::Unit(kDeliverer, KV::UnitVO::FunctionDeliver);
        // The field holds a pointer to this troop, so changing it in place is enough.
        troop.Delivers = {kDeliverer};
        KV::Model::SaveObject().StateSkillDeliverCount = 1;
        // The base set-up has already opened the page without the switch and the deliverer, so it
        // is opened again to pick them up. The page pointer is not reassigned: the tests count on
        // the same page object coming back.
        KV::WQUIPage::ClosePage<UIBattleSetter>();
        KV::WQUIPage::ShowPage<UIBattleSetter>();
        Deploy();
        field.fighting = true;
        // A speed other than 1 lets the tests tell a restored time scale from one merely reset.
        engine::Time::setTimeScale(2.f);
    }
    void TearDown() override {
        // The switch is static and would otherwise stay on for later tests.
        KV::Define::Setting::StageSkillTurn = false;
        HudSkillsTest::TearDown();
    }
    engine::Image* StageIcon() const {
        return KV::HudWidgets::ChildComponent<engine::Image>(page->Fight().StageSkillButtonTF.get(), "skillIcon");
    }
    static constexpr std::int32_t kDeliverer = 4001;
};

TEST_F(StageSkillTest, AFailedVideoLeavesTheFightAtItsSpeedAndUsesNothing) {
    // Rewarded videos that always fail.
    auto videos = std::make_unique<RecordingSdk>();
    videos->videosComplete = false;
    // Taken before the move below hands ownership to the registered SDK, so the test can still
    // read the count of videos shown.
    RecordingSdk& failing = *videos;
    KV::SingletonHub::Instance().Register(typeid(KV::SDK), std::make_unique<KV::SDK>(std::move(videos)));
    ASSERT_EQ(page->Fight().StageSkillDeliverID, kDeliverer);
    EXPECT_TRUE(Shown(page->Fight().StageSkillButtonTF.get(), "adArmed"));

    page->Fight().ADStageSkillDeliver(nullptr);
    EXPECT_EQ(failing.shown, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.f) << "the battle's double speed comes back";
    EXPECT_FALSE(field.paused);
    EXPECT_EQ(KV::Model::SaveObject().StateSkillDeliverCount, 1);
    EXPECT_TRUE(field.deliverRequests.empty());
    EXPECT_FALSE(KV::HudWidgets::IsGrey(StageIcon())) << "the video use stays offered";
}

TEST_F(StageSkillTest, AWatchedVideoDeliversTheSkillOnceMore) {
    page->Fight().ADStageSkillDeliver(nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.f);
    // The count goes from 1, the free use, to 2, and that uses up the video as well; a failed
    // video leaves it at 1.
    EXPECT_EQ(KV::Model::SaveObject().StateSkillDeliverCount, 2);
    EXPECT_EQ(field.deliverRequests, std::vector<std::int32_t>{kDeliverer});
    EXPECT_TRUE(KV::HudWidgets::IsGrey(StageIcon()));
    EXPECT_FALSE(Shown(page->Fight().StageSkillButtonTF.get(), "adArmed"));
    // Used up: a second click only tells so.
    page->Fight().ADStageSkillDeliver(nullptr);
    EXPECT_EQ(field.deliverRequests.size(), 1u);
    EXPECT_EQ(KV::Model::SaveObject().StateSkillDeliverCount, 2);
}

} // namespace
