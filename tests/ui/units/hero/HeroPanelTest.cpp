/*
 * Plays the hero panel as a player would meet it: a test writes the save entry, the records and
 * the table rows, opens the panel, clicks, lets time pass, and then compares both the widgets and
 * the save data. What the panel shows is taken in when it opens, so the setup comes before Open.
 * The tests with a table of cases run them all on one panel and hide it after each, so a case
 * starts from a fresh opening. Rules are set before the level entry is written, because replacing
 * a rule makes the entries anew.
 */
#include "HeroPanelTest.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace KV;
using namespace hero_panel_test;

namespace {

// The unlock types stand for cards (1), coin (2) and diamonds (3), while 0 has nothing to pay. A
// card price shows as a progress bar, the other two as an icon with a number, and the last case
// shows neither.
TEST_F(HeroPanelTest, ALockedHeroShowsItsUnlockPriceByKindAndUnlocksOnlyWhenPaid) {
    struct Case {
        const char* what;
        std::int32_t type, value;
        std::int32_t cards, coin, diamonds;
        bool unlockShown, progressShown, priceShown;
        std::string priceIcon, price, progress;
        // The fill is held over needed, stopped at full: 30 of 20 cards gives 1 and not 1.5, 5 of
        // 20 gives 0.25.
        float fill;
        bool affordable;
    };
    const std::vector<Case> cases = {
        {"30 of 20 cards", 1, 20, 30, 0, 0, true, true, false, "", "", "30/20", 1.f, true},
        {"5 of 20 cards", 1, 20, 5, 0, 0, true, true, false, "", "", "<color=red>5</color>/20", 0.25f, false},
        {"500 coin, 800 held", 2, 500, 0, 800, 0, true, false, true, "icon_Coin", "500", "", 0.f, true},
        {"50 diamonds, 10 held", 3, 50, 0, 0, 10, true, false, true, "icon_Diamond", "50", "", 0.f, false},
        {"unlocked by a world", 0, 3, 0, 0, 0, false, false, false, "", "", "", 0.f, false},
    };
    for (const Case& c : cases) {
        // The rule goes first: it makes the level entries anew, so Lock and Card must be written
        // to the entry that exists afterwards.
        SetUnlockRule(c.type, c.value);
        // Type 0 leaves Lock at 0, and still the weapons row is expected to be hidden. That rule
        // has the value 3 while the fixture sets MaxMap to 1, so Lock alone does not make a hero
        // count as open.
        Evolution().Lock = c.type > 0 ? 1 : 0;
        Evolution().Card = c.cards;
        RecordCentre::SetRecord(RecordType::Coin, c.coin, 0);
        RecordCentre::SetRecord(RecordType::Diamond, c.diamonds, 0);
        Open();
        engine::GameObject* unlock = Info("Unlock");
        engine::GameObject* progress = Info("strengthen/contentItem/Fragments");
        EXPECT_EQ(Shown(unlock), c.unlockShown) << c.what;
        EXPECT_EQ(Shown(progress), c.progressShown) << c.what;
        EXPECT_FALSE(Shown(At(panel->heroHeadTF.get(), "weaponry"))) << c.what;
        if (c.unlockShown) {
            EXPECT_EQ(Grey(unlock), !c.affordable) << c.what;
            // The button's children are taken by index, so their order in the template matters:
            // the icon, the price, and a third child that is shown when there is no price.
            engine::GameObject* icon = &unlock->transform().GetChild(0)->gameObject();
            engine::GameObject* price = &unlock->transform().GetChild(1)->gameObject();
            engine::GameObject* third = &unlock->transform().GetChild(2)->gameObject();
            EXPECT_EQ(Shown(icon), c.priceShown) << c.what;
            EXPECT_EQ(Shown(price), c.priceShown) << c.what;
            EXPECT_EQ(Shown(third), !c.priceShown) << c.what;
            if (c.priceShown) {
                EXPECT_EQ(SpriteOf(icon), c.priceIcon) << c.what;
                EXPECT_EQ(TextOf(price), c.price) << c.what;
            } else {
                // Among the cases with a button, only the card rule gets here. The held number
                // turns red when it is too small and stays plain when it is enough, also when it
                // is over, as in 30/20.
                EXPECT_EQ(TextIn(progress), c.progress) << c.what;
                EXPECT_FLOAT_EQ(At(progress, "silider/silider_face/silider_face_man")->GetComponent<engine::Image>()->fillAmount(),
                                c.fill)
                    << c.what;
                EXPECT_EQ(SpriteOf(At(progress, "Face")), "fragments-110") << c.what;
            }
        }
        // Attributes and skills show either way.
        EXPECT_TRUE(Shown(Info("information/view/Content/MoveSpeed"))) << c.what;

        // The click is sent in the type 0 case too, where the button is hidden, and must then
        // change nothing.
        Click(unlock);
        Seconds(1.f);
        const bool paid = c.unlockShown && c.affordable;
        if (c.type > 0) {
            EXPECT_EQ(Evolution().Lock, paid ? 0 : 1) << c.what;
        }
        // The price is taken and not the whole stock: 30 cards less 20 leave 10, while the unpaid
        // 5 stay 5. In the same way 800 coin less 500 leave 300.
        EXPECT_EQ(Evolution().Card, c.cards - (paid && c.type == 1 ? c.value : 0)) << c.what;
        EXPECT_EQ(Coin(), c.coin - (paid && c.type == 2 ? c.value : 0)) << c.what;
        // Diamonds stay as they were throughout, since the one diamond price, 50, is more than the
        // 10 held.
        EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Diamond, 0), c.diamonds) << c.what;
        // After payment the open panel changes by itself: the price and the progress go, and the
        // evolution cost and its button appear without a second Open.
        if (paid) {
            EXPECT_FALSE(Shown(unlock)) << c.what;
            EXPECT_FALSE(Shown(progress)) << c.what;
            EXPECT_TRUE(Shown(Evo("demand"))) << c.what;
            EXPECT_TRUE(Shown(panel->evolutionGo.get())) << c.what;
        }
        panel->Hide();
    }
}

