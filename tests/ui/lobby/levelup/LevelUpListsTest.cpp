#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelUpPageTest.h"
#include "engine/ui/RectTransform.h"
#include "support/NullServices.h"
#include "ui/lobby/levelup/LevelUpRules.h"

using namespace KV;

namespace {

class LevelUpListsTest : public testing_support::LevelUpPageTest {
protected:
    float StripX() const {
        return dynamic_cast<engine::RectTransform&>(Page("Viewport/Content")).anchoredPosition().x;
    }
};

TEST_F(LevelUpListsTest, CardsFollowTheirTabsAndTheUnlockOrder) {
    // Troops arrive by unit id with (unlock value, order) (2, 5), (1, 9), (2, 7); unit 1
    // is filed under tab 3 and the camp 2000 under the hero list.
    UseLevelUpRows({Row(1, 1010, 0, 1, 2, 5), Row(2, 1010, 1, 1, 2, 5), Row(3, 1030, 0, 1, 1, 9),
                    Row(4, 1030, 1, 1, 1, 9), Row(5, 1100, 0, 1, 2, 7), Row(6, 1100, 1, 1, 2, 7),
                    Row(7, 1, 0, 3, 1, 1), Row(8, 1, 1, 3, 1, 1), Row(9, 2000, 0, 0, 1, 1), Row(10, 2000, 1, 0, 2, 1),
                    Row(11, 110, 0, 2, 1, 6), Row(12, 110, 1, 2, 1, 6, 3, 1)});
    Open();
    EXPECT_EQ(ListOrder(kTroops), (std::vector<std::int32_t>{1030, 1010, 1100}));
    EXPECT_EQ(ListOrder(kSpecials), (std::vector<std::int32_t>{110}));
    EXPECT_EQ(ListOrder(kHeroes), (std::vector<std::int32_t>{2000}));
    EXPECT_EQ(Card(1), nullptr);
    EXPECT_EQ(lobby->levelUpUnitGoes.size(), 5u);
    // Opening again rebuilds the cards rather than adding to them.
    lobby->RefreshLevelUp2();
    EXPECT_EQ(lobby->levelUpUnitGoes.size(), 5u);
    EXPECT_EQ(ListOrder(kTroops), (std::vector<std::int32_t>{1030, 1010, 1100}));
}

TEST_F(LevelUpListsTest, HeroesComeUnlockedFirstThenByQuality) {
    for (std::int32_t id : {120, 130, 140}) AddHero(id);
    // 120: quality 5, locked by cards; 130: quality 2, unlocked by world 1; 140: quality 5,
    // unlocked by world 1.
    UseLevelUpRows({Row(1, 120, 0, 0, 1, 1), Row(2, 120, 1, 0, 10, 1, 5, 1), Row(3, 130, 0, 0, 1, 2),
                    Row(4, 130, 1, 0, 1, 2, 2, 0), Row(5, 140, 0, 0, 1, 3), Row(6, 140, 1, 0, 1, 3, 5, 0)});
    Open();
    EXPECT_EQ(ListOrder(kHeroes), (std::vector<std::int32_t>{140, 130, 120}));
}

TEST_F(LevelUpListsTest, ACardShowsItsCountersLockAndDot) {
    struct Case {
        const char* what;
        std::int32_t unit, level, cards, maxMap;
        const char* counter;
        float fill;
        bool dot, locked;
    };
    SetRecord(RecordType::Coin, 100000);
    for (const Case c : {
             Case{"cards short of the next step", 1010, 3, 2, 2, "2/5", 0.4f, false, false},
             Case{"cards over the next step", 1010, 3, 7, 2, "7/5", 1.f, true, false},
             Case{"a last step counts without a cost", 1010, 6, 30, 2, "30/--", 1.f, false, false},
             Case{"at the world's level cap", 1010, 3, 7, 1, "7/5", 1.f, false, false},
         }) {
        SCOPED_TRACE(c.what);
        Normal().MaxMap = c.maxMap;
        SetUnit(c.unit, c.level, c.cards);
        if (!lobby) Open();
        lobby->RefreshLevelUp2();
        lobby->RefreshLevelUp();
        engine::GameObject* card = Card(c.unit);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(TextOf(&card->transform(), "State/Card/Text"), c.counter);
        EXPECT_FLOAT_EQ(ImageOf(&card->transform(), "State/Card/Progress")->fillAmount(), c.fill);
        EXPECT_EQ(Shown(card, "Dot"), c.dot);
        EXPECT_EQ(Shown(card, "LockIcon"), c.locked);
        EXPECT_EQ(TextOf(&card->transform(), "State/LevIcon/Lev"), std::to_string(c.level));
        EXPECT_EQ(Shown(card, "State/LevIcon"), true);
    }
}

TEST_F(LevelUpListsTest, ALockedHeroCountsItsCardsAgainstTheUnlockPrice) {
    // The hero 110 unlocking with 10 cards; a price of 0 fills the bar instead of dividing.
    struct Case {
        std::int32_t price, cards;
        const char* counter;
        float fill;
        bool dot;
    };
    for (const Case c : {Case{10, 4, "4/10", 0.4f, false}, Case{10, 10, "10/10", 1.f, true},
                         Case{0, 0, "0/0", 1.f, true}}) {
        SCOPED_TRACE(c.counter);
        UseLevelUpRows({Row(1, 110, 0, 2, 1, 6), Row(2, 110, 1, 2, c.price, 6, 3, 1)});
        // Still locked: its entry may stand from the packaged rows, which open it by world.
        Entry(110, 1).Lock = 1;
        Entry(110, 1).Card = c.cards;
        if (!lobby) Open();
        lobby->RefreshLevelUp2();
        lobby->RefreshLevelUp();
        engine::GameObject* card = Card(110);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(Shown(card, "LockIcon"));
        EXPECT_TRUE(Shown(card, "State/Fragments"));
        EXPECT_TRUE(Shown(card, "State/Card"));
        EXPECT_FALSE(Shown(card, "State/Lock"));
        EXPECT_FALSE(Shown(card, "State/LevIcon"));
        EXPECT_EQ(TextOf(&card->transform(), "State/Card/Text"), c.counter);
        EXPECT_FLOAT_EQ(ImageOf(&card->transform(), "State/Card/Progress")->fillAmount(), c.fill);
        EXPECT_EQ(Shown(card, "Dot"), c.dot);
        EXPECT_TRUE(Grey(ImageOf(&card->transform(), "Icon")));
    }
}

TEST_F(LevelUpListsTest, TheTabAndMenuDotsFollowTheCardsAndTheHeroLevel) {
    struct Case {
        const char* what;
        std::int32_t coin, frags, troopCards, heroLevel;
        bool troopDot, heroDot, menuDot;
    };
    // Troop 1010 at level 2 needs 2 cards and 100 coin; the hero level 2 needs 2
    // fragments and 100 coin.
    for (const Case c : {
             Case{"nothing to do", 0, 0, 0, 2, false, false, false},
             Case{"a troop can rise", 100, 0, 2, 2, true, false, true},
             Case{"the hero level can rise", 100, 2, 0, 2, false, true, true},
             Case{"the hero level is at the world's cap", 10000, 20, 0, 3, false, true, false},
             Case{"the hero level is at its top", 10000, 100, 0, 5, false, false, false},
         }) {
        SCOPED_TRACE(c.what);
        SetRecord(RecordType::Coin, c.coin);
        SetRecord(RecordType::HeroFrag, c.frags);
        SetUnit(1010, 2, c.troopCards);
        Levels().SetUnitLevel(110, c.heroLevel, 0);
        if (!lobby) Open();
        // The menu dot is only ever switched on by the hero level panel: start from off.
        At("Container/MenuPanel/Menu/LevelUp/Dot").gameObject().SetActive(false);
        lobby->RefreshLevelUp2();
        lobby->RefreshLevelUp();
        EXPECT_EQ(Shown(Card(1010), "Dot"), c.troopDot);
        EXPECT_EQ(Page("Viewport/BtnGroup/troop/Dot").gameObject().activeSelf(), c.troopDot);
        EXPECT_EQ(Page(std::string(kHeroLevel) + "up/Dot").gameObject().activeSelf(), c.heroDot);
        EXPECT_EQ(LevelUpMenuDot(), c.menuDot);
        EXPECT_FALSE(Page(std::string(kHeroLevel) + "WeaponBox/Dot").gameObject().activeSelf());
    }
    // Three unworn items of one kind can be composed: the weapon box and the menu light.
    for (int i = 0; i < 3; ++i) Singleton<EquipSystem>::Dock().PushNewWeapon(1, 0, 1);
    lobby->RefreshLevelUp();
    EXPECT_TRUE(Page(std::string(kHeroLevel) + "WeaponBox/Dot").gameObject().activeSelf());
    EXPECT_TRUE(LevelUpMenuDot());
}

TEST_F(LevelUpListsTest, TabsSlideBetweenTheHeroAndTroopAreas) {
    Open();
    Seconds(0.5f);
    // The first build slides to the heroes.
    EXPECT_TRUE(lobby->showHeroView);
    EXPECT_FLOAT_EQ(StripX(), 1080.f);
    Click(&Page("Viewport/BtnGroup/hero").gameObject());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(StripX(), 1080.f);
    Click(&Page("Viewport/BtnGroup/troop").gameObject());
    Seconds(0.2f);
    // The flag changes only when the slide ends.
    EXPECT_TRUE(lobby->showHeroView);
    Seconds(0.2f);
    EXPECT_FALSE(lobby->showHeroView);
    EXPECT_FLOAT_EQ(StripX(), 0.f);
    // A rebuild while the troops show slides back to the heroes.
    lobby->RefreshLevelUp2();
    Seconds(0.4f);
    EXPECT_TRUE(lobby->showHeroView);
    EXPECT_FLOAT_EQ(StripX(), 1080.f);
}

TEST_F(LevelUpListsTest, CardClicksOpenTheDetailTheHeroPanelOrATip) {
    Normal().MaxMap = 1;
    UseLevelUpRows({Row(1, 1010, 0, 1, 1, 1), Row(2, 1010, 1, 1, 2, 1), Row(3, 1030, 0, 1, 2, 2),
                    Row(4, 1030, 1, 1, 2, 2), Row(5, 110, 0, 0, 1, 3), Row(6, 110, 1, 0, 10, 3, 3, 1)});
    Open();
    // A locked troop: the tip with its world.
    Click(Card(1030));
    EXPECT_EQ(TakeTip(), "Unlocks at world 2");
    EXPECT_FALSE(Shown("LevelUp"));
    // The hero card asks the unit screens for the hero panel, once a click.
    const testing_support::NullUnitSheets& sheets = *testing_support::InstalledNullUnitSheets();
    Click(Card(110));
    EXPECT_FALSE(Shown("LevelUp"));
    // A refilled card still runs its action once.
    lobby->RefreshLevelUpNode(110);
    Click(Card(110));
    ASSERT_EQ(sheets.Names(), (std::vector<std::string>{"SetShowHeroFit", "SetShowHeroFit"}));
    EXPECT_EQ(sheets.calls[1].unitId, 110);
    EXPECT_FALSE(Shown("LevelUp"));
    // An unlocked troop opens the detail over the lobby.
    Click(Card(1010));
    EXPECT_TRUE(Shown("LevelUp"));
    EXPECT_FALSE(Shown("Container"));
    EXPECT_EQ(TextOf(lobby->transform(), "LevelUp/FitContentPanel/Main/Name"), "Swordsman");
}

TEST(LevelUpRulesTest, TroopInsertionAndHeroOrder) {
    std::vector<LevelUpRules::Sortable> list;
    for (const LevelUpRules::Sortable unit : {LevelUpRules::Sortable{1, 2, 5}, LevelUpRules::Sortable{2, 1, 9},
                                              LevelUpRules::Sortable{3, 2, 7}})
        LevelUpRules::InsertByUnlock(list, unit);
    std::vector<std::int32_t> ids;
    for (const auto& unit : list) ids.push_back(unit.unitId);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 1, 3}));

    std::vector<LevelUpRules::HeroKey> heroes{{1, false, 5}, {2, true, 2}, {3, true, 5}};
    LevelUpRules::SortHeroes(heroes);
    EXPECT_EQ(heroes[0].unitId, 3);
    EXPECT_EQ(heroes[1].unitId, 2);
    EXPECT_EQ(heroes[2].unitId, 1);
}

} // namespace
