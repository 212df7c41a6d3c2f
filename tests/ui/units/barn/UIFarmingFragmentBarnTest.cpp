/*
 * Drives the barn page against a real farm and checks what it shows: rows, counts, output per
 * hour, clock, countdown and harvest button. A test first sets the farm's age and contents with
 * Farm(), then calls Open(), which keeps the page in the fixture for the other helpers to read.
 * Time then moves through Seconds() or Frames(), and the tests compare the widgets with the farm's
 * figures. Rates must be changed before Farm() and Open() where a test needs other output than the
 * fixture's. The tests go on using the page after it is closed, so they count on the page object
 * outliving its closing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/lobby/Farming.h"
#include "support/lobby/LobbyScreenTest.h"
#include "support/ui/SingleClick.h"
#include "support/ui/WidgetProbe.h"
#include "uikit/WidgetRegistration.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/units/barn/BarnPagesRegistration.h"
#include "ui/units/barn/UIFarmingFragmentBarn.h"

using namespace KV;
using Item = Farming::HarvestItem;

namespace {

using namespace testing_support::probe;

// The drop group the tests fill the barn from, by position: 0 equipment fragments x2,
// 1 fragments of unit 1010 x2, 2 equipment fragments x5, 3 fragments of unit 1030 x3,
// 4 the weapon 1 of quality 1, 5 a reward type the barn does not show.
constexpr std::int32_t kGroup = 99;

// The barn page over the packaged content with the English texts, the real farm and
// record stores in a fresh data folder and a calendar clock that moves with game time.
// The farm's offer makes 120 coins and 3 cards an hour.
class BarnTest : public testing_support::LobbyScreenTest {
protected:
    // Fills the offer and the drop group before the farm is docked here. The group is cleared
    // first, so a barn item's position always means the index in the list below.
    void SetUp() override {
        LobbyScreenTest::SetUp();
        RegisterUiWidgetComponents();
        RegisterBarnPages();
        Singleton<UnitVODictionary>::Dock();
        Singleton<EquipVODictionary>::Dock();
        Frames(2);
        Model::SaveObject().MaxMap = 1;
        Rates(120, 3);
        std::vector<DropDetailVO>& group = Singleton<DropVODictionary>::Dock().m_DropDetailVO[kGroup];
        group.clear();
        std::int32_t id = 99000;
        // Each entry is reward type, value and second value. For type 12 the value is the amount;
        // for type 17 the value is the unit and the second value the amount. Adding or moving an
        // entry shifts the positions the tests name as {-kGroup, position, count}.
        for (auto [type, value, value2] : std::vector<std::array<std::int32_t, 3>>{
                 {12, 2, 0}, {17, 1010, 2}, {12, 5, 0}, {17, 1030, 3}, {18, 1, 1}, {16, 1, 0}}) {
            DropDetailVO detail;
            detail.ID = ++id;
            detail.GroupID = kGroup;
            detail.RewardType = type;
            detail.RewardValue = value;
            detail.RewardValue2 = value2;
            group.push_back(detail);
        }
        Singleton<Farming>::Dock();
        Frames(1);
    }
    void TearDown() override {
        WQUIPage::ClosePage<UIFarmingFragmentBarn>();
        LobbyScreenTest::TearDown();
    }
    // Sets the farm's output per hour, coins first and cards second, by rewriting the price of the
    // type 200 records. The records are changed in a copy and the whole map is then replaced, so
    // references into the old map must not be kept across a call.
    static void Rates(float coins, float cards) {
        RechargeVODictionary& mall = Singleton<RechargeVODictionary>::Dock();
        std::vector<RechargeVO> records = mall.m_MapRechargeVO.Records();
        for (RechargeVO& vo : records)
            if (vo.Type == 200) vo.Price = {coins, cards};
        mall.m_MapRechargeVO = FileOrderMap<RechargeVO>(std::move(records));
    }
    // The farm harvested `elapsed` seconds ago holding `barn`, with nothing more due.
    Farming& Farm(std::int32_t elapsed, std::vector<Item> barn) {
        Farming& farm = Singleton<Farming>::Dock();
        farm.FarmHarvestTimePoint = Now() - elapsed;
        // Marks the minutes and card steps of the elapsed time as already counted, so the page's
        // refresh adds nothing to the given barn. With 4000 seconds that is 66 whole minutes and 3
        // card steps; a step is 1200 seconds because the fixture makes 3 cards an hour.
        farm.CertainCoinGetCount = elapsed / 60;
        farm.CertainCardGetCount = elapsed / 1200;
        farm.HarvestBarn = std::move(barn);
        // Puts the farm in the store too, which gives the harvest test a saved state to see
        // removed.
        farm.Save();
        return farm;
    }
    // Uses EXPECT because a gtest ASSERT can only return from a void function. The frame lets the
    // page refresh once before anything is read from it.
    UIFarmingFragmentBarn& Open() {
        page = WQUIPage::ShowPage<UIFarmingFragmentBarn>();
        EXPECT_NE(page, nullptr);
        Frames(1);
        return *page;
    }
    // A missing object fails the test, but the ASSERT leaves only this helper, so the calling test
    // carries on with its next line.
    void Click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        Away(1);
        testing_support::SingleClick(*UIBaseTrigger::Get(go));
        Frames(1);
    }
    // Tells red from a light colour by the green channel alone; a missing text counts as not red.
    static bool Red(const engine::Ref<engine::Text>& text) { return text && text->color().g < 0.5f; }
    // Gives "-" when the countdown is hidden, so one comparison covers both its text and its
    // visibility. Needs Open() first.
    std::string Countdown() const {
        return Shown(page->SubmitTimeGo.get()) ? page->SubmitTimeText->text() : std::string("-");
    }

    UIFarmingFragmentBarn* page = nullptr;
};

// Ten barn items make seven rows: the unit with count 0 and the reward type the barn does not show
// make none, and the two equipment fragment drops are added into one.
TEST_F(BarnTest, EachBarnItemMakesOneRowAndLikeDropsShareOne) {
    Farm(4000, {{1, static_cast<std::int32_t>(RecordType::Coin), 250},
                {2, 1010, 4},
                {2, 110, 2},
                {2, 1030, 0},
                {-kGroup, 0, 3},
                {-kGroup, 1, 1},
                {-kGroup, 2, 1},
                {-kGroup, 3, 2},
                {-kGroup, 4, 2},
                {-kGroup, 5, 1}});
    Open();
    struct Row {
        std::string name, face, count;
        bool mark;
    };
    std::vector<Row> rows;
    for (const auto& ref : page->AllItems) {
        engine::GameObject* row = ref.get();
        ASSERT_NE(row, nullptr);
        engine::GameObject* name = At(row, "Name");
        // A hidden name is recorded as "-", which keeps it apart from a name that is shown but
        // empty. The rows made from drops are expected to hide theirs.
        rows.push_back({Shown(name) ? TextOf(name) : "-", SpriteOf(At(row, "BG/Face")), TextOf(At(row, "BG/count/Text")),
                        Shown(At(row, "BG/Face/mark"))});
    }
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    LanguageVODictionary& texts = Singleton<LanguageVODictionary>::Dock();
    const std::vector<Row> expected = {
        {"Coins", "shangcheng-jinbi2", "250", false},
        {texts.GetLanguageByTextID(units.GetUnitVOByID(1010).Name), "troop_1010_show", "4", false},
        {texts.GetLanguageByTextID(units.GetUnitVOByID(110).Name), "troop_110_show", "2", true},
        // 2 x 3 + 5 x 1 equipment fragments.
        {"-", "icon_EquipFrag0", "X11", false},
        {"-", "fragments-1010", "X2", false},
        {"-", "fragments-1030", "X6", false},
        {"-", "equip_11", "X2", false},
    };
    // Must stop the test on a mismatch, since the loop indexes both lists by the same number.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expected[i].name) << i;
        EXPECT_EQ(rows[i].face, expected[i].face) << i;
        EXPECT_EQ(rows[i].count, expected[i].count) << i;
        EXPECT_EQ(rows[i].mark, expected[i].mark) << i;
    }
    EXPECT_EQ(page->coinOutputH->text(), "+120/H");
    EXPECT_EQ(page->cardOutputH->text(), "+3/H");
    // 4000 seconds are 66 whole minutes, shown as 01:06; the 40 seconds left over are dropped.
    EXPECT_EQ(page->PassTimeText->text(), "01:06");
    EXPECT_EQ(page->MaxTimeText->text(), "/06:00");
    // Hiding destroys the rows.
    std::vector<engine::Ref<engine::GameObject>> made = page->AllItems;
    // The references were copied beforehand because closing empties the page's own list, and the
    // copies are what show that the row objects are gone.
    WQUIPage::ClosePage<UIFarmingFragmentBarn>();
    Frames(1);
    EXPECT_TRUE(page->AllItems.empty());
    for (const auto& ref : made) EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(BarnTest, TheCoinRowNamesTheCoinsInThePagesLanguage) {
    LanguageVODictionary& texts = Singleton<LanguageVODictionary>::Dock();
    const struct {
        LanguageArea area;
        RecordType record;
        const char* name;
    } cases[] = {
        {LanguageArea::English, RecordType::Coin, "Coins"},
        {LanguageArea::SimpleChinese, RecordType::Coin, "金币"},
        {LanguageArea::TraditionalChinese, RecordType::Coin, "金幣"},
    };
    // The language is set before the page opens and the page is closed after each case, so every
    // name comes from a row built anew in that language.
    for (const auto& c : cases) {
        texts.SetArea(c.area);
        Farm(4000, {{1, static_cast<std::int32_t>(c.record), 250}});
        Open();
        ASSERT_EQ(page->AllItems.size(), 1u) << LanguageAreaName(c.area);
        EXPECT_EQ(TextOf(At(page->AllItems.front().get(), "Name")), c.name) << LanguageAreaName(c.area);
        WQUIPage::ClosePage<UIFarmingFragmentBarn>();
        Frames(1);
    }
}

TEST_F(BarnTest, TheFirstHourCountsDownInWholeMinutesThenOffersTheHarvest) {
    // Coins only: no card steps on the way.
    Rates(120, 0);
    // 50 minutes have passed, so 600 seconds, or 10 minutes, remain of the first hour.
    Farm(3000, {});
    UIFarmingFragmentBarn& barn = Open();
    EXPECT_EQ(Countdown(), "10 min to harvest");
    EXPECT_FALSE(Shown(barn.SubmitButton.get()));
    EXPECT_EQ(barn.PassTimeText->text(), "00:50");
    // Now at 3500 seconds: 100 remain, which rounds down to 1 minute.
    Seconds(500.f, 0.25f);
    EXPECT_EQ(Countdown(), "1 min to harvest");
    EXPECT_EQ(barn.PassTimeText->text(), "00:58");
    // Now at 3559 seconds: 41 remain, and the countdown must still say 1 minute instead of 0.
    Seconds(59.f, 0.25f);
    EXPECT_EQ(Countdown(), "1 min to harvest");
    EXPECT_FALSE(Shown(barn.SubmitButton.get()));
    // Now at 3601 seconds, just past the hour, where the button takes the countdown's place.
    Seconds(42.f, 0.25f);
    EXPECT_EQ(Countdown(), "-");
    EXPECT_TRUE(Shown(barn.SubmitButton.get()));
    // The barn was topped up along the way: an hour of coins.
    ASSERT_EQ(barn.AllItems.size(), 1u);
    // The barn started empty with 50 minutes marked as counted, yet the row must hold all 60
    // minutes at 2 coins each, 120, and not just the 20 of the last ten.
    EXPECT_EQ(TextOf(At(barn.AllItems[0].get(), "BG/count/Text")), "120");
}

TEST_F(BarnTest, AFullFarmShowsItsClockRedAndRunsNoClock) {
    Rates(120, 0);
    Farm(Farming::MaxFarmingTime, {});
    UIFarmingFragmentBarn& barn = Open();
    EXPECT_TRUE(Red(barn.PassTimeText));
    EXPECT_TRUE(Red(barn.MaxTimeText));
    EXPECT_FALSE(barn.timeCounter.Active());
    EXPECT_EQ(barn.PassTimeText->text(), "06:00");
    WQUIPage::ClosePage<UIFarmingFragmentBarn>();

    // A farm that fills while the page is shown stops its clock then.
    Farm(Farming::MaxFarmingTime - 3, {});
    // Opened three seconds short of the limit, so the four seconds below carry it over. The
    // earlier reference is read again, which relies on the reopened page being the same object.
    Open();
    EXPECT_FALSE(Red(barn.PassTimeText));
    EXPECT_TRUE(barn.timeCounter.Active());
    Seconds(4.f, 0.25f);
    EXPECT_TRUE(Red(barn.PassTimeText));
    EXPECT_TRUE(Red(barn.MaxTimeText));
    EXPECT_FALSE(barn.timeCounter.Active());
}

TEST_F(BarnTest, TheHarvestPaysTheBarnOutAndClosesThePage) {
    RecordCentre::SetRecord(RecordType::Coin, 10, 0);
    RecordCentre::SetRecord(RecordType::EquipFrag0, 0, 0);
    Farming& farm = Farm(4000, {{1, static_cast<std::int32_t>(RecordType::Coin), 250}, {-kGroup, 2, 2}});
    UIFarmingFragmentBarn& barn = Open();
    Seconds(0.5f);
    ASSERT_TRUE(Shown(barn.SubmitButton.get()));
    Click(At(barn.gameObject(), "Panel/Submit/Button"));
    // 10 coins held before plus 250 from the barn; the fragments are 2 drops of 5 each.
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin, 0), 260);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::EquipFrag0, 0), 10);
    EXPECT_TRUE(farm.HarvestBarn.empty());
    // Compared before more time is run, since the clock moves with game time. The button is hidden
    // at once too, while the page itself is only checked as closed after half a second.
    EXPECT_EQ(farm.FarmHarvestTimePoint, Now());
    EXPECT_FALSE(Shown(barn.SubmitButton.get()));
    Seconds(0.5f);
    EXPECT_FALSE(WQUIPage::GetPageStatus<UIFarmingFragmentBarn>());
    // Pending writes have to reach the database before the table is read.
    Flush();
    EXPECT_TRUE(Singleton<DataBase>::Dock().SelectFullTableData(Farming::TableName).empty());

    // The backdrop closes it as well.
    Open();
    Click(At(barn.gameObject(), "BG"));
    Seconds(0.5f);
    EXPECT_FALSE(WQUIPage::GetPageStatus<UIFarmingFragmentBarn>());
}

// Nine rows fill three rows of the grid, more than its window holds: the list scrolls,
// the first row showing at the top and the last one once scrolled to the end.
TEST_F(BarnTest, NineRowsScrollSoTheLastRowShows) {
    // No item here has count 0 and no two drops give the same reward, so each of the nine makes
    // its own row.
    Farm(4000, {{1, static_cast<std::int32_t>(RecordType::Coin), 250},
                {2, 1010, 4},
                {2, 110, 2},
                {2, 1030, 1},
                {2, 1100, 1},
                {-kGroup, 0, 3},
                {-kGroup, 1, 1},
                {-kGroup, 3, 2},
                {-kGroup, 4, 2}});
    Open();
    // The page grows in.
    Seconds(1.f);
    ASSERT_EQ(page->AllItems.size(), 9u);
    engine::GameObject* list = At(page->gameObject(), "Panel/Panel/DeployInfo");
    ASSERT_NE(list, nullptr);
    auto* scroll = list->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    auto* view = dynamic_cast<engine::RectTransform*>(&At(list, "View")->transform());
    ASSERT_NE(view, nullptr);
    // The rows of a widget in the view's own space: [bottom, top].
    auto span = [&](const engine::GameObject* go) {
        const auto c = dynamic_cast<const engine::RectTransform&>(go->transform()).GetWorldCorners();
        const float a = view->InverseTransformPoint(c[0]).y, b = view->InverseTransformPoint(c[2]).y;
        return std::pair<float, float>{std::min(a, b), std::max(a, b)};
    };
    // A row cut by the window's edge counts as not inside; the half unit allows for rounding.
    // Measuring in the view's space keeps the page's own position and scale out of the comparison.
    auto inside = [&](const engine::GameObject* row) {
        const auto [lo, hi] = span(row);
        const engine::Rect v = view->rect();
        return lo >= v.yMin() - 0.5f && hi <= v.yMax() + 0.5f;
    };
    EXPECT_TRUE(inside(page->AllItems.front().get()));
    EXPECT_FALSE(inside(page->AllItems.back().get()));
    // 0 is the bottom of the content and 1 the top. The frame after it lets the rows move before
    // they are measured.
    scroll->SetVerticalNormalizedPosition(0.f);
    Frames(1);
    EXPECT_TRUE(inside(page->AllItems.back().get()));
    EXPECT_FALSE(inside(page->AllItems.front().get()));
}

} // namespace
