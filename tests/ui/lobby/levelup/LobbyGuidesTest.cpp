#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LevelUpPageTest.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/GuideKey.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/UIGuide.h"
#include "uikit/page/E_UITrigger.h"

using namespace KV;

namespace {

// The lobby's guides of a first play as a player meets them: the level-up guide when
// the lobby shows, then the challenge guide when the unit's panel has closed, each
// followed by tapping, through the input service, where its hand points. World 2 is
// reached (mission 0) and troop 1010 holds the cards for level 2 (its first step costs
// one card and no coin).
class LobbyGuidesTest : public testing_support::LevelUpPageTest {
protected:
    void SetUp() override {
        LevelUpPageTest::SetUp();
        engine::Input::SetBackend(feed);
        RegisterTutorialComponents();
        RegisterTutorialPages();
        Singleton<GuideSystem>::Dock().Active();
        DataBase::SetInt(GuideKey::FirstEnterGame, 1);
        Normal().MaxMap = 2;
        Normal().MaxMission = 0;
        SetUnit(1010, 1, 2);
        SetRecord(RecordType::Coin, 100);
    }
    void TearDown() override {
        WQUIPage::ClosePage<UIGuide>();
        engine::Input::SetBackend(nullptr);
        LevelUpPageTest::TearDown();
    }

    // Waits (up to ten seconds) until the overlay's hand shows with no blocking layer
    // over it, and answers the screen point its tip touches.
    bool HandPoint(engine::Vector2& point) {
        for (int i = 0; i < 200; ++i) {
            UIGuide* guide = WQUIPage::GetPage<UIGuide>();
            engine::Transform* hand = guide && guide->isActivated ? guide->ClickHandleTF.get() : nullptr;
            engine::Transform* mark = guide ? guide->mark.get() : nullptr;
            if (hand && hand->gameObject().activeInHierarchy() && !(mark && mark->gameObject().activeInHierarchy())) {
                auto* rect = dynamic_cast<engine::RectTransform*>(hand);
                const auto c = rect->GetScreenCorners();
                point = c[0] + (c[3] - c[0]) * rect->pivot().x + (c[1] - c[0]) * rect->pivot().y;
                return true;
            }
            Seconds(0.05f, 0.05f);
        }
        return false;
    }
    // A finger on the screen point: the topmost control there, and the tap itself.
    std::string TapAt(engine::Vector2 point) {
        const auto hits = engine::EventSystem::Instance().RaycastAll(point);
        feed->Tap(engine::Time::unscaledTime(), point, 0.05f);
        Seconds(0.2f, 0.05f);
        return hits.empty() ? std::string("nothing") : hits.front().name();
    }
    // Follows the hand once: the control it pointed at.
    std::string FollowHand() {
        engine::Vector2 point;
        if (!HandPoint(point)) return "no hand";
        return TapAt(point);
    }
    // The control's centre, tapped as a player taps a control no guide points at.
    std::string TapControl(E_UITrigger name) {
        auto* rect = dynamic_cast<engine::RectTransform*>(&lobby->Trigger(name)->transform());
        const auto c = rect->GetScreenCorners();
        return TapAt((c[0] + c[2]) * 0.5f);
    }

    std::shared_ptr<engine::ScriptedInput> feed = std::make_shared<engine::ScriptedInput>();
};

TEST_F(LobbyGuidesTest, APlayerFinishesBothLobbyGuidesByTappingWhereTheHandPoints) {
    Open();
    Seconds(0.6f);
    ASSERT_EQ(GuideSystem::Running(), GuideCode::LevelUpGuide);
    // The start is under the guide's mask: a tap there does nothing.
    EXPECT_EQ(TapControl(E_UITrigger::Start_Container_UILobby), "RectGuidance_Panel");
    EXPECT_EQ(GuideSystem::Running(), GuideCode::LevelUpGuide);

    EXPECT_EQ(FollowHand(), "LevelUp");
    EXPECT_EQ(FollowHand(), "Brief");
    EXPECT_EQ(FollowHand(), "Upgrade_Container_UILobby");
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    EXPECT_EQ(DataBase::GetInt(GuideKey::FirstLevel, 0), 2);
    EXPECT_EQ(Entry(1010).Level, 2);
    EXPECT_EQ(Entry(1010).Card, 1);

    // The panel's close comes back after the upgrade's animation; closing it brings
    // the challenge guide, which leads to the start.
    Seconds(1.5f);
    EXPECT_EQ(TapControl(E_UITrigger::CloseLevelUp_Container_UILobby), "CloseLevelUp_Container_UILobby");
    Seconds(0.6f);
    ASSERT_EQ(GuideSystem::Running(), GuideCode::ChallengeGuide);
    EXPECT_EQ(FollowHand(), "World");
    EXPECT_EQ(FollowHand(), "Start_Container_UILobby");
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    EXPECT_EQ(DataBase::GetInt(GuideKey::FirstChallenge, 0), 1);
    EXPECT_FALSE(WQUIPage::GetPageStatus<UIGuide>());
}

} // namespace