TEST_F(HeroPanelTest, TheAnnouncementTellsOfTheUnlockedHero) {
    // This is a reference to the recorder's own list, so the comparison below sees what the click
    // adds. It expects a single announcement whose only value is the hero's id. The coin matches
    // the price exactly, 100 for 100, which is enough to pay.
    const std::vector<std::vector<std::int32_t>>& announced = testing_support::TestHeroUnlockAnnouncement().announced;
    SetUnlockRule(2, 100);
    RecordCentre::SetRecord(RecordType::Coin, 100, 0);
    Evolution().Lock = 1;
    Open();
    Click(Info("Unlock"));
    Seconds(1.f);
    EXPECT_EQ(announced, std::vector<std::vector<std::int32_t>>{{kHero}});
    EXPECT_EQ(Coin(), 0);
}

// The evolve button greys and names the world that lifts the cap once the step reaches
// the cap of the furthest world, and a click then changes nothing.
TEST_F(HeroPanelTest, TheWorldCapGreysTheEvolveButtonAndStopsTheClick) {
    struct Case {
        const char* what;
        // The fixture sets MaxMap to 1, so cap1 is the cap in force, and cap2 decides whether a
        // later world lifts it. With 1 and 5 a hero at level 1 is stopped and world 2 is named;
        // with 1 and 1 there is no world to name.
        std::int32_t cap1, cap2;
        std::int32_t cards, coin;
        bool canEvolve;
        std::string caption;  // MaxWorld, or empty when "Text" shows instead
        std::string tip;
    };
    // Evolution level 1: the step costs 5 cards and 500 coin.
    const std::vector<Case> cases = {
        {"below the cap", 3, 5, 5, 500, true, "", ""},
        {"at the cap, world 2 lifts it", 1, 5, 5, 500, false, "World 2", ""},
        {"at the cap, no world lifts it", 1, 1, 5, 500, false, "Max level reached", ""},
        {"short of cards", 3, 5, 4, 500, false, "", "未满足进化条件"},
        {"short of coin", 3, 5, 5, 499, false, "", "未满足进化条件"},
    };
    for (const Case& c : cases) {
        SetUnlockRule(1, 10);
        SetHeroCaps(c.cap1, c.cap2);
        LevelStruct& entry = Evolution();
        entry.Lock = 0;
        entry.Level = 1;
        entry.Card = c.cards;
        RecordCentre::SetRecord(RecordType::Coin, c.coin, 0);
        Open();
        engine::GameObject* button = panel->evolutionGo.get();
        ASSERT_TRUE(Shown(button)) << c.what;
        EXPECT_EQ(Grey(button), !c.canEvolve) << c.what;
        EXPECT_EQ(Shown(At(button, "MaxWorld")), !c.caption.empty()) << c.what;
        EXPECT_EQ(Shown(At(button, "Text")), c.caption.empty()) << c.what;
        if (!c.caption.empty()) {
            EXPECT_EQ(TextOf(At(button, "MaxWorld")), c.caption) << c.what;
        }
        // The dot on the evolution tab follows the same condition as the button: it shows only
        // when the step can really be taken.
        EXPECT_EQ(Shown(At(panel->evolutionTab.get(), "Dot")), c.canEvolve) << c.what;
        EXPECT_EQ(TextIn(Evo("demand/Fragments")), c.cards < 5 ? "<color=red>4</color>/5" : "5/5") << c.what;

        // Grey buttons are clicked as well. A capped hero gives no tip, since the caption already
        // tells why; missing cards or coin give the tip.
        Click(button);
        EXPECT_EQ(TakeTip(), c.tip) << c.what;
        EXPECT_EQ(entry.Level, c.canEvolve ? 2 : 1) << c.what;
        EXPECT_EQ(entry.Card, c.cards - (c.canEvolve ? 5 : 0)) << c.what;
        // Level and Card are checked right after the click, the coin only after a further second,
        // so the test does not ask for the coin to drop in the same frame.
        Seconds(1.f);
        EXPECT_EQ(Coin(), c.coin - (c.canEvolve ? 500 : 0)) << c.what;
        // Only the first case gets here. It spends all it has, 5 of 5 cards and 500 of 500 coin,
        // so both amounts of the next step are short and shown in red.
        if (c.canEvolve) {
            EXPECT_EQ(TextOf(At(panel->heroHeadTF.get(), "name/add")), "+2") << c.what;
            // The next step costs 10 cards and 1500 coin.
            EXPECT_EQ(TextIn(Evo("demand/Fragments")), "<color=red>0</color>/10") << c.what;
            EXPECT_EQ(TextIn(Evo("demand/coin")), "<color=red>1500</color>") << c.what;
        }
        panel->Hide();
    }
}

