/*
 * Takes offers through the reward page's package view and checks both what the cards show and what
 * reaches the run. The usual path is Open, which starts the battle, then Offer, which builds the
 * reward, then Show, which hands it to the manager and ticks the clock until the lone offer opens;
 * Click and Confirm follow, and the save, manager or battle is read back. Tests that look only at
 * the cards call ShowPackageItem directly, without the manager. Grants are kept in the save, so
 * tests that grant in a loop call FreshRun before each battle.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "contracts/IBattleController.h"
#include "data/model/MagicObject.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/item/MagicVODictionary.h"
#include "engine/core/Log.h"
#include "progression/run/Node.h"
#include "ui/rewards/package/PackageViewTest.h"

using namespace KV;

namespace package_view_test {
namespace {

// Counts plain substrings and resumes one character after each hit, so overlapping hits count too:
// "aa" is found twice in "aaa". An id is also found inside a longer number, so callers pick ids or
// delimiters that keep entries apart.
std::int32_t Count(const std::string& text, const std::string& part) {
    std::int32_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Runs one script over four reward types. The second card is the one confirmed, so a page that
// granted the first card, or both, would fail.
TEST_F(PackageViewTest, EveryPackageKindShowsOneCardPerItemAndGrantsTheChosenOneOnce) {
    // The optional lists go straight into the matching parameters of Offer; a list that the type
    // does not use stays unset rather than empty.
    struct Case {
        const char* what;
        RewardType type;
        std::optional<IdList> units, components, targets, magics;
        std::vector<std::string> titles;
        // What the run holds of the second item, and of the first.
        std::function<std::int32_t()> second, first;
    };
    // Each of these helpers returns a reader that looks at the state when it is called, so one
    // case can be read before and after the confirm. The id is captured by value because the
    // helper's parameter is gone by then.
    auto permission = [this](std::int32_t id) {
        return [this, id] { return Count(Save().TroopDeployBattlePermission, std::to_string(id)); };
    };
    // Both component cards target unit 1010, so only its list is searched. A unit without presets
    // has no entry in the map, which counts as 0.
    auto preset = [this](std::int32_t id) {
        return [this, id] {
            const auto& lists = Manager().unitsPreWeaponComponents();
            auto it = lists.find(1010);
            return it == lists.end() ? 0 : static_cast<std::int32_t>(std::count(it->second.begin(), it->second.end(), id));
        };
    };
    // The needle includes the delimiters on both sides of the id: for component 3 it is "|-3:0",
    // which does not match an entry for 13.
    auto bench = [this](std::int32_t id) {
        return [this, id] { return Count(Save().TroopDeployControllerCache, "|-" + std::to_string(id) + ":0"); };
    };
    // Reads a level instead of a count. A magic that is not held gives 0, and the first grant is
    // expected to bring it to level 1, so the same 0 and 1 checks fit every case.
    auto magic = [this](std::int32_t id) {
        return [this, id] {
            const MagicVO* held = Battle().MagicObj()->GetMagicVoByMagicId(id);
            return held ? held->Level : 0;
        };
    };
    // A unit component card is titled with its target unit, hence the same title twice, while a
    // bench component has no target and is titled with its own coloured name.
    const std::vector<Case> cases{
        {"units", RewardType::UnitPackage, IdList{1200, 1210}, {}, {}, {}, {"Swordsman", "Archer"}, permission(1210),
         permission(1200)},
        {"unit components", RewardType::UnitCompPackage, {}, IdList{1, 2}, IdList{1010, 1010}, {}, {"Swordsman", "Swordsman"},
         preset(2), preset(1)},
        {"bench components", RewardType::UnitCompPackage2, {}, IdList{1, 3}, {}, {},
         {"<color=#1E63B9>Sharp Blade</color>", "<color=#B026C9>Frost Core</color>"}, bench(3), bench(1)},
        {"magics", RewardType::Magic, {}, {}, {}, IdList{3, 4}, {"Starlight", Language(16000041)}, magic(4), magic(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRun();
        UIReward& page = Open();
        // Taken after the battle has its units but before Offer builds more, so that a return to
        // this number means the offer's units were released.
        const int units = LiveUnits();
        auto offer = Offer(c.type, c.units, c.components, c.targets, c.magics);
        Show(page, offer);
        ASSERT_EQ(page.mReward, offer);
        ASSERT_TRUE(page.PackagePanel->activeSelf());
        const std::vector<engine::GameObject*> cards = Cards(page);
        // Fatal on purpose: the lines below index the titles and the second card.
        ASSERT_EQ(cards.size(), c.titles.size());
        for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(TextAt(cards[i], "Content/Title"), c.titles[i]);
        EXPECT_EQ(Selected(page), 0);

        // The confirm button does nothing before a card is chosen; then the last card
        // clicked is the only one chosen.
        Confirm(page);
        EXPECT_EQ(c.second(), 0);
        Click(cards[0]);
        Click(cards[1]);
        EXPECT_EQ(Selected(page), 1);
        EXPECT_EQ(page.ChooseRewardGO.get(), cards[1]);

        Confirm(page);
        EXPECT_EQ(c.second(), 1);
        EXPECT_EQ(c.first(), 0);
        EXPECT_TRUE(page.packageItems.empty());
        EXPECT_TRUE(page.tempUnitUiItems.empty());
        EXPECT_FALSE(page.ConfirmGetRewardAction);
        // The local pointer keeps the offer alive after the manager has dropped it, so it still
        // serves as the key here.
        EXPECT_TRUE(page.RewardMainFlags[offer]);
        // The offer left the manager and the node at once; its units went back.
        EXPECT_TRUE(Manager().Rewards().empty());
        EXPECT_FALSE(Tree().HasRecord());
        EXPECT_EQ(LiveUnits(), units);
        Confirm(page);
        // The readers give counts and levels rather than flags, so a grant repeated by this extra
        // confirm can be told from a single one.
        EXPECT_EQ(c.second(), 1);
        // The node completes and the page closes after the option has shrunk away.
        clock.Advance(0.8f);
        EXPECT_FALSE(WQUIPage::GetPageStatus<UIReward>());
        EXPECT_EQ(c.second(), 1);
        Battle().End();
    }
}

// ShowPackageItem fills the cards within the call, so no clock step is needed before reading them.
TEST_F(PackageViewTest, ACardShowsWhatItOffers) {
    UIReward& page = Open();
    auto offer = Offer(RewardType::UnitPackage, IdList{110, 1200}, {}, {}, {});
    page.ShowPackageItem(offer);
    std::vector<engine::GameObject*> cards = Cards(page);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(TextAt(cards[0], "Content/Title"), "Knight Captain");
    EXPECT_EQ(TextAt(cards[0], "Content/CannonPanel/Content/Detail"), "Leads the troops");
    EXPECT_TRUE(ShownAt(cards[0], "Content/heroMark"));
    EXPECT_FALSE(ShownAt(cards[1], "Content/heroMark"));
    EXPECT_FALSE(ShownAt(cards[0], "Content/CompPanel"));

    // A component card names its target unit and shows the component in its quality.
    auto comps = Offer(RewardType::UnitCompPackage, {}, IdList{2}, IdList{1010}, {});
    page.ShowPackageItem(comps);
    // The second call replaced the cards, so the raw pointers fetched earlier must not be used
    // again.
    cards = Cards(page);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(TextAt(cards[0], "Content/CompPanel/Title2"), "<color=#B026C9>Iron Plate</color>");
    EXPECT_EQ(TextAt(cards[0], "Content/CompPanel/Content/Detail"), "Hit points +50");
    EXPECT_FALSE(ShownAt(cards[0], "Content/CannonPanel"));
    // A component for an ordinary unit uses the common panel; a HeroCompPackage offer swaps the
    // two panels.
    EXPECT_TRUE(page.NonHeroRewardPanelTF->gameObject().activeSelf());
    EXPECT_FALSE(page.heroComp->activeSelf());
    Battle().End();
}

// The offer comes from source 7. The tag {7, 1} hides the button, while an empty list or a tag of
// source 5 leaves it shown. Only the empty list gains {7, 0}; a list that already holds a tag
// stays as it was.
TEST_F(PackageViewTest, TheRenewalButtonShowsUntilTheOfferWasRenewedAndMarksAFirstShowing) {
    struct Case {
        std::vector<RefreshTag> before;
        bool shown;
        std::vector<RefreshTag> after;
    };
    for (const Case& c : {Case{{}, true, {{7, 0}}}, Case{{{7, 1}}, false, {{7, 1}}}, Case{{{5, 0}}, true, {{5, 0}}},
                          Case{{{5, 0}, {7, 1}}, false, {{5, 0}, {7, 1}}}}) {
        SCOPED_TRACE(c.before.size());
        UIReward& page = Open();
        // Has to happen between Open, which provides the current node, and ShowPackageItem, which
        // reads the tags and may add one.
        Tree().GetCurNode()->rewardRefreshTags = c.before;
        page.ShowPackageItem(Offer(RewardType::UnitPackage, IdList{1200}, {}, {}, {}, 7));
        EXPECT_EQ(page.NewBtn->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(Tree().GetCurNode()->rewardRefreshTags, c.after);
        Battle().End();
    }
}

// The two types grant to different places, unit presets and the bench string, so both places are
// checked for each type.
TEST_F(PackageViewTest, GivingUpAComponentOfferGrantsNoComponentButTheStars) {
    for (RewardType type : {RewardType::UnitCompPackage, RewardType::UnitCompPackage2}) {
        SCOPED_TRACE(static_cast<int>(type));
        FreshRun();
        UIReward& page = Open();
        const int units = LiveUnits();
        // FreshRun does not touch the records, so the stars are compared as a difference from this
        // value and not as a total.
        const std::int32_t stars = RecordCentre::CheckRecord(RecordType::BattleStar, 1);
        const std::string bench = Save().TroopDeployControllerCache;
        auto offer = Offer(type, {}, IdList{1, 2}, IdList{1010, 1010}, {});
        Show(page, offer);
        ASSERT_EQ(Cards(page).size(), 2u);
        // A card is chosen first, so that giving up has a pending choice to discard.
        Click(Cards(page)[0]);
        ASSERT_TRUE(page.GiveUpEvent);
        Click(&page.giveUpBtn->gameObject());
        EXPECT_TRUE(Manager().unitsPreWeaponComponents().empty() ||
                    Manager().unitsPreWeaponComponents().find(1010) == Manager().unitsPreWeaponComponents().end());
        EXPECT_EQ(Save().TroopDeployControllerCache, bench);
        EXPECT_FALSE(offer->RewardedUnitComponents);
        EXPECT_TRUE(page.packageItems.empty());
        EXPECT_FALSE(page.giveUpBtn->gameObject().activeSelf());
        EXPECT_TRUE(page.RewardMainFlags[offer]);
        EXPECT_TRUE(Manager().Rewards().empty());
        EXPECT_EQ(LiveUnits(), units);
        EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleStar, 1), stars + Define::GiveUpStart);
        Battle().End();
    }
}

// A component for a unit whose slots are all taken (1100 has none, as in the shipped
// tables) is refused with a line naming the unit; the card stays chosen and the
// give-up button shows even on the page's only option, so another card or the
// give-up goes on.
TEST_F(PackageViewTest, AConfirmForAFullUnitSaysWhyAndLeavesAnotherCardAndTheGiveUp) {
    // Unit hands back a reference to the table record, so this changes the limit itself. It is
    // done before Open so that the battle starts with it.
    KV::doubles::FixtureTables::Unit(1100, KV::UnitVO::FunctionWarrior, 100).ComponentMax = 0;
    for (bool giveUp : {false, true}) {
        SCOPED_TRACE(giveUp ? "given up" : "another card");
        FreshRun();
        UIReward& page = Open();
        const std::int32_t stars = RecordCentre::CheckRecord(RecordType::BattleStar, 1);
        // Component 5 goes to the full unit 1100 and component 1 to unit 1010, so the first card
        // is refused and the second can be granted.
        auto offer = Offer(RewardType::UnitCompPackage, {}, IdList{5, 1}, IdList{1100, 1010}, {});
        Show(page, offer);
        const std::vector<engine::GameObject*> cards = Cards(page);
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_FALSE(page.giveUpBtn->gameObject().activeSelf());
        Click(cards[0]);
        // The refusal is read from the log, so info lines must pass from before the confirm until
        // the ticks after it are done.
        engine::log::SetLevel(spdlog::level::info);
        engine::log::Capture log;
        Confirm(page);
        clock.Step(3);
        engine::log::SetLevel(spdlog::level::warn);
        EXPECT_TRUE(log.Contains("unit 1100 has no free component slot (0 of 0 taken)")) << testing::PrintToString(log.Lines());
        EXPECT_EQ(page.ChooseRewardGO.get(), cards[0]);
        // A refused confirm must not use up the offer: its components have to remain for the
        // second card.
        EXPECT_TRUE(offer->RewardedUnitComponents);
        EXPECT_TRUE(Manager().unitsPreWeaponComponents().find(1100) == Manager().unitsPreWeaponComponents().end());
        // Checks the whole parent chain, since a button that is active under a hidden parent would
        // not be seen.
        EXPECT_TRUE(page.giveUpBtn->gameObject().activeInHierarchy());
        EXPECT_TRUE(page.wealthStar->gameObject().activeInHierarchy());
        if (giveUp) {
            Click(&page.giveUpBtn->gameObject());
            EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleStar, 1), stars + Define::GiveUpStart);
        } else {
            Click(cards[1]);
            Confirm(page);
            const auto& presets = Manager().unitsPreWeaponComponents();
            // Fatal because at() below throws when the unit has no entry.
            ASSERT_NE(presets.find(1010), presets.end());
            EXPECT_EQ(presets.at(1010), std::vector<std::int32_t>{1});
        }
        EXPECT_FALSE(offer->RewardedUnitComponents);
        EXPECT_TRUE(page.packageItems.empty());
        EXPECT_TRUE(page.RewardMainFlags[offer]);
        Battle().End();
    }
}

TEST_F(PackageViewTest, AmongSeveralOptionsOnlyAComponentOfferShowsTheGiveUpButton) {
    UIReward& page = Open();
    auto comps = Offer(RewardType::UnitCompPackage, {}, IdList{1}, IdList{1010}, {}, 7);
    auto units = Offer(RewardType::UnitPackage, IdList{1200}, {}, {}, {}, 8);
    Manager().Rewards({comps, units});
    const std::vector<std::int32_t> icons{14, 13, 13, 13};
    page.ShowRewards({comps, units}, &icons);
    clock.Advance(1.f);
    ASSERT_EQ(page.RewardMainActionItems.size(), 2u);
    // Opens a main option by its index and waits half a second for the package view to replace the
    // option list.
    auto open = [&](std::size_t option) {
        Click(&page.RewardMainActionItems[option].Value->transform().Find("Button")->gameObject());
        clock.Advance(0.5f);
    };
    // The component offer goes first, because only then could its button or its give-up step be
    // left over in the unit offer.
    open(0);
    ASSERT_EQ(page.mReward, comps);
    EXPECT_TRUE(page.giveUpBtn->gameObject().activeSelf());
    EXPECT_TRUE(page.wealthStar->gameObject().activeSelf());
    // Back to the main options and into the unit offer: no give-up, and no step left
    // from the component offer.
    Click(page.Trigger(E_UITrigger::ReturnMainOptionPanel_Reward_UIReward));
    open(1);
    ASSERT_EQ(page.mReward, units);
    EXPECT_FALSE(page.giveUpBtn->gameObject().activeSelf());
    EXPECT_FALSE(page.GiveUpEvent);
    Battle().End();
}

// The card offers the held level plus one: nothing held gives Lv.1, level 2 gives Lv.3, which is
// the last level and carries the extra Max line.
TEST_F(PackageViewTest, AMagicCardOffersTheLevelAboveTheRunsAndMarksTheTop) {
    // A kind-2 magic of three levels beside the packaged ones.
    MagicVODictionary& table = Singleton<MagicVODictionary>::Dock();
    MagicVODictionary::MagicLevels& levels = table.m_MapIdMagicVO[9];
    levels.Kind = 2;
    levels.FirstLevel = 1;
    for (std::int32_t l = 1; l <= 3; ++l) {
        // Copying a packaged record fills the remaining fields; only the ids and the level are
        // replaced, giving the IDs 91, 92 and 93.
        MagicVO vo = *table.GetMagicVOByMagicId(3, 1);
        vo.ID = 90 + l;
        vo.MagicID = 9;
        vo.Level = l;
        levels.Levels[l] = vo;
    }
    struct Case {
        std::int32_t held;
        const char* label;
    };
    for (const Case c : {Case{0, "<color=white>Lv.1</color>"}, Case{1, "<color=white>Lv.2</color>"},
                         Case{2, "<color=white>Lv.3</color><color=#E43333>\nMax</color>"}}) {
        SCOPED_TRACE(c.held);
        FreshRun();
        UIReward& page = Open();
        // Granted before Show, because the label depends on the level held when the card is built.
        // For 0 the magic is left out altogether.
        if (c.held > 0) {
            ASSERT_TRUE(Battle().MagicObj()->AddNewMagic(9, c.held));
        }
        Show(page, Offer(RewardType::Magic, {}, {}, {}, IdList{9}));
        ASSERT_EQ(Cards(page).size(), 1u);
        EXPECT_EQ(TextAt(Cards(page)[0], "Content/CompPanel/Title2"), c.label);
        Click(Cards(page)[0]);
        Confirm(page);
        // The level granted must match the label: with 2 held, the card says Lv.3 and the run ends
        // at 3.
        EXPECT_EQ(Battle().MagicObj()->GetMagicVoByMagicId(9)->Level, c.held + 1);
        Battle().End();
    }
}

TEST_F(PackageViewTest, AMagicWithoutALevelZeroIsOfferedAtItsFirstLevel) {
    // The packaged fate 1 without its level-0 record starts at level 1.
    Singleton<MagicVODictionary>::Dock().m_MapIdMagicVO.at(1).Levels.erase(0);
    // The level record was removed before the offer is built, so both the card and the grant work
    // from the shortened table.
    UIReward& page = Open();
    Show(page, Offer(RewardType::Magic, {}, {}, {}, IdList{1}));
    ASSERT_EQ(Cards(page).size(), 1u);
    // Unlike magic 9 in the test above, this one carries no level label, so only its title
    // identifies it.
    EXPECT_FALSE(ShownAt(Cards(page)[0], "Content/CompPanel/Title2"));
    EXPECT_EQ(TextAt(Cards(page)[0], "Content/Title"), "Valour");
    Click(Cards(page)[0]);
    Confirm(page);
    const MagicVO* held = Battle().MagicObj()->GetMagicVoByMagicId(1);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Level, 1);
    Battle().End();
}

} // namespace
} // namespace package_view_test
