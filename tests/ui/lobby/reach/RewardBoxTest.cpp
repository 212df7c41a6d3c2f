#include <gtest/gtest.h>

#include <vector>

#include "core/hub/qo_Timer.h"
#include "ui/lobby/reach/RewardBox.h"
#include "ui/lobby/world/WorldPageTest.h"

namespace {

using testing_support::WorldPageTest;

constexpr const char* Button = "World/Map_Container_UILobby/Name/Reward";
constexpr const char* Marker = "World/Map_Container_UILobby/Name/Reward/HaveReword";

// The lobby's reward box over the packaged stage-reach rewards: 1 (world 1, stage 2),
// 2 (1, 5), 3 (1, 9), 4 (2, 3), 5 (2, 11).
class RewardBoxTest : public WorldPageTest {
protected:
    void SetUp() override {
        WorldPageTest::SetUp();
        // The stage tables read the current save, as the game links them at start.
        KV::Model::LinkCurrentSave();
    }
    static void Progress(std::int32_t lastClaimed, std::int32_t maxMap, std::int32_t maxMission) {
        KV::SaveObject& save = Normal();
        save.LastStageRewardID = lastClaimed;
        save.MaxMap = maxMap;
        save.MaxMission = maxMission;
        save.MapID = maxMap;
    }
    engine::Vector3 ButtonAt() const { return Part(Button)->localPosition(); }
};

TEST_F(RewardBoxTest, TheMarkerShowsExactlyWhileTheNextRewardIsReachedAndUnclaimed) {
    struct Case {
        std::int32_t lastClaimed, maxMap, maxMission;
        bool shown;
    };
    const std::vector<Case> cases = {
        {0, 1, 1, false}, {0, 1, 2, true},   // reward 1 needs stage 2 of world 1
        {2, 1, 8, false}, {2, 1, 9, true},   // reward 3 needs stage 9
        {2, 2, 0, true},                     // a reward of a world before the furthest one is reached
        {3, 2, 2, false}, {3, 2, 3, true},   // reward 4 in the furthest world
        {5, 2, 99, false},                   // every reward claimed
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "claimed " << c.lastClaimed << ", world " << c.maxMap << " stage "
                                        << c.maxMission);
        KV::WQUIPage::ClosePage(page);
        Progress(c.lastClaimed, c.maxMap, c.maxMission);
        Open();
        EXPECT_EQ(Shown(Marker), c.shown);
        EXPECT_EQ(static_cast<bool>(page->RewardBoxShake), c.shown);
        EXPECT_EQ(page->boxShakeHandle.Active(), c.shown);
    }
}

TEST_F(RewardBoxTest, TheButtonShakesEveryTwoSecondsUntilTheMarkerIsSwitchedOff) {
    Progress(0, 1, 0);
    Open();
    ASSERT_FALSE(page->RewardBoxShake);
    const engine::Vector3 rest = ButtonAt();
    page->RewardBoxShake = true;
    const KV::qo_Timer::Handle first = page->boxShakeHandle;
    page->RewardBoxShake = true;
    EXPECT_FALSE(first.Active()) << "a second true replaces the repeat";
    EXPECT_TRUE(page->boxShakeHandle.Active());
    EXPECT_TRUE(Shown(Marker));
    // The lobby's close does not stop the shake.
    KV::WQUIPage::ClosePage(page);
    Seconds(1.8f, 0.1f);
    EXPECT_EQ(ButtonAt(), rest);
    Seconds(0.3f, 0.1f);
    EXPECT_NE(ButtonAt(), rest) << "shaking";
    Seconds(1.f, 0.1f);
    EXPECT_EQ(ButtonAt(), rest) << "one second of shake, then back in place";
    Seconds(1.f, 0.1f);
    EXPECT_NE(ButtonAt(), rest) << "the next shake";
    page->RewardBoxShake = false;
    EXPECT_FALSE(page->boxShakeHandle.Active());
    EXPECT_FALSE(Shown(Marker));
    Seconds(5.f, 0.1f);
    EXPECT_EQ(ButtonAt(), rest);
}

} // namespace
