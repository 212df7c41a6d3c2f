#include <gtest/gtest.h>

#include <string>

#include "data/model/Model.h"
#include "data/store/DbConnection.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/lobby/Gift.h"
#include "support/lobby/LobbyScreenTest.h"
#include "support/ui/SingleClick.h"
#include "support/NullServices.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/top/TopPagesRegistration.h"
#include "ui/lobby/top/UIShortcut.h"
#include "ui/lobby/top/WealthBar.h"
#include "contracts/Services.h"

using namespace KV;

namespace {

// The stamina offers of the packaged mall table at world 1: a video gives 20 stamina
// once a day; 100 diamonds buy 60.
constexpr std::int32_t kVideoStamina = 20;
constexpr std::int32_t kVideoLimit = 1;
constexpr std::int32_t kBoughtStamina = 60;
constexpr std::int32_t kStaminaPrice = 100;
// Its coin packs: 10 coins for 10 diamonds, 100 coins (+10%) for 90.
constexpr std::int32_t kPackCoins = 10;
constexpr std::int32_t kPackPrice = 10;

class ShortcutTest : public testing_support::LobbyScreenTest {
protected:
    void SetUp() override {
        LobbyScreenTest::SetUp();
        RegisterTopPages();
        Services::Install<IWealthBar>(std::make_unique<WealthBar>());
        Model::SaveObject().MaxMap = 1;
        RecordCentre::SetRecord(RecordType::Physical, 5);
        Seconds(0.5f);
    }
    UIShortcut& Open(RecordType type, bool tip = false) {
        UIShortcut::Open(type, tip);
        UIShortcut* page = WQUIPage::GetPage<UIShortcut>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    static engine::GameObject* Part(UIShortcut& page, const std::string& path) {
        engine::Transform* t = page.transform()->Find("Shortcut/" + path);
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->gameObject() : nullptr;
    }
    static std::string Text(UIShortcut& page, const std::string& path) {
        return Part(page, path)->GetComponent<engine::Text>()->text();
    }
    static bool Shown(UIShortcut& page, const std::string& path) { return Part(page, path)->activeSelf(); }
    // A click a second after the last one (closer ones are double clicks).
    void Click(engine::GameObject* go) {
        Away(1);
        testing_support::SingleClick(*UIBaseTrigger::Get(go));
    }
    void Video(UIShortcut& page) { Click(Part(page, "Manual/Board/Brief")); }
    static GiftStruct& Uses() { return Singleton<Gift>::Dock().GetGiftInfoByIndex(UIShortcut::VideoGiftIndex); }
    static std::int32_t Amount(RecordType type) { return RecordCentre::CheckRecord(type); }
    static std::string Language(std::int32_t id) {
        return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id);
    }
    // What the file holds, read over a second connection after every write finished.
    std::string Stored(const std::string& query) {
        Flush();
        std::string error;
        auto db = DbConnection::Open(DbFile().string(), error);
        EXPECT_TRUE(db) << error;
        auto rows = db->Query(query);
        return rows.empty() ? "<none>" : rows[0][0].AsText();
    }
    std::string StoredRecord(RecordType type) {
        return Stored("select Count from Record where recordType = " + std::to_string(static_cast<int>(type)));
    }
};

TEST_F(ShortcutTest, BoardsSwapWithAShrinkAndTheHintFollowsTheOpener) {
    UIShortcut& page = Open(RecordType::Physical);
    EXPECT_TRUE(Shown(page, "Manual"));
    EXPECT_FALSE(Shown(page, "Coin"));
    EXPECT_FALSE(Shown(page, "Manual/Text"));
    EXPECT_EQ(page.ADBenefitPanel->transform().localScale(), engine::Vector3(0.f));
    Seconds(0.3f);
    EXPECT_EQ(page.ADBenefitPanel->transform().localScale(), engine::Vector3(1.f));

    page.ShowDeliverBenefits(RecordType::Coin, false);
    Seconds(0.1f);
    EXPECT_TRUE(Shown(page, "Manual"));  // still shrinking
    Seconds(0.15f);
    EXPECT_TRUE(Shown(page, "Coin"));
    EXPECT_FALSE(Shown(page, "Manual"));
    EXPECT_EQ(page.CurShowReward, RecordType::Coin);
    Seconds(0.35f);
    EXPECT_EQ(page.ADBenefitPanel->transform().localScale(), engine::Vector3(1.f));
    // The board already shown, and a type without a board, change nothing.
    page.ShowDeliverBenefits(RecordType::Coin, true);
    page.ShowDeliverBenefits(RecordType::Key, true);
    EXPECT_TRUE(Shown(page, "Coin"));
    EXPECT_EQ(page.ADBenefitPanel->transform().localScale(), engine::Vector3(1.f));

    // A click on the panel outside the rows closes the popup; the next opening from
    // the lobby shows the hint.
    engine::PointerEventData e;
    UIBaseTrigger::Get(page.ADBenefitPanel.get())->OnPointerClick(e);
    Seconds(0.25f);
    EXPECT_FALSE(page.isActive());
    EXPECT_EQ(page.CurShowReward, RecordType::None);
    Open(RecordType::Physical, true);
    EXPECT_TRUE(Shown(page, "Manual/Text"));
}

TEST_F(ShortcutTest, TheVideoGrantsStaminaOncePerDayWithACoolDownAndIsSavedWithTheGrant) {
    UIShortcut& page = Open(RecordType::Physical);
    EXPECT_EQ(Text(page, "Manual/Board/Brief/Desc"), Language(UIShortcut::UsesLeftText) + " 1/1");
    EXPECT_EQ(Text(page, "Manual/Board/Brief/Face/Num"), std::to_string(kVideoStamina));
    EXPECT_EQ(Text(page, "Manual/Board/Brief/Ad/Text"), Language(UIShortcut::WatchText));
    EXPECT_FALSE(Shown(page, "Manual/Board/Brief/Clock"));

    Video(page);
    EXPECT_EQ(Amount(RecordType::Physical), 5 + kVideoStamina);
    EXPECT_EQ(Uses().Count, 1);
    EXPECT_EQ(Uses().NextTime, Now() + UIShortcut::VideoCoolDown);
    EXPECT_EQ(Text(page, "Manual/Board/Brief/Desc"), Language(UIShortcut::UsesLeftText) + " 0/1");
    // The use and the stamina it paid for are both in the file.
    EXPECT_EQ(StoredRecord(RecordType::Physical), std::to_string(5 + kVideoStamina));
    EXPECT_EQ(Stored("select Count from Gift where Idx = -10"), "1");

    Frames(1);
    EXPECT_TRUE(Shown(page, "Manual/Board/Brief/Clock"));
    EXPECT_EQ(Text(page, "Manual/Board/Brief/Clock/Text"), "02:00");
    Seconds(1.05f);
    EXPECT_EQ(Text(page, "Manual/Board/Brief/Clock/Text"), "01:59");
    // The row ignores clicks while the clock runs.
    Video(page);
    EXPECT_EQ(Amount(RecordType::Physical), 5 + kVideoStamina);
    EXPECT_EQ(TakeTip(), "");
    Seconds(120.f, 0.5f);
    EXPECT_FALSE(Shown(page, "Manual/Board/Brief/Clock"));
    // The day's limit is reached.
    Video(page);
    EXPECT_EQ(TakeTip(), Language(UIShortcut::LimitText));
    EXPECT_EQ(Amount(RecordType::Physical), 5 + kVideoStamina);
    EXPECT_EQ(Uses().Count, kVideoLimit);

    // On the next day the uses start again, and the board says so at once.
    WQUIPage::ClosePage(&page);
    Away(24 * 3600);
    Open(RecordType::Physical);
    EXPECT_EQ(Text(page, "Manual/Board/Brief/Desc"), Language(UIShortcut::UsesLeftText) + " 1/1");
    Video(page);
    EXPECT_EQ(Amount(RecordType::Physical), 5 + 2 * kVideoStamina);
    EXPECT_EQ(Uses().Count, 1);
}

// A video taken at 23:59:00 counts for its own day, although its cool-down ends on the
// next: the rest of that day has no second one, and at 00:00:01 the new day's use is
// there (it plays once the cool-down is over).
TEST_F(ShortcutTest, AVideoTakenJustBeforeMidnightCountsForTheDayItWasTaken) {
    const std::int64_t midnight = (Now() / 86400 + 1) * 86400;  // the clock's local time is UTC
    Away(midnight - 60 - Now());
    UIShortcut& page = Open(RecordType::Physical);
    Video(page);
    ASSERT_EQ(Uses().Count, 1);
    ASSERT_EQ(Now(), midnight - 59);  // 23:59:01, the click a second after the opening

    struct Case {
        std::int64_t at;  // seconds from midnight
        const char* uses;
    };
    for (Case c : {Case{-30, "0/1"}, Case{1, "1/1"}}) {
        SCOPED_TRACE(c.at);
        WQUIPage::ClosePage(&page);
        Away(midnight + c.at - Now());
        Open(RecordType::Physical);
        EXPECT_EQ(Text(page, "Manual/Board/Brief/Desc"), Language(UIShortcut::UsesLeftText) + " " + c.uses);
    }
    Seconds(61.f, 0.5f);
    Video(page);
    EXPECT_EQ(Amount(RecordType::Physical), 5 + 2 * kVideoStamina);
    EXPECT_EQ(Uses().Count, 1);
}

// A video taken while the device clock ran three days ahead: once the clock is back,
// the row counts down no more than the cool-down, then plays again on the next day.
TEST_F(ShortcutTest, AVideoTakenWhileTheClockRanAheadCoolsDownNoLongerThanItsLength) {
    const std::int64_t real = Now();
    Away(3 * 86400);
    UIShortcut& page = Open(RecordType::Physical);
    Video(page);
    ASSERT_EQ(Uses().Count, 1);
    WQUIPage::ClosePage(&page);

    Away(real - Now());
    Open(RecordType::Physical);
    Frames(1);
    EXPECT_TRUE(Shown(page, "Manual/Board/Brief/Clock"));
    EXPECT_EQ(Text(page, "Manual/Board/Brief/Clock/Text"), "02:00");
    EXPECT_LE(Uses().NextTime, Now() + UIShortcut::VideoCoolDown);
    Seconds(121.f, 0.5f);
    EXPECT_FALSE(Shown(page, "Manual/Board/Brief/Clock"));
}

TEST_F(ShortcutTest, DiamondPurchasesArePaidAndGrantedTogetherOrNotAtAll) {
    RecordCentre::SetRecord(RecordType::Diamond, kStaminaPrice + kPackPrice - 1);
    RecordCentre::Save();
    UIShortcut& page = Open(RecordType::Physical);
    EXPECT_EQ(Text(page, "Manual/Board/Brief2/Face/Num"), std::to_string(kBoughtStamina));
    EXPECT_EQ(Text(page, "Manual/Board/Brief2/Cost/Num"), std::to_string(kStaminaPrice));

    Click(Part(page, "Manual/Board/Brief2"));
    EXPECT_EQ(Amount(RecordType::Diamond), kPackPrice - 1);
    EXPECT_EQ(Amount(RecordType::Physical), 5 + kBoughtStamina);
    EXPECT_EQ(StoredRecord(RecordType::Diamond), std::to_string(kPackPrice - 1));
    EXPECT_EQ(StoredRecord(RecordType::Physical), std::to_string(5 + kBoughtStamina));
    EXPECT_EQ(TakeTip(), "");

    // Short of diamonds: the tip, and nothing changes in memory or in the file.
    Click(Part(page, "Manual/Board/Brief2"));
    EXPECT_EQ(TakeTip(), Language(UIShortcut::NoDiamondText));
    page.ShowDeliverBenefits(RecordType::Coin, false);
    Seconds(0.25f);
    ASSERT_EQ(page.coinRows.size(), 2u);
    EXPECT_EQ(page.coinRows[0]->transform().Find("numBg/Num")->gameObject().GetComponent<engine::Text>()->text(),
              std::to_string(kPackCoins));
    EXPECT_FALSE(page.coinRows[0]->transform().Find("Discount")->gameObject().activeSelf());
    EXPECT_EQ(page.coinRows[1]->transform().Find("Discount/Text")->gameObject().GetComponent<engine::Text>()->text(),
              "+10%");
    const std::int32_t coins = Amount(RecordType::Coin);
    Click(page.coinRows[0].get());
    EXPECT_EQ(TakeTip(), Language(UIShortcut::NoDiamondText));
    EXPECT_EQ(Amount(RecordType::Coin), coins);
    EXPECT_EQ(Amount(RecordType::Diamond), kPackPrice - 1);
    EXPECT_EQ(Amount(RecordType::Physical), 5 + kBoughtStamina);
    EXPECT_EQ(StoredRecord(RecordType::Diamond), std::to_string(kPackPrice - 1));

    RecordCentre::GetRecord(RecordType::Diamond, 1);
    Click(page.coinRows[0].get());
    EXPECT_EQ(Amount(RecordType::Diamond), 0);
    EXPECT_EQ(Amount(RecordType::Coin), coins + kPackCoins);
    EXPECT_EQ(StoredRecord(RecordType::Diamond), "0");
    EXPECT_EQ(StoredRecord(RecordType::Coin), std::to_string(coins + kPackCoins));
}

TEST_F(ShortcutTest, GainsFlyThroughTheLobbyFromTheirBoard) {
    // The lobby's fly effect is asked for the gain, from the board it was bought on.
    Services::Install<IWealthBar>(std::make_unique<testing_support::NullWealthBar>());
    const testing_support::NullWealthBar& lobby = *testing_support::InstalledNullWealthBar();
    UIShortcut& page = Open(RecordType::Physical);
    Video(page);
    ASSERT_EQ(lobby.Count("FlyEffect"), 1);
    const testing_support::NullWealthBar::Call& flight = lobby.calls.back();
    ASSERT_EQ(flight.name, "FlyEffect");
    EXPECT_EQ(flight.types, (IWealthBar::Types{RecordType::Physical}));
    EXPECT_EQ(flight.value, kVideoStamina);
    EXPECT_EQ(flight.from, &Part(page, "Manual/Board/Brief")->transform());
    // Without the lobby page, the real fly effect grants at once.
    Services::Install<IWealthBar>(std::make_unique<WealthBar>());
    const std::int32_t before = Amount(RecordType::Physical);
    Services::Get<IWealthBar>().FlyEffect(RecordType::Physical, kVideoStamina, nullptr);
    EXPECT_EQ(Amount(RecordType::Physical), before + kVideoStamina);
}

} // namespace