// The hero holds exactly what the step from level 2 costs, 10 cards and 1500 coin, and the caps of
// 5 keep the world limit out of the way. Level 3 is the last one, so nothing is left to pay for.
TEST_F(HeroPanelTest, EvolvingToTheLastLevelHidesTheCostAndTheButton) {
    SetHeroCaps(5, 5);
    Model::NormalSave().MaxMap = 2;
    LevelStruct& entry = Evolution();
    entry.Lock = 0;
    entry.Level = 2;
    entry.Card = 10;
    RecordCentre::SetRecord(RecordType::Coin, 1500, 0);
    Open();
    Click(panel->evolutionGo.get());
    EXPECT_EQ(entry.Level, 3);
    EXPECT_FALSE(Shown(Evo("demand")));
    EXPECT_FALSE(Shown(panel->evolutionGo.get()));
    // At the last level a click does nothing.
    panel->OnEvolveClick();
    // The handler was called directly because the button is hidden by now; it must leave the level
    // alone and give no tip.
    EXPECT_EQ(entry.Level, 3);
    EXPECT_EQ(TakeTip(), "");
}

// Stage items: one per evolution level until the first level without function groups;
// the levels reached are marked unlocked, and an evolution marks the next.
TEST_F(HeroPanelTest, TheStageListEndsAtTheFirstLevelWithoutGroups) {
    constexpr std::int32_t group = 99110;
    Record().EvolutionLevelGroup = group;
    // Level 0 has no groups and does not end the list, which starts at level 1. Levels 1 to 3 have
    // groups, level 4 has none and ends it, and level 5 is not reached although it has one: three
    // items.
    AddLevelRows({LevelRow(group, 0, {}, 1, 0), LevelRow(group, 1, {Group(0, {1, 0})}, 1, 0),
                  LevelRow(group, 2, {Group(0, {1, 0})}, 1, 0), LevelRow(group, 3, {Group(0, {1, 0})}, 1, 0),
                  LevelRow(group, 4, {}, 1, 0), LevelRow(group, 5, {Group(0, {1, 0})}, 0, 0)});
    SetHeroCaps(5, 5);
    LevelStruct& entry = Evolution();
    entry.Lock = 0;
    entry.Level = 1;
    // One card is the whole price here, as the rows of levels 1 to 4 ask for one card and no coin.
    entry.Card = 1;
    Open();
    ASSERT_EQ(panel->evolutionGos.size(), 3u);
    std::vector<std::string> adds;
    std::vector<bool> unlocked;
    for (const auto& item : panel->evolutionGos) {
        adds.push_back(TextOf(At(item.get(), "Add/Text")));
        // A stage counts as unlocked only if its open mark is shown and its lock is hidden, so an
        // item showing both would fail.
        unlocked.push_back(Shown(At(item.get(), "unlock")) && !Shown(At(item.get(), "lock")));
    }
    EXPECT_EQ(adds, (std::vector<std::string>{"+1", "+2", "+3"}));
    EXPECT_EQ(unlocked, (std::vector<bool>{true, false, false}));
    Click(panel->evolutionGo.get());
    ASSERT_EQ(entry.Level, 2);
    EXPECT_TRUE(Shown(At(panel->evolutionGos[1].get(), "unlock")));
    EXPECT_FALSE(Shown(At(panel->evolutionGos[2].get(), "unlock")));

    // Hiding destroys the items.
    panel->Hide();
    // Hiding empties both lists and clears the hero pointer, so anything taken from them before
    // must not be used after it.
    EXPECT_TRUE(panel->evolutionGos.empty());
    EXPECT_TRUE(panel->evolutions.empty());
    EXPECT_EQ(panel->hero, nullptr);
    EXPECT_FALSE(panel->Shown());
}

