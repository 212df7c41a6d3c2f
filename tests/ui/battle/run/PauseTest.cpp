#include <string>

#include "data/store/DataBase.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/GuideKey.h"
#include "ui/battle/run/RunPagesTest.h"
#include "ui/battle/run/UIPause.h"

using namespace KV;

namespace run_pages_test {
namespace {

class PauseTest : public RunPagesTest {
protected:
    void SetUp() override {
        RunPagesTest::SetUp();
        StartBattle();
        WQUIPage::ClosePage<UINodeTree>();
        Battle().SetGameTime(60);
        EnterFight();
    }
    void TearDown() override {
        engine::Time::setTimeScale(1.f);
        RunPagesTest::TearDown();
    }
    // The HUD's pause button: the fight pauses, then the page shows.
    UIPause& Pause() {
        Manager().PauseFight();
        return *WQUIPage::ShowPage<UIPause>();
    }
    std::int32_t Remain() { return Manager().RemainTime(); }
    static engine::RectTransform& Rect(UIBaseTrigger* trigger) {
        return dynamic_cast<engine::RectTransform&>(trigger->transform());
    }
};

TEST_F(PauseTest, EveryWayBackToTheFightKeepsTheClockAndTheSpeedFromBeforeThePause) {
    const std::vector<std::vector<E_UITrigger>> ways = {
        {E_UITrigger::BG_UIPause_},
        {E_UITrigger::Play_Buttons_UIPause},
        {E_UITrigger::Home_Buttons_UIPause, E_UITrigger::cancel_Confirm_UIPause},
    };
    Manager().SetGameTimeSpeed(2.f);
    for (const auto& clicks : ways) {
        SCOPED_TRACE(std::string(E_UITriggerName(clicks.back())));
        UIPause& page = Pause();
        const std::int32_t before = Remain();
        clock.Advance(5.f);
        EXPECT_EQ(Remain(), before);
        for (E_UITrigger name : clicks) Click(page.Trigger(name));
        EXPECT_FALSE(Shown<UIPause>());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.f);
        // Two frame seconds at double speed are four seconds of the fight.
        clock.Advance(2.f);
        EXPECT_NEAR(Remain(), before - 4, 1);
    }
    EXPECT_EQ(lobbyJumps, 0);
}

TEST_F(PauseTest, HomeAsksForConfirmationThenLeavesForTheLobbyAtNormalSpeed) {
    DataBase::SetInt(GuideKey::FirstEnterGame, 1);
    Manager().SetGameTimeSpeed(2.f);
    UIPause& page = Pause();
    EXPECT_TRUE(page.btns->activeSelf());
    EXPECT_FALSE(page.Confirm->activeSelf());
    Click(page.Trigger(E_UITrigger::Home_Buttons_UIPause));
    EXPECT_TRUE(page.Confirm->activeSelf());
    EXPECT_FALSE(page.btns->activeSelf());
    EXPECT_EQ(lobbyJumps, 0);
    Click(page.Trigger(E_UITrigger::enter_Confirm_UIPause));
    EXPECT_FALSE(Shown<UIPause>());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(lobbyJumps, 1);
}

TEST_F(PauseTest, HomeShowsOnlyOnceTheFirstEntryIsCounted) {
    UIPause& page = Pause();
    UIBaseTrigger* home = page.Trigger(E_UITrigger::Home_Buttons_UIPause);
    UIBaseTrigger* play = page.Trigger(E_UITrigger::Play_Buttons_UIPause);
    EXPECT_FALSE(home->gameObject().activeSelf());
    EXPECT_EQ(Rect(play).anchoredPosition(), engine::Vector2(0.f));
    WQUIPage::ClosePage(&page);

    DataBase::SetInt(GuideKey::FirstEnterGame, 1);
    Pause();
    EXPECT_TRUE(home->gameObject().activeSelf());
    EXPECT_EQ(Rect(home).anchoredPosition(), engine::Vector2(-(Rect(home).rect().width / 2.f + 40.f), 0.f));
    EXPECT_EQ(Rect(play).anchoredPosition(), engine::Vector2(Rect(play).rect().width / 2.f + 40.f, 0.f));
}

} // namespace
} // namespace run_pages_test
