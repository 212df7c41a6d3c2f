/*
 * Drives the lobby's wealth bar through a running screen and checks its cells, their layout, the
 * stamina clock and the slide of the panel. The fixture registers the pages and installs a real
 * WealthBar; the tests then write to RecordCentre or the save, let frames or seconds pass, and
 * read the texts, fills and positions the bar ended up with. Amounts reach the view over time, so
 * a check made right after a write sees the old or a middle value. The stamina clock lives in the
 * save as PhysicalTime, while the countdown belongs to the shown page, and the tests look at both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/lobby/LobbyScreenTest.h"
#include "support/ui/SingleClick.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/top/TopPagesRegistration.h"
#include "ui/lobby/top/UIShortcut.h"
#include "ui/lobby/top/UITop.h"
#include "ui/lobby/top/WealthBar.h"
#include "contracts/Services.h"

using namespace KV;
using engine::TextAnchor;

namespace {

// The stamina at which the clock stops, and the seconds it takes to earn one point: 720 seconds
// are 12 minutes, so a fresh countdown soon reads 11:59.
constexpr std::int32_t kFull = 20;
constexpr std::int32_t kInterval = 720;

class WealthBarTest : public testing_support::LobbyScreenTest {
protected:
    void SetUp() override {
        LobbyScreenTest::SetUp();
        RegisterTopPages();
        // The pages and the service have to be in place before a test calls Lobby(), which shows
        // UITop by its type.
        Services::Install<IWealthBar>(std::make_unique<WealthBar>());
    }
    // Writes the record and then runs half a second, so that a shown cell has finished counting
    // before the next line reads it. The wait also moves the game's time on, which matters to
    // tests that stamp the clock.
    void Set(RecordType type, std::int32_t value, std::int32_t tag = 0) {
        RecordCentre::SetRecord(type, value, tag);
        Seconds(0.5f);
    }
    // MaxMap is written before the page is shown, because the cells' add buttons depend on it.
    // Calling this again while the bar is up shows the bar anew with the new value.
    UITop& Lobby(std::int32_t maxMap = 1) {
        Model::SaveObject().MaxMap = maxMap;
        UITop* bar = WQUIPage::ShowPage<UITop>();
        EXPECT_NE(bar, nullptr);
        bar->OnShow({RecordType::Physical, RecordType::Coin, RecordType::Diamond}, true, TextAnchor::MiddleCenter);
        return *bar;
    }
    static engine::GameObject* Part(UITop& bar, RecordType type, const char* path, std::int32_t tag = 0) {
        engine::GameObject* cell = bar.Cell(type, tag);
        engine::Transform* t = cell ? cell->transform().Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    static std::string Text(UITop& bar, RecordType type, const char* path = "Content", std::int32_t tag = 0) {
        engine::GameObject* go = Part(bar, type, path, tag);
        return go ? go->GetComponent<engine::Text>()->text() : "<none>";
    }
    static float Fill(UITop& bar, RecordType type, std::int32_t tag = 0) {
        return Part(bar, type, "BG/Progress", tag)->GetComponent<engine::Image>()->fillAmount();
    }
    static bool Shown(UITop& bar, RecordType type, const char* path) { return Part(bar, type, path)->activeSelf(); }
    void Click(UITop& bar, RecordType type) {
        testing_support::SingleClick(*UIBaseTrigger::Get(bar.Cell(type)));
    }
    // Zero means that no clock is running; otherwise it is the moment from which the current
    // interval is counted.
    static std::int64_t ClockStart() { return Model::SaveObject().PhysicalTime; }
    static std::string Countdown(UITop& bar) { return bar.PhyCountText->text(); }
    static bool CountdownShown(UITop& bar) { return bar.PhyCountText->gameObject().activeSelf(); }
};

TEST_F(WealthBarTest, CellsFollowTheirRecordsAndShowShortAmounts) {
    Set(RecordType::Coin, 1000);
    Set(RecordType::Diamond, 12345);
    UITop& bar = Lobby();
    EXPECT_EQ(Text(bar, RecordType::Coin), "1000");
    EXPECT_EQ(Text(bar, RecordType::Diamond), "12.3K");
    EXPECT_EQ(Text(bar, RecordType::Physical), "20/20");
    EXPECT_FLOAT_EQ(Fill(bar, RecordType::Physical), 1.f);
    EXPECT_EQ(bar.Cell(RecordType::Coin)->name(), "Coin");

    // A gain counts up over the view's growth and ends on the new amount.
    RecordCentre::GetRecord(RecordType::Coin, 500);
    // At 0.1 seconds the text is still on its way from 1000 to 1500; at 0.5 seconds in all it has
    // arrived.
    Seconds(0.1f);
    EXPECT_NE(Text(bar, RecordType::Coin), "1500");
    Seconds(0.4f);
    EXPECT_EQ(Text(bar, RecordType::Coin), "1500");
    ASSERT_TRUE(RecordCentre::ConsumeRecord(RecordType::Physical, 5));
    Seconds(0.5f);
    EXPECT_EQ(Text(bar, RecordType::Physical), "15/20");
    // 15 of 20 points fill three quarters of the progress image.
    EXPECT_FLOAT_EQ(Fill(bar, RecordType::Physical), 0.75f);

    // The listed cells only, in the listed order.
    bar.OnShow({RecordType::Diamond, RecordType::Coin}, false, TextAnchor::MiddleLeft);
    EXPECT_FALSE(bar.Cell(RecordType::Physical)->activeSelf());
    // The grid places its children by sibling order, so a lower index means the diamond stands
    // before the coin, as in the list.
    EXPECT_LT(bar.Cell(RecordType::Diamond)->transform().GetSiblingIndex(),
              bar.Cell(RecordType::Coin)->transform().GetSiblingIndex());
    EXPECT_FALSE(bar.TopWealthBG->enabled());
}

// The expected widths share out a row of 750. Centred cells divide it by the number of types: 750
// / 4 = 187.5 and 750 / 3 = 250. Cells aligned to a side stay at a quarter, 187.5, with three
// types as with one, unless a count is passed: two types with count 3 get 750 / 3 = 250.
TEST_F(WealthBarTest, CellWidthFollowsTheAlignmentAndTheCount) {
    struct Case {
        std::size_t types;
        TextAnchor anchor;
        std::int32_t count;  // 0: the form without a count
        float width;
    };
    const std::vector<RecordType> all = {RecordType::Physical, RecordType::Coin, RecordType::Diamond,
                                         RecordType::Key};
    UITop& bar = Lobby();
    for (const Case& c : {Case{4, TextAnchor::MiddleCenter, 0, 187.5f}, Case{3, TextAnchor::MiddleCenter, 0, 250.f},
                          Case{3, TextAnchor::MiddleLeft, 0, 187.5f}, Case{1, TextAnchor::MiddleRight, 0, 187.5f},
                          Case{2, TextAnchor::MiddleLeft, 3, 250.f}, Case{2, TextAnchor::MiddleRight, 3, 250.f}}) {
        const std::vector<RecordType> types(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(c.types));
        // Zero is a marker of this table that picks the overload without a count; it is not passed
        // to the bar.
        if (c.count == 0) bar.OnShow(types, true, c.anchor);
        else bar.OnShow(types, c.count, true, c.anchor);
        auto* grid = bar.TopWealthPanel->GetComponent<engine::GridLayoutGroup>();
        EXPECT_FLOAT_EQ(grid->cellSize.x, c.width) << c.types << " types, count " << c.count;
        EXPECT_FLOAT_EQ(grid->cellSize.y, 80.f);
        EXPECT_EQ(grid->childAlignment, c.anchor);
    }
}

TEST_F(WealthBarTest, CoinAndDiamondOpenTheShortcutOnlyOnceTheMallIsOpen) {
    UITop& bar = Lobby(1);
    EXPECT_TRUE(Shown(bar, RecordType::Physical, "Add"));
    EXPECT_FALSE(Shown(bar, RecordType::Coin, "Add"));
    EXPECT_FALSE(Shown(bar, RecordType::Diamond, "Add"));
    // With MaxMap at 1 the coin cell has no add button and its click opens nothing, while the
    // stamina cell works from the start.
    Click(bar, RecordType::Coin);
    EXPECT_FALSE(WQUIPage::GetPageStatus<UIShortcut>());
    Click(bar, RecordType::Physical);
    ASSERT_TRUE(WQUIPage::GetPageStatus<UIShortcut>());
    UIShortcut* shortcut = WQUIPage::GetPage<UIShortcut>();
    EXPECT_EQ(shortcut->CurShowReward, RecordType::Physical);
    EXPECT_FALSE(shortcut->showTips);
    WQUIPage::ClosePage(shortcut);

    // The checks below go on with the bar and shortcut pointers taken earlier, so they rely on
    // both pages being kept and shown again instead of rebuilt.
    Lobby(2);
    EXPECT_TRUE(Shown(bar, RecordType::Coin, "Add"));
    EXPECT_TRUE(Shown(bar, RecordType::Diamond, "Add"));
    Click(bar, RecordType::Diamond);
    ASSERT_TRUE(WQUIPage::GetPageStatus<UIShortcut>());
    EXPECT_EQ(shortcut->CurShowReward, RecordType::Diamond);
}

TEST_F(WealthBarTest, AFlightTargetIsMadeHiddenAndLaterShown) {
    UITop& bar = Lobby();
    EXPECT_EQ(bar.Cell(RecordType::BattleKey), nullptr);
    // Asking for the transform creates the cell, but hidden, so that something can fly to it
    // before the bar lists the type. OnShow then has to reuse this cell: a second one would leave
    // the flight aimed at the wrong place.
    engine::Transform* target = bar.GetWealthTopUITF(RecordType::BattleKey, 0);
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->gameObject().activeSelf());
    EXPECT_EQ(target->gameObject().name(), "BattleKey");
    bar.OnShow({RecordType::BattleKey}, true, TextAnchor::MiddleLeft);
    EXPECT_EQ(&bar.Cell(RecordType::BattleKey)->transform(), target);
    EXPECT_TRUE(target->gameObject().activeSelf());
    // The types without a cell stay without one.
    EXPECT_EQ(bar.GetWealthTopUITF(RecordType::PlayerLevel, 0), nullptr);

    // The battle pages reach the bar through the service.
    WealthBar links;
    // This WealthBar is a local object, not the installed service, and still finds the same cell,
    // because the cells belong to the shown page.
    EXPECT_EQ(links.WealthCell(RecordType::BattleKey, 0), target);
    links.ShowWealthBarCount({RecordType::BattleStar, RecordType::BattleCoin}, 3, true, TextAnchor::MiddleRight, {});
    EXPECT_TRUE(bar.Cell(RecordType::BattleStar)->activeSelf());
    // BattleKey is missing from the new list, so its cell is hidden again but not destroyed.
    EXPECT_FALSE(target->gameObject().activeSelf());
}

TEST_F(WealthBarTest, CampLifeAndExperienceCells) {
    // Tag 1 selects the records and the cell of one camp. The tags given to OnShow run parallel to
    // the types, so {1, 0} gives the camp life tag 1 and the experience tag 0.
    Set(RecordType::BattleCampHP, 0, 1);
    Set(RecordType::BattleCampHPMax, 0, 1);
    Set(RecordType::PlayerLevel, 1);
    Set(RecordType::Exp, 0);
    UITop& bar = Lobby();
    bar.OnShow({RecordType::BattleCampHP, RecordType::Exp}, true, TextAnchor::MiddleLeft, {1, 0});
    EXPECT_EQ(Text(bar, RecordType::BattleCampHP, "Content", 1), "0/0");
    // A maximum of zero counts as a full bar, which keeps 0/0 from becoming a division by zero.
    EXPECT_FLOAT_EQ(Fill(bar, RecordType::BattleCampHP, 1), 1.f);
    Set(RecordType::BattleCampHPMax, 3, 1);
    Set(RecordType::BattleCampHP, 2, 1);
    EXPECT_EQ(Text(bar, RecordType::BattleCampHP, "Content", 1), "2/3");
    EXPECT_NEAR(Fill(bar, RecordType::BattleCampHP, 1), 2.f / 3.f, 1e-5f);

    const std::int32_t need = Singleton<PlayerLevelVODictionary>::Dock().GetPlayerUpExp(1);
    ASSERT_GT(need, 1);
    Set(RecordType::Exp, need / 2);
    EXPECT_EQ(Text(bar, RecordType::Exp, "Sign"), "1");
    EXPECT_FALSE(Shown(bar, RecordType::Exp, "Content"));
    // The expected value repeats the integer halving, so an odd requirement works too: for 5 the
    // record is 2 and the fill 0.4.
    EXPECT_NEAR(Fill(bar, RecordType::Exp), static_cast<float>(need / 2) / static_cast<float>(need), 1e-5f);
}

TEST_F(WealthBarTest, TheStaminaClockCountsDownAndGrantsAPointEveryInterval) {
    UITop& bar = Lobby();
    EXPECT_EQ(ClockStart(), 0);
    EXPECT_FALSE(bar.PhyCountRunning());
    EXPECT_FALSE(CountdownShown(bar));

    // Taken before the spending, since the clock must start at that moment and not when the cell
    // has finished counting down.
    const std::int64_t spentAt = Now();
    ASSERT_TRUE(RecordCentre::ConsumeRecord(RecordType::Physical, 5));
    // The cell counts down towards 15; its first step starts the clock.
    Seconds(0.15f);
    EXPECT_EQ(ClockStart(), spentAt);
    EXPECT_TRUE(bar.PhyCountRunning());
    EXPECT_TRUE(CountdownShown(bar));
    EXPECT_EQ(Countdown(bar), "11:59");

    // Spending more while the clock runs does not restart it; showing the bar again
    // leaves one countdown that loses a second per second.
    Seconds(100.f, 0.5f);
    ASSERT_TRUE(RecordCentre::ConsumeRecord(RecordType::Physical, 1));
    bar.OnShow({RecordType::Physical, RecordType::Coin, RecordType::Diamond}, true, TextAnchor::MiddleCenter);
    Seconds(0.5f);
    EXPECT_EQ(ClockStart(), spentAt);
    // Read after the bar was shown a second time. If that had left two countdowns running, ten
    // seconds would take off twenty.
    const std::int32_t left = bar.PhyCountTime();
    Seconds(10.f, 0.5f);
    EXPECT_EQ(bar.PhyCountTime(), left - 10);

    // Runs one second past the end of the interval. Stamina went from 20 to 15 and then to 14, so
    // the point granted here brings it back to 15.
    Seconds(static_cast<float>(left - 10) + 1.f, 0.5f);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical), 15);
    // The next interval started at once, from the moment of the grant.
    EXPECT_TRUE(bar.PhyCountRunning());
    // The margins allow for a grant that falls on a frame near the end of the interval: the new
    // start lies at least 718 seconds after the first, and more than 717 seconds are left.
    EXPECT_GE(ClockStart(), spentAt + kInterval - 2);
    EXPECT_GT(bar.PhyCountTime(), kInterval - 3);

    // Hiding the bar stops the countdown; the clock itself runs on in the save.
    WQUIPage::ClosePage(&bar);
    EXPECT_FALSE(bar.PhyCountRunning());
    EXPECT_NE(ClockStart(), 0);
}

TEST_F(WealthBarTest, TheLastPointStopsTheClock) {
    // The bar is not open yet when the record drops to 19, so it is showing the bar below the full
    // amount that starts the clock here.
    Set(RecordType::Physical, kFull - 1);
    UITop& bar = Lobby();
    ASSERT_TRUE(bar.PhyCountRunning());
    Seconds(static_cast<float>(kInterval) + 1.f, 0.5f);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical), kFull);
    EXPECT_EQ(ClockStart(), 0);
    EXPECT_FALSE(bar.PhyCountRunning());
    EXPECT_FALSE(CountdownShown(bar));
}

// Whole intervals away become points and the rest shortens the next countdown. For 3 * 720 + 100 =
// 2260 seconds, 10 stamina become 13 and 720 - 100 = 620 seconds remain. Exactly 720 seconds give
// one point and a full new interval, not a countdown of zero. Twenty intervals would lead to 30,
// but the amount stops at 20 and the clock with it.
TEST_F(WealthBarTest, ALongAbsenceIsSettledAtOnceWithoutAnEmptyCountdown) {
    struct Case {
        std::int64_t away;
        std::int32_t stamina;
        std::int32_t expected;
        std::int32_t countdown;  // 0: none runs
    };
    for (const Case& c : {Case{kInterval, 10, 11, kInterval}, Case{kInterval + 1, 10, 11, kInterval - 1},
                          Case{3 * kInterval + 100, 10, 13, kInterval - 100}, Case{20 * kInterval, 10, kFull, 0},
                          // The device clock was set back an hour: nothing earned, a fresh interval.
                          Case{-3600, 10, 10, kInterval}}) {
        // The order matters: the bar of the previous round must be closed so that it cannot settle
        // the time itself, and the clock is stamped after Set(), whose half second would otherwise
        // count as time away.
        WQUIPage::ClosePage<UITop>();
        Set(RecordType::Physical, c.stamina);
        Model::SaveObject().PhysicalTime = Now();
        Away(c.away);
        UITop& bar = Lobby();
        Seconds(0.5f);
        EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical), c.expected) << "away " << c.away;
        EXPECT_EQ(bar.PhyCountRunning(), c.countdown != 0) << "away " << c.away;
        if (c.countdown != 0) {
            EXPECT_GT(bar.PhyCountTime(), 0);
            // One second of tolerance covers the half second that ran since the bar was shown.
            EXPECT_NEAR(bar.PhyCountTime(), c.countdown, 1) << "away " << c.away;
        } else {
            EXPECT_EQ(ClockStart(), 0);
        }
    }
}

TEST_F(WealthBarTest, TheBarSlidesInAndOutBeforeClosing) {
    UITop& bar = Lobby();
    auto* rect = dynamic_cast<engine::RectTransform*>(&bar.TopWealthPanel->transform());
    ASSERT_NE(rect, nullptr);
    const engine::Vector2 rest = bar.TopWealthPanelOActorPos - engine::Vector2(0.f, Model::FullScreenUpFix());
    // The slide starts 100 units above the resting place, which itself lies FullScreenUpFix below
    // the panel's stored position.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, rest.y + 100.f);
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, rest.y);

    bar.CloseBanner();
    Seconds(0.2f);
    EXPECT_TRUE(bar.isActive());
    Seconds(0.25f);
    EXPECT_FALSE(bar.isActive());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, rest.y + 100.f);
}

// A page shown with its whole bar off the screen is a bar a person cannot see: the page
// closes in the frame its slide ends. A bar asked for again while it slides away comes
// back in place instead of closing.
TEST_F(WealthBarTest, TheBarClosesInTheFrameItLeavesTheScreenAndComesBackWhenAskedForMeanwhile) {
    UITop& bar = Lobby();
    auto* rect = dynamic_cast<engine::RectTransform*>(&bar.TopWealthPanel->transform());
    ASSERT_NE(rect, nullptr);
    const engine::Vector2 rest = bar.TopWealthPanelOActorPos - engine::Vector2(0.f, Model::FullScreenUpFix());
    Seconds(0.45f);
    bar.CloseBanner();
    int framesOut = 0;
    // The limit of 60 frames ends the loop even if the bar never closes. A frame counts against
    // the bar when the page is still active although the panel has already reached the far end of
    // its slide.
    for (int i = 0; i < 60 && bar.isActive(); ++i) {
        Frames(1);
        if (bar.isActive() && rect->anchoredPosition().y >= rest.y + 100.f) ++framesOut;
    }
    EXPECT_FALSE(bar.isActive());
    EXPECT_EQ(framesOut, 0) << "frames the open bar stood wholly off the screen";

    UITop& again = Lobby();
    Seconds(0.45f);
    again.CloseBanner();
    // A tenth of a second is well inside the slide, so the close is still pending when OnShow is
    // called.
    Seconds(0.1f);
    again.OnShow({RecordType::Physical, RecordType::Coin, RecordType::Diamond}, true, TextAnchor::MiddleCenter);
    // Waits longer than a whole slide, so a close that had not been cancelled would have shown by
    // now.
    Seconds(1.f);
    EXPECT_TRUE(again.isActive());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, rest.y);
}

} // namespace
