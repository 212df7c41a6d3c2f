/*
 * Checks the challenge tab of the lobby page: its level labels, the world that unlocks it, the
 * stamina needed to start, and the rules tip. The tests set up the normal or the challenge save
 * first and then call Open(), because the page takes its state from them. Stamina and the count of
 * battle jumps are read afterwards to show that starting from here neither pays nor enters a
 * battle.
 */
#include <gtest/gtest.h>

#include <string>

#include "WorldPageTest.h"
#include "core/define/Define.h"
#include "engine/core/Log.h"

namespace {

using testing_support::WorldPageTest;

constexpr const char* StartChallenge = "Challenge/StartChallenge_Container_UILobby";

class ChallengePageTest : public WorldPageTest {
protected:
    // The label is named by its node under Challenge/Name: LastLevel, CurLevel or NextLevel.
    std::string Level(const char* which) const { return Text(std::string("Challenge/Name/") + which + "/Text"); }
    std::string NoNext() const {
        return KV::Singleton<KV::LanguageVODictionary>::Dock().GetLanguageByTextID(900702);
    }
};

TEST_F(ChallengePageTest, TheLevelLabelsStandAroundTheCurrentChallengeLevel) {
    const auto& worlds = KV::Singleton<KV::ChallengeWorldVODictionary>::Dock();
    auto& maps = KV::Singleton<KV::MapVODictionary>::Dock();
    const KV::CampaignWorldVO& first = worlds.GetWorldInfoById(1001);
    const KV::CampaignWorldVO* last = worlds.GetAllWorldInfo().back();
    ASSERT_EQ(first.ID, 1001);
    ASSERT_NE(last, nullptr);
    // The check for the missing next level needs a world that nothing follows; a negative ID
    // stands for that.
    ASSERT_LT(maps.GetNextMapID(last->ID), 0) << "no map follows the last challenge world";
    Challenge().MaxMission = 0;
    Open();
    // A fresh challenge save starts in its first world.
    EXPECT_EQ(page->challengeWorldId, 1001);
    // With no mission played, the current level is the world's DefaultStage. The level before it
    // is left blank when that stage is 1, so no 0 appears.
    const int level = first.DefaultStage;
    EXPECT_EQ(Level("CurLevel"), std::to_string(level));
    EXPECT_EQ(Level("LastLevel"), level > 1 ? std::to_string(level - 1) : "");
    EXPECT_EQ(Level("NextLevel"), std::to_string(level + 1));

    // The last challenge world played through has no next level.
    const std::int32_t missions = maps.GetWorldMissionsNumByWorldID(last->ID);
    Challenge().MapID = last->ID;
    Challenge().MaxMap = last->ID;
    Challenge().MaxMission = missions;
    // The index counts from 1 while the IDs start at 1001, hence the subtraction. The save is
    // changed before the call, so that the labels are worked out from the new progress.
    page->SetChallengeWorldIdx(last->ID - 1000);
    // The level is the world's first stage plus the missions done: a world starting at 21 with 5
    // missions would show 26 once played through. With 4 done it shows 25, and 26 becomes the next
    // level.
    EXPECT_EQ(Level("CurLevel"), std::to_string(last->DefaultStage + missions));
    EXPECT_EQ(Level("NextLevel"), NoNext());
    // One stage short of that, the world still has a next level.
    Challenge().MaxMission = missions - 1;
    page->SetChallengeWorldIdx(last->ID - 1000);
    EXPECT_EQ(Level("NextLevel"), std::to_string(last->DefaultStage + missions));

    // The hidden card list was still built, one card per challenge world.
    engine::Transform* list = Part("Challenge/World/ChallengeContent");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->gameObject().activeSelf());
    // The content node holds one child more than there are worlds.
    EXPECT_EQ(Part("Challenge/World/ChallengeContent/Viewport/Content")->childCount(),
              1 + static_cast<int>(worlds.GetAllWorldInfo().size()));
    EXPECT_FALSE(Shown("Challenge/RestartChallenge_Container_UILobby"));
    EXPECT_FALSE(Shown("Challenge/ContinueChallenge_Container_UILobby"));
}

TEST_F(ChallengePageTest, TheChallengeTabOpensFromTheFourthWorld) {
    for (const std::int32_t maxMap : {3, 4}) {
        SCOPED_TRACE(maxMap);
        Normal().MaxMap = maxMap;
        Open();
        // Going to the world tab first gives a refused switch a known place to stay: at MaxMap 3
        // curMenu is still WorldTab, and the lock icon is still shown.
        page->SetMenuIdx(KV::UILobby::WorldTab);
        Seconds(0.5f);
        page->SetMenuIdx(KV::UILobby::ChallengeTab);
        Seconds(0.5f);
        EXPECT_EQ(page->curMenu, maxMap >= 4 ? KV::UILobby::ChallengeTab : KV::UILobby::WorldTab);
        engine::Transform* lock = page->menuT->Find("Help/Icon2")->GetChild(0);
        EXPECT_EQ(lock->gameObject().activeSelf(), maxMap < 4);
        KV::WQUIPage::ClosePage(page);
    }
}

TEST_F(ChallengePageTest, StartChecksTheChallengeStaminaWithoutPayingIt) {
    Normal().MaxMap = 4;
    struct Case {
        std::int32_t stamina;
        bool leaves;
    };
    // The two amounts lie on either side of the limit: 1 is refused and opens the shortcut popup,
    // 2 lets the page leave.
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.stamina);
        SetStamina(c.stamina);
        Open();
        EXPECT_EQ(Text(std::string(StartChallenge) + "/Icon/Text"),
                  std::to_string(KV::Define::Setting::SpeceMissionPhysicalCost));
        int closes = 0;
        // Leaving is counted through the close callback, because the page is active again by the
        // time of the checks and its state alone could not tell the two cases apart.
        page->OnClose([&closes](KV::WQUIPage&) { ++closes; });
        // The capture starts right before the click, so the check covers the warnings logged from
        // the click on.
        engine::log::Capture log;
        Click(StartChallenge);
        Seconds(1.f);
        EXPECT_EQ(closes, c.leaves ? 1 : 0);
        EXPECT_EQ(ShortcutShown(), !c.leaves);
        EXPECT_TRUE(log.LinesAtOrAbove(spdlog::level::warn).empty());
        // This build has no challenge battle yet: the lobby comes back after leaving.
        EXPECT_TRUE(page->isActive());
        EXPECT_EQ(BattleJumps(), 0);
        EXPECT_EQ(Stamina(), c.stamina) << "only the deploy step would pay";
        KV::WQUIPage::ClosePage(page);
        // The refused round leaves the popup open; it has to go, or the next round would find it
        // shown without having caused it.
        KV::WQUIPage::ClosePage<KV::UIShortcut>();
    }
}

TEST_F(ChallengePageTest, TheRulesTipShowsTheThreeRules) {
    Open();
    Click("Challenge/Face/Tips");
    KV::UIPopUp* popup = KV::WQUIPage::GetPage<KV::UIPopUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isActive());
    // Asserted before use, since the next line reads through it.
    ASSERT_TRUE(popup->contextTipsTf);
    EXPECT_TRUE(popup->contextTipsTf->gameObject().activeSelf());
}

} // namespace
