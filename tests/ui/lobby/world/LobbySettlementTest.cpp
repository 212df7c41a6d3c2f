/*
 * Checks what happens when Start is pressed on world 2 while an unfinished run of world 1 is still
 * stored. SetUp stores that run, StartInWorldTwo drags the strip to the second card and presses
 * Start, and each test sets the battle coins beforehand, since they decide whether the settlement
 * page stays open. Both tests end with the lobby active, the save moved to world 2 and no finished
 * gates left.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/store/DataBase.h"
#include "support/ui/SingleClick.h"
#include "tutorial/GuideKey.h"
#include "ui/battle/settlement/UISettlement.h"
#include "ui/lobby/world/WorldPageTest.h"

namespace {

using testing_support::WorldPageTest;

constexpr const char* Start = "World/Map_Container_UILobby/Start_Container_UILobby";
constexpr const char* Strip = "World/World/SelectWorld_World_UILobby/Viewport/Content";
constexpr std::int32_t NormalTag = 1;

// The lobby's start button in another world than the stored run's, over the packaged
// tables (world 1: 10 coins and 5 silver a gate; its stage chest costs 20 silver).
class LobbySettlementTest : public WorldPageTest {
protected:
    void SetUp() override {
        WorldPageTest::SetUp();
        KV::Model::AppVersionID() = "1.2";
        SetStamina(20);
        KV::DataBase::SetInt(KV::GuideKey::FirstEnterGame, 1);
        KV::SaveObject& save = Normal();
        save.MaxMap = 2;
        save.MapID = 1;
        save.NeedStrength = 0;
        // Two finished gates at 5 silver each give the 10 silver expected below, which is less
        // than the 20 a stage chest costs.
        save.MapFinishNodeCount = 2;
        save.AppVersion = KV::Model::AppVersionID();
        save.Save();
        // Both purses start at zero, so the totals read later are exactly what the settlement
        // paid.
        KV::RecordCentre::SetRecord(KV::RecordType::Coin, 0, 0);
        KV::RecordCentre::SetRecord(KV::RecordType::Silver, 0, 0);
    }
    // Onto world 2's card, then Start.
    void StartInWorldTwo() {
        Open();
        page->OnWorldBeginDrag();
        // The centre position of the second card; the drag then ends with a zero vector, so
        // position alone picks the card.
        dynamic_cast<engine::RectTransform*>(Part(Strip))->SetAnchoredPosition({static_cast<float>(page->worldPosition[1]), 0.f});
        page->OnWorldDrag();
        page->OnWorldValueChanged();
        page->OnWorldEndDrag({0.f, 0.f});
        Seconds(1.f);
        ASSERT_EQ(page->normalWorldId, 2);
        Click(Start);
        Seconds(1.f);
    }
    static bool SettlementShown() { return KV::WQUIPage::GetPageStatus<KV::UISettlement>(); }
};

TEST_F(LobbySettlementTest, TheAbandonedRunIsPaidAndTheLobbyComesBackOnTheChosenWorld) {
    KV::RecordCentre::SetRecord(KV::RecordType::BattleCoin, 40, NormalTag);
    StartInWorldTwo();
    ASSERT_TRUE(SettlementShown());
    KV::UISettlement& settlement = *KV::WQUIPage::GetPage<KV::UISettlement>();
    EXPECT_EQ(settlement.settlementType, KV::BattleType::NormalBattle);
    // The page settles the stored run's world, not the one just chosen.
    EXPECT_EQ(settlement.worldId, 1);
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::Coin, 0), 40);
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::Silver, 0), 10);
    EXPECT_EQ(BattleJumps(), 0);
    auto* bg = settlement.Trigger(KV::E_UITrigger::bg_UISettlement_);
    ASSERT_TRUE(bg && bg->enabled());
    clock->AdvanceSeconds(1.0);
    testing_support::SingleClick(*bg);
    EXPECT_FALSE(SettlementShown());
    EXPECT_TRUE(page->isActive());
    // The save moves on once the settlement is closed, in memory and in the table.
    EXPECT_EQ(Normal().MapID, 2);
    EXPECT_EQ(Stored().MapID, 2);
    EXPECT_EQ(Normal().MapFinishNodeCount, 0);
    EXPECT_TRUE(Shown(Start));
    EXPECT_EQ(BattleJumps(), 0);
}

TEST_F(LobbySettlementTest, WithoutCoinsTheSettlementClosesAtOnceAndTheLobbyStillMovesOn) {
    KV::RecordCentre::SetRecord(KV::RecordType::BattleCoin, 0, NormalTag);
    StartInWorldTwo();
    EXPECT_FALSE(SettlementShown());
    EXPECT_TRUE(page->isActive());
    EXPECT_EQ(Normal().MapID, 2);
    EXPECT_EQ(Normal().MapFinishNodeCount, 0);
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::Silver, 0), 0);
    EXPECT_TRUE(Shown(Start));
}

} // namespace