TEST_F(HeroPanelTest, AHeroAtTheLastLevelOpensWithoutCostAndAllStagesUnlocked) {
    constexpr std::int32_t group = 99120;
    Record().EvolutionLevelGroup = group;
    // Level 2 is the highest row of the group and costs nothing, so a hero at level 2 has no
    // further step. Both stages are at or below that level and therefore open.
    AddLevelRows({LevelRow(group, 1, {Group(0, {1, 0})}), LevelRow(group, 2, {Group(0, {1, 0})}, 0, 0)});
    LevelStruct& entry = Evolution();
    entry.Lock = 0;
    entry.Level = 2;
    Open();
    EXPECT_FALSE(Shown(Evo("demand")));
    EXPECT_FALSE(Shown(panel->evolutionGo.get()));
    ASSERT_EQ(panel->evolutionGos.size(), 2u);
    for (const auto& item : panel->evolutionGos) EXPECT_TRUE(Shown(At(item.get(), "unlock")));
    // An unlocked hero shows its weapons row instead of a price.
    EXPECT_TRUE(Shown(At(panel->heroHeadTF.get(), "weaponry")));
    EXPECT_FALSE(Shown(Info("Unlock")));
}

TEST_F(HeroPanelTest, DescriptionsTakeTheSecondOfEachValuePairForTheirMarks) {
    struct Case {
        std::string text;
        std::vector<std::int32_t> values;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"A+#", {7, 40}, "A+40"},
        {"plain text", {7, 40}, "plain text"},
        {"#% HP, #% attack", {1, 10, 3, 25}, "10% HP, 25% attack"},
        {"a#b#c", {1, 2}, "a2bc"},
    };
    // Values are read in pairs, and the marks take the second of a pair in turn: {1, 10, 3, 25}
    // puts in 10 and then 25. A mark with no pair left is dropped, so "a#b#c" with {1, 2} becomes
    // "a2bc"; text without marks stays unchanged.
    for (const Case& c : cases) EXPECT_EQ(HeroPanel::FillPlaceholders(c.text, c.values), c.shown) << c.text;
}

TEST_F(HeroPanelTest, TheTabsSlideTheStripAndTheInformationTabRebuildsOnlyFromEvolution) {
    Open();
    // The position is read anew at each call, so the same lambda serves before and after a slide.
    auto x = [this] { return dynamic_cast<engine::RectTransform&>(panel->strip->transform()).anchoredPosition().x; };
    EXPECT_FLOAT_EQ(x(), HeroPanel::InformationX);
    AUnit* first = panel->hero;
    Click(panel->informationTab.get());
    EXPECT_EQ(panel->hero, first) << "no rebuild while the information view is in sight";
    Click(panel->evolutionTab.get());
    Seconds(0.5f);
    EXPECT_TRUE(panel->showEvolutionView);
    EXPECT_FLOAT_EQ(x(), HeroPanel::EvolutionX);
    Click(panel->informationTab.get());
    Seconds(0.5f);
    EXPECT_FALSE(panel->showEvolutionView);
    EXPECT_FLOAT_EQ(x(), HeroPanel::InformationX);
    // Only the presence of a hero is checked. Comparing with the first pointer would prove
    // nothing, since a rebuilt unit may get the same address.
    EXPECT_NE(panel->hero, nullptr);
}

TEST_F(HeroPanelTest, ClosingShrinksThePanelThenRunsTheCallback) {
    Open();
    EXPECT_FLOAT_EQ(panel->HeroExtensionFitPanel->transform().localScale().x, 1.f);
    int done = 0;
    // The callback waits for the shrinking to finish: it has not run after 0.1 s, and has run
    // exactly once by 0.3 s, when the scale is 0.
    panel->Close([&done] { ++done; });
    Seconds(0.1f);
    EXPECT_EQ(done, 0);
    Seconds(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(panel->HeroExtensionFitPanel->transform().localScale().x, 0.f);
}

} // namespace
