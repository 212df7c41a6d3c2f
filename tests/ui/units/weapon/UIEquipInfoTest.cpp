/*
 * Takes the weapon popup through its opening states, a level up, a replacement and its closing,
 * and compares the widgets with the item, the records and the stored rows. The fixture supplies
 * items, level rows with small known costs, and readers that flush and then query the database.
 * Tests set the world and wallet before opening the popup, because its buttons, captions and costs
 * are checked against that state. Page references are still read after a close, but the info rows
 * are destroyed when the popup hides.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "EquipInfoTest.h"
#include "ui/units/equip/UIEquipDoom.h"

using namespace KV;
using namespace testing_support::probe;
using equip_info_test::EquipInfoTest;
using equip_info_test::kHero;

namespace {

// The attribute rows (the skill-state rows left out) of the popup, in order.
std::vector<engine::GameObject*> AttributeRows(const UIEquipInfo& page) {
    // The pointers are borrowed from the page and end with its rows, so collect them again after
    // each opening.
    std::vector<engine::GameObject*> rows;
    // A row counts when its object is still alive and has a "curValue" child, which skill-state
    // rows lack.
    for (const auto& ref : page.InfoGOs)
        if (engine::GameObject* go = ref.get(); go && go->transform().Find("curValue")) rows.push_back(go);
    return rows;
}

TEST_F(EquipInfoTest, ALevelUpPaysAndIsStoredAtOnceWithThePayment) {
    // Level 1 costs 2 fragments and 100 coins, so a wallet of 5 and 300 ends at 3 and 200.
    const EquipSystem::Item item = Make(1, 1, 1);
    Wallet(5, 300);
    UIEquipInfo& page = View(item);
    EXPECT_FALSE(Grey(page.upLevelBtn.get()));
    Click(page.upLevelBtn.get());

    EXPECT_EQ(item->Level, 2);
    EXPECT_EQ(Held(RecordType::EquipFrag1), 3);
    EXPECT_EQ(Held(RecordType::Coin), 200);
    // Written while the popup is still open: a crash now loses neither.
    ASSERT_TRUE(IsOpen());
    // The Stored helpers read the table after a flush, so these checks would catch a level or
    // payment that changed only in memory.
    EXPECT_EQ(StoredLevel(item), "2");
    EXPECT_EQ(StoredRecord(RecordType::EquipFrag1), "3");
    EXPECT_EQ(StoredRecord(RecordType::Coin), "200");

    // The rows play the level-up effect: "+" first, arrow and next value after 0.3 s.
    std::vector<engine::GameObject*> rows = AttributeRows(page);
    ASSERT_EQ(rows.size(), 1u);
    // The item is now at level 2, whose row gives 9, and the next value below comes from level 3's
    // row, 12.
    EXPECT_EQ(TextOf(At(rows[0], "curValue")), "Deploy permissions +9");
    EXPECT_TRUE(Shown(At(rows[0], "addSign")));
    // Click ran a single frame, so the effect has only begun. The 0.4 s that follow carry it past
    // the 0.3 s mark.
    EXPECT_FALSE(Shown(At(rows[0], "arrow")));
    EXPECT_FALSE(Shown(At(rows[0], "nextValue")));
    Seconds(0.4f);
    EXPECT_TRUE(Shown(At(rows[0], "arrow")));
    EXPECT_TRUE(Shown(At(rows[0], "nextValue")));
    EXPECT_EQ(TextOf(At(rows[0], "nextValue")), "12");
    EXPECT_EQ(TextOf(At(page.titleIconTF.get(), "Lv")), "Lv 2");
    // The 3 is the last level of the item's group; world 2 alone would allow 5.
    EXPECT_EQ(TextOf(At(page.titleSummaryTF.get(), "InfoGroup/Level/level")), "2/3");
}

// The first two cases miss the price of 2 fragments and 100 coins by one. The last two hold far
// more than any row asks, so only a level limit can refuse them.
TEST_F(EquipInfoTest, ARefusedLevelUpChangesNothingAnywhere) {
    struct Case {
        const char* what;
        std::int32_t level, fragments, coin, maxMap;
    };
    const std::vector<Case> cases = {
        {"short of fragments", 1, 1, 300, 2},
        {"short of coins", 1, 5, 99, 2},
        {"at its group's top level", 3, 50, 5000, 2},
        {"at the world's item level cap", 2, 50, 5000, 0},
    };
    for (const Case& c : cases) {
        Model::NormalSave().MaxMap = c.maxMap;
        // Make saves the item, so StoredLevel has a row to find by instance id even though no
        // level up ever writes one. A fresh item for each case keeps the levels apart.
        const EquipSystem::Item item = Make(1, 1, c.level);
        Wallet(c.fragments, c.coin);
        UIEquipInfo& page = View(item);
        EXPECT_TRUE(Grey(page.upLevelBtn.get())) << c.what;
        // The click is sent although the button is grey: the refusal has to hold in the handling
        // of the tap, not just in the look of the button.
        Click(page.upLevelBtn.get());
        EXPECT_EQ(item->Level, c.level) << c.what;
        EXPECT_EQ(StoredLevel(item), std::to_string(c.level)) << c.what;
        EXPECT_EQ(Held(RecordType::EquipFrag1), c.fragments) << c.what;
        EXPECT_EQ(Held(RecordType::Coin), c.coin) << c.what;
        // Wallet saved this balance before the popup opened, so the stored value must still be the
        // one from the case.
        EXPECT_EQ(StoredRecord(RecordType::Coin), std::to_string(c.coin)) << c.what;
        WQUIPage::ClosePage<UIEquipInfo>();
    }
}

TEST_F(EquipInfoTest, EachOpeningStateShowsItsButtons) {
    const EquipSystem::Item worn = Make(1, 1, 1);
    const EquipSystem::Item other = Make(1, 2, 1);
    // The replace states need a hero who wears the item; the plain view opens from the item alone.
    Equips().EquipHero(kHero, worn, true);
    struct Case {
        const char* what;
        std::int32_t state;
        bool upLevel, replace, replaceSure;
    };
    const std::vector<Case> cases = {
        {"view", UIEquipInfo::StateView, true, false, false},
        {"replace-from", UIEquipInfo::StateReplaceFrom, true, true, false},
        {"replace-to", UIEquipInfo::StateReplaceTo, false, false, true},
    };
    for (const Case& c : cases) {
        // Each state is reached through its own opening call. Replace-to is the one that gets both
        // items: the worn one and the one offered for it.
        UIEquipInfo* page = c.state == UIEquipInfo::StateView         ? UIEquipInfo::OpenView(worn)
                            : c.state == UIEquipInfo::StateReplaceFrom ? UIEquipInfo::OpenReplaceFrom(kHero, worn, {})
                                                                       : UIEquipInfo::OpenReplaceTo(kHero, worn, other);
        ASSERT_NE(page, nullptr) << c.what;
        Seconds(0.5f);
        EXPECT_EQ(page->CurShowState, c.state) << c.what;
        EXPECT_EQ(Shown(page->upLevelBtn.get()), c.upLevel) << c.what;
        EXPECT_EQ(Shown(page->replaceBtn.get()), c.replace) << c.what;
        EXPECT_EQ(Shown(page->replaceSureBtn.get()), c.replaceSure) << c.what;
        WQUIPage::ClosePage<UIEquipInfo>();
    }
    // The replace button's dot: an unworn item of the same point and type and a higher
    // quality exists (other, quality 2); once it is worn too, there is none.
    UIEquipInfo* page = UIEquipInfo::OpenReplaceFrom(kHero, worn, {});
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(At(page->replaceBtn.get(), "Dot")));
    WQUIPage::ClosePage<UIEquipInfo>();
    // The wearer is not kHero, which shows that being worn by anyone takes an item out of the
    // candidates. The popup is then opened again and the dot read from that opening.
    other->PlugTo(130);
    page = UIEquipInfo::OpenReplaceFrom(kHero, worn, {});
    EXPECT_FALSE(Shown(At(page->replaceBtn.get(), "Dot")));
}

// Follows a replacement from the hero sheet to the confirm button, then checks the hero's slots,
// the stored wearers and both callbacks.
TEST_F(EquipInfoTest, ConfirmingAReplacementPutsTheItemOnTheHeroAndCloses) {
    const EquipSystem::Item worn = Make(1, 1, 1);
    const EquipSystem::Item better = Make(1, 3, 1);
    Equips().EquipHero(kHero, worn, true);
    int closes = 0;
    // The hero sheet's way in: the worn item's slot, with the sheet's refresh.
    int refreshed = 0;
    UIEquipInfo::OpenReplaceFrom(kHero, worn, [&refreshed] { ++refreshed; });
    ASSERT_TRUE(IsOpen());
    // The bag hands the replacement back with its own page data.
    UIEquipInfo* page = WQUIPage::ShowPage<UIEquipInfo>(PageData(std::vector<std::any>{kHero, worn}));
    ASSERT_NE(page, nullptr);
    // Showing the page again over the open popup must neither run the sheet's refresh early nor
    // lose it: it is counted once, after the confirm closes the popup.
    EXPECT_EQ(refreshed, 0);
    // Switches the open popup to the new item, while the hero and the worn item stay those of the
    // page data.
    page->ShowWeapon(better, UIEquipInfo::StateReplaceTo, false);
    page->OnClose([&closes](WQUIPage&) { ++closes; });
    Seconds(0.5f);
    Click(page->replaceSureBtn.get());

    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(refreshed, 1);
    const EquipSystem::Slots* slots = Equips().GetHeroWeaponedWeapons(kHero);
    ASSERT_NE(slots, nullptr);
    // Slots are indexed by equip point, and equipment 1 belongs to point 1.
    EXPECT_EQ((*slots)[1], better);
    EXPECT_EQ(StoredHeroes(better), std::to_string(kHero));
    // The old item no longer names the hero in its stored row, so a reload cannot find two weapons
    // in one slot.
    EXPECT_NE(StoredHeroes(worn), std::to_string(kHero));

    // Without a hero and a worn item the confirm only closes.
    page = UIEquipInfo::OpenView(worn);
    // OpenView gave the page only an item, so there is no hero to equip when the confirm button is
    // forced into view.
    page->ShowWeapon(worn, UIEquipInfo::StateReplaceTo, false);
    Click(page->replaceSureBtn.get());
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ((*slots)[1], better);
}

TEST_F(EquipInfoTest, TheHeroSheetsRefreshRunsOnceWhenThePopupHides) {
    const EquipSystem::Item worn = Make(1, 1, 1);
    Equips().EquipHero(kHero, worn, true);
    int refreshed = 0;
    UIEquipInfo::OpenReplaceFrom(kHero, worn, [&refreshed] { ++refreshed; });
    Seconds(0.5f);
    ASSERT_TRUE(IsOpen());
    UIEquipInfo* page = WQUIPage::GetPage<UIEquipInfo>();
    // A tap on the backdrop is a way to close the popup, and the refresh has to run on that path
    // too, not only after a confirm.
    Click(At(page->gameObject(), "BG"));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(refreshed, 1);
    // This opening has no refresh of its own. The count staying at 1 shows that the previous one
    // was dropped after it ran.
    UIEquipInfo::OpenView(worn);
    WQUIPage::ClosePage<UIEquipInfo>();
    EXPECT_EQ(refreshed, 1);
}

// The caption depends on the world's level cap: below it the button offers a level up, at it the
// next world is named, and with no further world it reads "Max".
TEST_F(EquipInfoTest, TheTitleAndCaptionFollowTheItemAndTheWorlds) {
    struct Case {
        const char* what;
        std::int32_t equip, quality, level, maxMap;
        std::string quality_, type, caption;
    };
    // World 1 allows item level 3, world 2 level 5; no world after 2.
    const std::vector<Case> cases = {
        {"below the world's cap", 1, 2, 1, 2, "<color=#1E63B9>Rare</color>", "Weapon", "Level up"},
        {"at world 1's cap", 2, 4, 3, 1, "<color=#DB6626>Legendary</color>", "Armour", "World 2"},
        {"at the last world's cap", 2, 1, 5, 2, "<color=green>Uncommon</color>", "Armour", "Max"},
    };
    for (const Case& c : cases) {
        Model::NormalSave().MaxMap = c.maxMap;
        UIEquipInfo& page = View(Make(c.equip, c.quality, c.level));
        EXPECT_EQ(TextOf(At(page.titleSummaryTF.get(), "InfoGroup/Quality/quality")), c.quality_) << c.what;
        EXPECT_EQ(TextOf(At(page.titleSummaryTF.get(), "InfoGroup/Type/type")), c.type) << c.what;
        // Level 3 is also the top of the item's level group, yet the caption at world 1 is "World
        // 2": the world's cap decides here, not the group.
        EXPECT_EQ(TextOf(At(page.upLevelBtn.get(), "Text")), c.caption) << c.what;
        // The frame number is one above the quality, so quality 2 uses "equitBg_03".
        EXPECT_EQ(SpriteOf(At(page.titleIconTF.get(), "BG")), "equitBg_0" + std::to_string(c.quality + 1)) << c.what;
        WQUIPage::ClosePage<UIEquipInfo>();
    }
    // A type outside the list reads the language table's text for a missing id.
    Model::NormalSave().MaxMap = 2;
    UIEquipInfo& other = View(Make(3, 1, 1));
    EXPECT_EQ(TextOf(At(other.titleSummaryTF.get(), "InfoGroup/Type/type")),
              LanguageVODictionary::MissText(-1, LanguageVODictionary::Area));
    WQUIPage::ClosePage<UIEquipInfo>();
    // The replace-to state leaves the caption alone.
    UIEquipInfo& page = View(Make(1, 1, 1));
    // A marker that the popup would not write itself: it survives only if ShowWeapon leaves the
    // caption untouched in the replace-to state.
    if (auto* caption = At(page.upLevelBtn.get(), "Text")->GetComponent<engine::Text>()) caption->SetText("kept");
    page.ShowWeapon(Make(1, 1, 3), UIEquipInfo::StateReplaceTo, false);
    EXPECT_EQ(TextOf(At(page.upLevelBtn.get(), "Text")), "kept");
}

// Fragments read as held/needed, with the held part red when it is too small: 1 of 2 is red, 7 of
// 2 is plain. Coins show the price alone.
TEST_F(EquipInfoTest, TheCostCountsTheFragmentsOfTheItemsPoint) {
    struct Case {
        const char* what;
        std::int32_t equip;
        std::string sprite, fragments, coin;
    };
    RecordCentre::SetRecord(RecordType::EquipFrag1, 1, 0);
    RecordCentre::SetRecord(RecordType::EquipFrag2, 7, 0);
    // Exactly the 100 coins that level 1 costs: an equal balance is enough, so the price is not
    // red.
    RecordCentre::SetRecord(RecordType::Coin, 100, 0);
    const std::vector<Case> cases = {
        {"point 1", 1, "icon_EquipFrag1", "<color=red>1</color>/2", "100"},
        {"point 2", 2, "icon_EquipFrag2", "7/2", "100"},
        // The packaged level row of equipment 3: 1 card and 50 coins.
        {"point 0", 3, "icon_EquipFrag0", "<color=red>0</color>/1", "50"},
    };
    for (const Case& c : cases) {
        UIEquipInfo& page = View(Make(c.equip, 1, 1));
        EXPECT_EQ(SpriteOf(&page.upgradeExpandFragmentsIconIm->gameObject()), c.sprite) << c.what;
        EXPECT_EQ(page.upgradeExFrNumTx->text(), c.fragments) << c.what;
        EXPECT_EQ(page.upgradeExEconomyNumTx->text(), c.coin) << c.what;
        WQUIPage::ClosePage<UIEquipInfo>();
    }
    // A point outside a hero's three slots holds no fragments.
    Singleton<EquipVODictionary>::Dock().m_MapBuffVO[3][1].EquipPoint = 3;
    {
        UIEquipInfo& page = View(Make(3, 1, 1));
        EXPECT_EQ(SpriteOf(&page.upgradeExpandFragmentsIconIm->gameObject()), "");
        // The need still comes from the level row, so the text keeps its "/1" even though no icon
        // or fragment record belongs to this point.
        EXPECT_EQ(page.upgradeExFrNumTx->text(), "<color=red>0</color>/1");
        WQUIPage::ClosePage<UIEquipInfo>();
    }
    // One coin short of the price of 100. The red text still shows the price, not the balance.
    RecordCentre::SetRecord(RecordType::Coin, 99, 0);
    UIEquipInfo& page = View(Make(1, 1, 1));
    EXPECT_EQ(page.upgradeExEconomyNumTx->text(), "<color=red>100</color>");
}

TEST_F(EquipInfoTest, AttributeRowsFillTheirMarksAndDropTheTail) {
    // "New deals in #h #m #s" with values 1, 2 and 3 at the odd places: the tail
    // after the last mark ("s") is not shown.
    BuffGroup clock;
    // Each mark takes the value at the next odd index: 1, 2 and 3 from places 1, 3 and 5. The
    // zeros between them are not shown.
    clock.Values = {0, 1, 0, 2, 0, 3};
    clock.Describe = kClock;
    // A group of its own leaves the rows of kGroup, which equipment 2 uses further down, as they
    // are.
    constexpr std::int32_t group = 99310;
    LevelVO one = Row(1, 13, 1, 1, {clock});
    // Row fills in kGroup, so the group is replaced before the rows are added.
    one.LevelGroup = group;
    LevelVO two = Row(2, 0, 0, 0, {clock});
    two.LevelGroup = group;
    AddLevelRows({one, two});
    Singleton<EquipVODictionary>::Dock().m_MapBuffVO[1][1].LevelGroup = group;
    struct Case {
        std::int32_t level;
        bool next;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        UIEquipInfo& page = View(Make(1, 1, c.level));
        const std::vector<engine::GameObject*> rows = AttributeRows(page);
        ASSERT_EQ(rows.size(), 1u) << c.level;
        EXPECT_EQ(TextOf(At(rows[0], "curValue")), "New deals in 1h 2m 3") << c.level;
        // Level 2 is the group's last row, so there is no next value to show and the arrow is
        // hidden with it.
        EXPECT_EQ(Shown(At(rows[0], "nextValue")), c.next) << c.level;
        EXPECT_EQ(Shown(At(rows[0], "arrow")), c.next) << c.level;
        WQUIPage::ClosePage<UIEquipInfo>();
    }
    // Skill-state rows show their text; hiding destroys every row.
    UIEquipInfo& page = View(Make(2, 1, 1));
    // Equipment 2 still uses kGroup, whose rows carry two entries each: one attribute and one
    // skill state.
    ASSERT_EQ(page.InfoGOs.size(), 2u);
    EXPECT_EQ(TextOf(At(page.InfoGOs[1].get(), "introduction")), "Line-up");
    // The page empties its own list when it hides, so copies of the references are needed to see
    // whether the objects themselves are gone. A reference to a destroyed object reads as null.
    std::vector<engine::Ref<engine::GameObject>> made = page.InfoGOs;
    WQUIPage::ClosePage<UIEquipInfo>();
    Frames(1);
    EXPECT_TRUE(page.InfoGOs.empty());
    EXPECT_EQ(page.CurShowEquipObj, nullptr);
    for (const auto& ref : made) EXPECT_EQ(ref.get(), nullptr);
}

} // namespace

namespace {

TEST_F(EquipInfoTest, ReplaceOpensTheBagOnTheWornItemAndStaysUnderneath) {
    const EquipSystem::Item worn = Make(1, 1, 1);
    Equips().EquipHero(kHero, worn, true);
    UIEquipInfo* page = UIEquipInfo::OpenReplaceFrom(kHero, worn, {});
    ASSERT_NE(page, nullptr);
    Seconds(0.5f);
    // The bag opens over the popup, which stays open below it so that the choice made in the bag
    // can come back to it.
    Click(page->replaceBtn.get());
    UIEquipDoom* bag = WQUIPage::GetPage<UIEquipDoom>();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(WQUIPage::GetPageStatus<UIEquipDoom>());
    EXPECT_EQ(bag->CurWeaponDoomState, UIEquipDoom::EquipDoomState::Replace);
    EXPECT_TRUE(IsOpen());
    // The fixture's teardown closes only the weapon popup, so the test closes the bag itself.
    WQUIPage::ClosePage<UIEquipDoom>();
}

} // namespace
