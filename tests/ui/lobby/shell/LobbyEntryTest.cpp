#include <gtest/gtest.h>

#include <string>

#include "data/store/DataBase.h"
#include "data/store/DbConnection.h"
#include "data/store/RecordCentre.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "progression/levels/LevelSystem.h"
#include "progression/lobby/Farming.h"
#include "support/lobby/LobbyPage.h"
#include "tutorial/GuideKey.h"
#include "uikit/page/WQUIPageRegistry.h"

using namespace KV;

namespace {

// Stands in for the unit unlock announcement, which comes with the reward screens.
class UIShowUnLockUnit : public TWQUIPage<UIShowUnLockUnit> {
public:
    UIShowUnLockUnit()
        : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Normal, UIExceptable::False) {
        uiPath = "UIPrefab/UILanguageChange";
    }
};

constexpr const char* kFarm = "Container/ContentPanel/Viewport/Content/World/Cultivate_Container_UILobby";

class LobbyEntryTest : public testing_support::LobbyPageTest {
protected:
    void FirstPlay() {
        DataBase::SetInt(GuideKey::FirstEnterGame, 1);
        DataBase::SetInt(GuideKey::FirstLevel, 0);
    }
    // The units that unlock on reaching world 2, as the level system lists them after
    // the first world.
    void UnitsUnlockedInThisWorld() {
        Singleton<LevelSystem>::Dock().GetCurWorldUnlockUnits(2);
        ASSERT_FALSE(Singleton<LevelSystem>::Dock().CurWorldUnlockUnits().empty());
        WQUIPageRegistry::Register<UIShowUnLockUnit>();
    }
    // A farm whose harvest point lies `seconds` back.
    void FarmStartedAgo(std::int64_t seconds) {
        Farming& farm = Singleton<Farming>::Dock();
        farm.FarmHarvestTimePoint = Now() - seconds;
        farm.HarvestBarn.clear();
    }
};

TEST_F(LobbyEntryTest, TheFarmButtonFollowsTheTimeSinceTheHarvest) {
    struct Case {
        std::int64_t seconds;
        bool dot;
        const char* state;
    };
    for (const Case c : {Case{0, false, "run"}, Case{3599, false, "run"}, Case{3600, true, "run"},
                         Case{21599, true, "run"}, Case{21600, true, "alarm"}}) {
        SCOPED_TRACE(c.seconds);
        FarmStartedAgo(c.seconds);
        UILobby& page = lobby ? *lobby : Open();
        page.RefreshFarmingRedDot();
        EXPECT_EQ(Shown(std::string(kFarm) + "/Redot"), c.dot);
        EXPECT_EQ(page.farmingState, c.state);
        EXPECT_NEAR(page.FarmingBG->color().a, std::min(1.f, static_cast<float>(c.seconds) / 21600.f), 1e-4f);
    }
}

TEST_F(LobbyEntryTest, TheFarmCheckRedrawsEverySecondWhileShownAndStopsOnHide) {
    FarmStartedAgo(3598);
    UILobby& page = Open();
    EXPECT_FALSE(Shown(std::string(kFarm) + "/Redot"));
    Advance(2);
    Frames(70, 1.f / 60.f);
    EXPECT_TRUE(Shown(std::string(kFarm) + "/Redot"));
    // Hidden, the check stops; a harvest then does not reach the page.
    WQUIPage::ClosePage(&page);
    Singleton<Farming>::Dock().FarmHarvestTimePoint = Now();
    Frames(70, 1.f / 60.f);
    EXPECT_TRUE(page.FarmingRedDot->activeSelf());
}

TEST_F(LobbyEntryTest, TheLevelGuideWithoutACardHoldsInputForHalfASecondOnly) {
    FirstPlay();
    Normal().MaxMap = 1;
    UILobby& page = Open();
    // The level-up lists show no card: the level-up tab and the upgrade button only.
    EXPECT_EQ(page.guidePoints.size(), 2u);
    EXPECT_FALSE(page.TakesPointerInput());
    Frames(20, 1.f / 60.f);
    EXPECT_FALSE(page.TakesPointerInput());
    Frames(20, 1.f / 60.f);
    EXPECT_TRUE(page.TakesPointerInput());
}

TEST_F(LobbyEntryTest, AfterTheUnlockAnnouncementTheLobbyTakesInputAgain) {
    // On the first two worlds the guide gives input back after its delay; beyond them
    // the guide does not run and the announcement's close gives it back at once.
    for (const int maxMap : {2, 3}) {
        SCOPED_TRACE(maxMap);
        FirstPlay();
        Normal().MaxMap = maxMap;
        UnitsUnlockedInThisWorld();
        UILobby& page = lobby ? *lobby : Open();
        if (!page.isActivated) WQUIPage::ShowPage<UILobby>();
        Frames(2);
        ASSERT_TRUE(WQUIPage::GetPageStatus<UIShowUnLockUnit>());
        EXPECT_TRUE(page.isShowUnLock);
        EXPECT_TRUE(Singleton<LevelSystem>::Dock().CurWorldUnlockUnits().empty());
        EXPECT_FALSE(page.TakesPointerInput());
        WQUIPage::ClosePage<UIShowUnLockUnit>();
        Frames(40, 1.f / 60.f);
        EXPECT_TRUE(page.TakesPointerInput());
        WQUIPage::ClosePage(&page);
    }
}

TEST_F(LobbyEntryTest, AFlownGainIsCreditedAndWrittenBeforeItsFlightEnds) {
    RecordCentre::GetRecord(RecordType::Coin, 1000);
    UILobby& page = Open();
    page.FlyEffect(RecordType::Coin, 500, &At("Container").gameObject());
    // A price check and the record itself see the gain at once, and a process that
    // stops now keeps it.
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), 1500);
    EXPECT_EQ(Singleton<RecordCentre>::Dock().Records[RecordType::Coin][0], 1500);
    Flush();
    std::string error;
    auto db = DbConnection::Open(DbFile().string(), error);
    ASSERT_TRUE(db) << error;
    const std::string key = std::to_string(RecordCentre::Key(RecordType::Coin, 0));
    EXPECT_EQ(db->Query("select Count from Record where recordType = " + key)[0][0].integer, 1500);
}

TEST_F(LobbyEntryTest, FlightsShowAsManyParticlesAsTheRootOfTheirAmount) {
    for (const auto& [value, count] : {std::pair{1, 1}, {9, 3}, {10, 4}, {20, 5}}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(UILobby::FlyParticleCount(RecordType::Key, value), count);
        EXPECT_EQ(UILobby::FlyParticleCount(RecordType::None, value), count);
    }
    // A coin amount above every step of its mall table flies 100.
    EXPECT_EQ(UILobby::FlyParticleCount(RecordType::Coin, 1'000'000'000), 100);
    // Keys fly to the shop tab's icon.
    UILobby& page = Open();
    EXPECT_EQ(page.FlyTarget(RecordType::Key), &At("Container/MenuPanel/Menu/Shop/Icon"));
}

} // namespace
