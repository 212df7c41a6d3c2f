/*
 * Tests the hero level panel of the lobby, both what it shows and what a level up does. Prepare
 * sets level, fragments and coin, the lobby is opened or refreshed, and the checks read the
 * widgets, the values in memory and the stored values. The stored values matter because a payment
 * and its level must be written together or not at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "LevelUpPageTest.h"

using namespace KV;

namespace {

// The hero 110's level 4 step costs 10 fragments and 600 coin; level 5 is the top.
class HeroLevelTest : public testing_support::LevelUpPageTest {
protected:
    engine::Transform& Panel() const { return Page(std::string(kHeroLevel)); }
    bool PanelShown(const std::string& path) const { return Panel().Find(path)->gameObject().activeSelf(); }
    // Only the records are stored here; the level stays in memory. A test that compares the stored
    // level without a successful level up has to call Levels().Save() first.
    void Prepare(std::int32_t level, std::int32_t frags, std::int32_t coin) {
        Levels().SetUnitLevel(110, level, 0);
        SetRecord(RecordType::HeroFrag, frags);
        SetRecord(RecordType::Coin, coin);
        RecordCentre::Save();
    }
};

TEST_F(HeroLevelTest, ThePanelShowsTheCostAndWhetherItCanBePaid) {
    struct Case {
        const char* what;
        std::int32_t level, frags, coin;
        const char* counter;
        float fill;
        bool usable, full;
    };
    // The counter is owned over needed, and the bar is their ratio capped at 1: 6/10 fills 0.6,
    // 15/10 fills 1. Red marks missing fragments only, so the coin case keeps a plain counter.
    for (const Case c : {
             Case{"fragments short", 4, 6, 1000, "<color=red>6</color>/10", 0.6f, false, false},
             Case{"fragments and coin enough", 4, 15, 1000, "15/10", 1.f, true, false},
             Case{"coin short", 4, 15, 100, "15/10", 1.f, false, false},
             Case{"at the top level", 5, 100, 10000, "100/20", 1.f, false, true},
         }) {
        SCOPED_TRACE(c.what);
        Prepare(c.level, c.frags, c.coin);
        if (!lobby) Open();
        // Put out by hand, so a lit dot below can only come from the refresh.
        At("Container/MenuPanel/Menu/LevelUp/Dot").gameObject().SetActive(false);
        lobby->RefreshHeroLevelView();
        EXPECT_EQ(TextOf(&Panel(), "level"), "Lv: " + std::to_string(c.level));
        EXPECT_EQ(TextOf(&Panel(), "Card/Num/Text"), c.counter);
        EXPECT_FLOAT_EQ(ImageOf(&Panel(), "Card/Num/Image")->fillAmount(), c.fill);
        engine::Image* button = ImageOf(&Panel(), "up/up");
        EXPECT_EQ(Grey(button), !c.usable);
        EXPECT_EQ(button->raycastTarget(), c.usable);
        EXPECT_EQ(PanelShown("up/Dot"), c.usable);
        EXPECT_EQ(LevelUpMenuDot(), c.usable);
        EXPECT_EQ(PanelShown("up/up"), !c.full);
        EXPECT_EQ(PanelShown("up/fullLevel"), c.full);
    }
}

TEST_F(HeroLevelTest, ALevelUpPaysThenRaisesAndStoresBoth) {
    Prepare(4, 15, 1000);
    Open();
    // A missing button reaches Click as null instead of being dereferenced here.
    Click(Panel().Find("up/up") ? &Panel().Find("up/up")->gameObject() : nullptr);
    // One step from level 4 leaves 15 - 10 = 5 fragments and 1000 - 600 = 400 coin.
    EXPECT_EQ(Levels().GetCurHeroLevel(), 5);
    EXPECT_EQ(Record(RecordType::HeroFrag), 5);
    EXPECT_EQ(Record(RecordType::Coin), 400);
    EXPECT_EQ(StoredLevel(110), "5");
    EXPECT_EQ(StoredRecord(RecordType::HeroFrag), "5");
    EXPECT_EQ(StoredRecord(RecordType::Coin), "400");
    EXPECT_EQ(TextOf(&Panel(), "level"), "Lv: 5");
    EXPECT_TRUE(PanelShown("up/fullLevel"));
}

TEST_F(HeroLevelTest, ARefusedLevelUpChangesNothing) {
    struct Case {
        const char* what;
        std::int32_t frags, coin;
        bool storeRefuses;
    };
    // 599 is one coin under the price. The last case could pay, so only the refusing records can
    // stop it.
    for (const Case c : {Case{"fragments short", 6, 1000, false}, Case{"coin short", 15, 599, false},
                         Case{"the records refuse the payment", 15, 1000, true}}) {
        SCOPED_TRACE(c.what);
        Prepare(4, c.frags, c.coin);
        Levels().Save();
        if (!lobby) Open();
        const std::string frags = StoredRecord(RecordType::HeroFrag), coin = StoredRecord(RecordType::Coin);
        if (c.storeRefuses) Singleton<RecordCentre>::Dock().EnActive();
        // Called directly because a greyed button takes no clicks; this way the method's own
        // checks are reached.
        lobby->levelUp->UpLevelHeroLevel();
        // The records must accept changes again before the test goes on, whatever the outcome
        // above.
        if (c.storeRefuses) Singleton<RecordCentre>::Dock().Active();
        EXPECT_EQ(Levels().GetCurHeroLevel(), 4);
        EXPECT_EQ(Record(RecordType::HeroFrag), c.frags);
        EXPECT_EQ(Record(RecordType::Coin), c.coin);
        EXPECT_EQ(StoredLevel(110), "4");
        EXPECT_EQ(StoredRecord(RecordType::HeroFrag), frags);
        EXPECT_EQ(StoredRecord(RecordType::Coin), coin);
    }
}

} // namespace
