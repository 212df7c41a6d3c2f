/*
 * Tests the lobby's unit detail panel: its upgrade button, card bar, property rows and closing.
 * Each case runs Prepare, which sets and stores the starting state, then OpenDetail, which
 * refreshes the list and clicks the unit's card. The checks compare the widgets with the level
 * entries, the records and what has been stored. Time is stepped by hand, since the panel opens,
 * counts and closes over fractions of a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "LevelUpPageTest.h"
#include "engine/ui/Button.h"
#include "uikit/text/ShownNumber.h"
#include "uikit/page/E_UITrigger.h"

using namespace KV;

namespace {

// Troop 1010's steps: level 2 costs 2 cards and 100 coin, 3 costs 5 and 300, 4 costs
// 10 and 600, 5 costs 20 and 1000; level 6 has no step.
class LevelUpDetailTest : public testing_support::LevelUpPageTest {
protected:
    // The lobby is opened once and reused by later cases, so the list is refreshed to pick up what
    // Prepare changed. Call Prepare first; the 0.4 s let the panel finish opening.
    void OpenDetail(std::int32_t unit) {
        if (!lobby) Open();
        lobby->RefreshLevelUp2();
        Click(Card(unit));
        Seconds(0.4f);
    }
    engine::Transform& Upgrade() const { return lobby->Trigger(E_UITrigger::Upgrade_Container_UILobby)->transform(); }
    engine::Transform& Close() const {
        return lobby->Trigger(E_UITrigger::CloseLevelUp_Container_UILobby)->transform();
    }
    bool Usable() const { return Upgrade().gameObject().GetComponent<engine::Button>()->interactable(); }
    std::string Body(const std::string& path) const { return TextOf(lobby->transform(), "LevelUp/FitContentPanel/" + path); }
    std::string CardCounter() const { return Body("NumText/silider/Text"); }
    float CardFill() const {
        return ImageOf(lobby->transform(), "LevelUp/FitContentPanel/NumText/silider/silider_face/silider_face_man")
            ->fillAmount();
    }
    // The mark goes with a covered step: shown at 25/10 and 8/5, hidden at 15/20.
    bool FullMark() const { return Shown("LevelUp/FitContentPanel/NumText/silider/up"); }
    // maxMap also sets the level cap: level 3 is the cap in world 1, level 5 in worlds 2 and 4.
    // Records and levels are both saved, so the tests that expect a refusal have known stored
    // values to compare with.
    void Prepare(std::int32_t maxMap, std::int32_t unit, std::int32_t level, std::int32_t cards, std::int32_t coin) {
        Normal().MaxMap = maxMap;
        SetUnit(unit, level, cards);
        SetRecord(RecordType::Coin, coin);
        RecordCentre::Save();
        Levels().Save();
    }
};

TEST_F(LevelUpDetailTest, AnUpgradePaysRaisesStoresAndAnimates) {
    // Level 4 costs 10 cards and 600 coin, so this pays with 15 cards and 400 coin left.
    Prepare(4, 1010, 4, 25, 1000);
    OpenDetail(1010);
    EXPECT_EQ(CardCounter(), "25/10");
    EXPECT_FLOAT_EQ(CardFill(), 1.f);
    EXPECT_TRUE(FullMark());
    ASSERT_TRUE(Usable());

    Click(&Upgrade().gameObject());
    EXPECT_EQ(Entry(1010).Level, 5);
    EXPECT_EQ(Entry(1010).Card, 15);
    EXPECT_EQ(Record(RecordType::Coin), 400);
    // Stored at once, with the panel still open.
    EXPECT_EQ(StoredLevel(1010), "5");
    EXPECT_EQ(StoredLevel(1010, "Card"), "15");
    EXPECT_EQ(StoredRecord(RecordType::Coin), "400");
    EXPECT_TRUE(Shown("LevelUp/FloatText"));
    // The floating text tells the cards paid, not the coin.
    EXPECT_EQ(TextOf(lobby->transform(), "LevelUp/FloatText"), "-10");
    // Both buttons are hidden while the upgrade animates, so the player can neither close the
    // panel nor upgrade again midway. They are back 1.5 s after the click.
    EXPECT_FALSE(Close().gameObject().activeSelf());
    EXPECT_FALSE(Upgrade().gameObject().activeSelf());

    Seconds(0.6f);
    // The counter has moved on to level 5's step by now: 15 of 20 cards, a fill of 0.75.
    EXPECT_EQ(CardCounter(), "15/20");
    EXPECT_NEAR(CardFill(), 0.75f, 1e-3f);
    EXPECT_FALSE(FullMark());
    Seconds(0.9f);
    EXPECT_FALSE(Shown("LevelUp/FloatText"));
    EXPECT_TRUE(Close().gameObject().activeSelf());
    EXPECT_TRUE(Upgrade().gameObject().activeSelf());
    EXPECT_EQ(Body("Main/Sign/LevelText"), "5");
    // Level 5 is world 4's cap, and world 4 is the last.
    EXPECT_FALSE(Usable());
    EXPECT_EQ(TextOf(&Upgrade(), "Text1"), "Max level reached");
}

TEST_F(LevelUpDetailTest, CardsLeftOverForTheNextStepRefillTheBar) {
    // 10 cards at level 2 (cost 2): 8 remain against level 3's cost of 5.
    Prepare(1, 1010, 2, 10, 1000);
    OpenDetail(1010);
    Click(&Upgrade().gameObject());
    Seconds(0.2f);
    // The bar was full before the click and is full again at the end, so only a look partway
    // through shows that it refills. 8/5 is above 1 and ends capped at 1.
    EXPECT_LT(CardFill(), 1.f);
    EXPECT_FALSE(FullMark());
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(CardFill(), 1.f);
    EXPECT_TRUE(FullMark());
    EXPECT_EQ(CardCounter(), "8/5");
}

TEST_F(LevelUpDetailTest, TheUpgradeButtonFollowsCostsAndTheWorldCap) {
    struct Case {
        const char* what;
        std::int32_t maxMap, unit, level, cards, coin;
        bool usable, reason;
        const char* text1;
        const char* cost;
    };
    // Cases at the cap hold 50 cards and 5000 coin, so nothing but the cap can block them. The
    // reason names the world after maxMap, so maxMap 1 gives "Reach world 2". Level 6 has no step,
    // which wins over the cap: it reads "Max level reached" with cost 0 although maxMap is 2.
    for (const Case c : {
             Case{"below the cap with enough", 1, 1010, 2, 5, 1000, true, false, "", "100"},
             Case{"coin short", 1, 1010, 2, 5, 50, false, false, "", "100"},
             Case{"cards short", 1, 1010, 2, 1, 1000, false, false, "", "100"},
             Case{"a camp ignores cards", 1, 2000, 2, 0, 1000, true, false, "", "100"},
             Case{"at the cap of world 1", 1, 1010, 3, 50, 1000, false, true, "Reach world 2", "300"},
             Case{"at the cap of a world before the last", 2, 1010, 5, 50, 5000, false, true, "Reach world 3", "1000"},
             Case{"at the cap of the last world", 4, 1010, 5, 50, 5000, false, true, "Max level reached", "1000"},
             Case{"no step for the level", 2, 1010, 6, 50, 5000, false, true, "Max level reached", "0"},
         }) {
        SCOPED_TRACE(c.what);
        Prepare(c.maxMap, c.unit, c.level, c.cards, c.coin);
        OpenDetail(c.unit);
        ASSERT_TRUE(Shown("LevelUp"));
        EXPECT_EQ(Usable(), c.usable);
        EXPECT_EQ(Grey(Upgrade().gameObject().GetComponent<engine::Image>()), !c.usable);
        // The reason and the normal label take turns; one of the two is showing in each case.
        EXPECT_EQ(Upgrade().Find("Text1")->gameObject().activeSelf(), c.reason);
        EXPECT_EQ(Upgrade().Find("Text")->gameObject().activeSelf(), !c.reason);
        if (c.reason) {
            EXPECT_EQ(TextOf(&Upgrade(), "Text1"), c.text1);
        }
        EXPECT_EQ(TextOf(&Upgrade(), "Icon/Text"), c.cost);
        // The panel has to be closed, with its animation over, before the next case clicks another
        // card.
        lobby->levelUp->CloseDetail();
        Seconds(0.3f);
    }
}

TEST_F(LevelUpDetailTest, ARefusedUpgradeChangesNothing) {
    // The records refuse the coin: nothing is paid, raised or stored.
    Prepare(1, 1010, 2, 5, 1000);
    OpenDetail(1010);
    // The 5 cards and 1000 coin cover the cost of 2 and 100, so the button is usable and the
    // refusal comes from the records alone.
    Singleton<RecordCentre>::Dock().EnActive();
    Click(&Upgrade().gameObject());
    Singleton<RecordCentre>::Dock().Active();
    EXPECT_EQ(Entry(1010).Level, 2);
    // Cards must not be lost when the coin payment fails.
    EXPECT_EQ(Entry(1010).Card, 5);
    EXPECT_EQ(Record(RecordType::Coin), 1000);
    EXPECT_EQ(StoredLevel(1010), "2");
    EXPECT_EQ(StoredLevel(1010, "Card"), "5");
    EXPECT_EQ(StoredRecord(RecordType::Coin), "1000");
    // A started upgrade would have hidden this button.
    EXPECT_TRUE(Close().gameObject().activeSelf());
    lobby->levelUp->CloseDetail();
    Seconds(0.3f);

    // A camp's button ignores cards; the upgrade itself refuses them with a tip.
    Prepare(1, 2000, 2, 0, 1000);
    OpenDetail(2000);
    ASSERT_TRUE(Usable());
    Click(&Upgrade().gameObject());
    EXPECT_EQ(TakeTip(), "Not enough cards to level up!");
    EXPECT_EQ(Entry(2000).Level, 2);
    EXPECT_EQ(Record(RecordType::Coin), 1000);
    EXPECT_EQ(StoredRecord(RecordType::Coin), "1000");
}

TEST_F(LevelUpDetailTest, ACoinDropGreysTheButtonAtOnce) {
    Prepare(1, 1010, 2, 5, 1000);
    OpenDetail(1010);
    ASSERT_TRUE(Usable());
    auto* cost = Upgrade().Find("Icon/Text")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(cost->color(), engine::Vector4(1.f));
    // 50 is below level 2's price of 100. The test asks for no refresh, so the panel itself has to
    // notice the changed record.
    SetRecord(RecordType::Coin, 50);
    Seconds(0.4f);
    EXPECT_FALSE(Usable());
    EXPECT_EQ(cost->color(), engine::Vector4(1.f, 0.f, 0.f, 1.f));
}

TEST_F(LevelUpDetailTest, RowsShowTheLevelBonusAndTheNextOne) {
    struct Case {
        std::int32_t level;
        const char* hp;
        const char* atk;
        bool arrow;
        const char* hpTo;
        const char* atkTo;
    };
    // Unit 1010 (150 hit points, attack 15) as shipped: its ladder gives 15 hit points
    // and 2 attack at level 2, 22 and 2 more at level 3; it raises no move speed, whose
    // row shows the record's 150 in hundreds with no arrow.
    for (const Case c : {Case{1, "150", "15", false, "", ""}, Case{2, "165", "17", true, "187", "19"}}) {
        SCOPED_TRACE(c.level);
        Prepare(2, 1010, c.level, 0, 0);
        OpenDetail(1010);
        const std::string hp = "Property/Content/HP/Content/Detail/";
        const std::string atk = "Property/Content/AttakPower/Content/Detail/";
        const std::string speed = "Property/Content/MoveSpeed/Content/Detail/";
        EXPECT_EQ(Body(hp + "Value"), c.hp);
        EXPECT_EQ(Body(atk + "Value"), c.atk);
        for (const std::string& row : {hp, atk}) {
            EXPECT_EQ(Shown("LevelUp/FitContentPanel/" + row + "Arow"), c.arrow) << row;
            EXPECT_EQ(Shown("LevelUp/FitContentPanel/" + row + "ToValue"), c.arrow) << row;
        }
        if (c.arrow) {
            EXPECT_EQ(Body(hp + "ToValue"), c.hpTo);
            EXPECT_EQ(Body(atk + "ToValue"), c.atkTo);
        }
        EXPECT_EQ(Body(speed + "Value"), "1.5");
        EXPECT_FALSE(Shown("LevelUp/FitContentPanel/" + speed + "Arow"));
        // The target row is never shown.
        EXPECT_FALSE(Shown("LevelUp/FitContentPanel/Property/Content/Target"));
        EXPECT_TRUE(Shown("LevelUp/FitContentPanel/Property/Content/AttackInterval"));
        lobby->levelUp->CloseDetail();
        Seconds(0.3f);
    }
}

TEST_F(LevelUpDetailTest, ClosingReturnsToTheLobbyAndSaves) {
    Prepare(1, 1010, 2, 5, 1000);
    OpenDetail(1010);
    // Changed in memory only; the store still holds the 5 from Prepare, so a stored "9" proves
    // that closing saves.
    Entry(1010).Card = 9;
    UIBaseTrigger::Get(&Close().gameObject())->onSilenceClick.Invoke(&Close().gameObject());
    // Checked before any time passes: the save belongs to the click, while the panel stays visible
    // until its closing animation ends.
    EXPECT_EQ(StoredLevel(1010, "Card"), "9");
    EXPECT_TRUE(Shown("LevelUp"));
    Seconds(0.3f);
    EXPECT_FALSE(Shown("LevelUp"));
    EXPECT_TRUE(Shown("Container"));
    EXPECT_FALSE(lobby->levelUp->HasCurrentCard());
    // Nothing is open: the button keeps still.
    lobby->SetUpgradeButtonStatus();
    // The card shows the new count.
    EXPECT_EQ(TextOf(&Card(1010)->transform(), "State/Card/Text"), "9/2");
}

} // namespace

namespace {

// Text that does not start with a number gives 0, because from_chars leaves value untouched on
// failure. It also reads "." as the decimal point in any locale.
double Number(const std::string& text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The rows read as a person reads them: an interval of 0.8 s is "0.8"; while an upgrade
// counts a row it stays in the row's units and ends on the row's new value.
TEST_F(LevelUpDetailTest, RowsReadAsNumbersAndTheUpgradeCountEndsOnTheNewValue) {
    const std::string interval = "Property/Content/AttackInterval/Content/Detail/Value";
    const std::string speed = "Property/Content/MoveSpeed/Content/Detail/Value";
    struct Case {
        std::int32_t unit;
        const char* interval;
        const char* speed;
    };
    // Whole values drop their decimals, so the rows read "2" and "1", not "2.0" and "1.0".
    for (const Case c : {Case{1100, "0.8", "2"}, Case{1030, "1.2", "1.3"}, Case{1010, "1", "1.5"}}) {
        SCOPED_TRACE(c.unit);
        Prepare(2, c.unit, 1, 0, 0);
        OpenDetail(c.unit);
        EXPECT_EQ(Body(interval), c.interval);
        EXPECT_EQ(Body(speed), c.speed);
        EXPECT_FALSE(Shown("LevelUp/FitContentPanel/Main/Dis02"));
        EXPECT_EQ(Body("Main/Dis02"), "") << "no placeholder behind the hidden second description";
        lobby->levelUp->CloseDetail();
        Seconds(0.3f);
    }

    // Troop 1010 from level 4 to 5: the move speed row counts from what it showed to
    // what it shows at the new level, in hundreds to one decimal all the way.
    Prepare(4, 1010, 4, 25, 1000);
    OpenDetail(1010);
    const std::string before = Body(speed);
    Click(&Upgrade().gameObject());
    std::vector<std::string> counted;
    // 60 steps of 0.025 s cover 1.5 s, enough for the count to end, so the last sample must equal
    // the final text.
    for (int frame = 0; frame < 60; ++frame) {
        Seconds(0.025f);
        counted.push_back(Body(speed));
    }
    const std::string after = Body(speed);
    std::int32_t next = 0;
    // The bonus is read from the level table and added to the record's 150, then divided by 100
    // like the row. The call needs next as an argument, but its result is not used.
    const std::int32_t bonus = Singleton<LevelVODictionary>::Dock().GetUnitAddAttrValueWithLevel(2, 5, 1010, next);
    EXPECT_EQ(after, ShownNumber::Measure((150 + bonus) / 100.0, 1)) << "the row at level 5";
    EXPECT_EQ(counted.back(), after);
    // Ordered by size, so the range check holds whether the row counts up, down or not at all.
    const double low = std::min(Number(before), Number(after)), high = std::max(Number(before), Number(after));
    for (const std::string& text : counted) {
        SCOPED_TRACE(text);
        // Formatting the parsed number again must give the same text. A sample such as "1.53"
        // would come back with one decimal and fail.
        EXPECT_EQ(text, ShownNumber::Measure(Number(text), 1)) << "one decimal at most";
        EXPECT_GE(Number(text), low);
        EXPECT_LE(Number(text), high);
    }
    // The interval row still shows its level 1 value after the upgrade.
    EXPECT_EQ(Body(interval), "1");
}

} // namespace
