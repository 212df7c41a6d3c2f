#include <functional>
#include <string>
#include <vector>

#include "EquipBagTest.h"
#include "engine/core/Log.h"
#include "ui/units/weapon/UIEquipInfo.h"
#include "ui/units/weapon/WeaponPagesRegistration.h"

using namespace KV;
using namespace equip_bag_test;

namespace {

// Items of two equip points and three kinds: hero 110 is of kind 1; kind 3 shares a bit
// with it (the hero can put it on), kind 2 does not; (4, 1) has four items, one of them
// worn by another hero.
class BagStatesTest : public EquipBagTest {
protected:
    void SetUp() override {
        EquipBagTest::SetUp();
        Record().EquipType = 1;
        UnitVO other = Record();
        other.ID = 120;
        Record(120) = other;
        Evolution().Lock = 0;
        AddEquip(4, 1, 1, 1);
        AddEquip(4, 2, 1, 1);
        AddEquip(6, 1, 3, 1);
        AddEquip(7, 1, 1, 2);
        a = Push(4, 1, 1);
        b = Push(4, 1, 2);
        c = Push(4, 1, 3);
        g = Push(4, 1, 4);
        d = Push(4, 2, 1);
        e = Push(6, 1, 1);
        f = Push(7, 1, 1);
        Equips().EquipHero(120, b, true);
    }
    // The hero sheet's slot of equip point 1 clicked: the bag on that point.
    void OpenFromHeroSlot() {
        Open();
        Click(At(At(panel->heroHeadTF.get(), "weaponry"), "1"));
        Frames(2);
    }
    std::vector<bool> ActiveFlags() const {
        std::vector<bool> flags;
        for (const auto& record : Bag()->bagController->data()) flags.push_back(record->IsActivated);
        return flags;
    }
    bool PartShown(const std::string& path) {
        engine::GameObject* go = Part(path);
        return go && go->activeInHierarchy();
    }

    Item a, b, c, g, d, e, f;
};

// Each state's list (sorted by id, quality and level, all descending), its active
// flags, title, panels and buttons, and the compose button's dot over the listed items.
TEST_F(BagStatesTest, EachStateListsItsItemsWithItsTitleAndButtons) {
    struct Case {
        const char* what;
        std::function<void()> open;
        State state;
        std::vector<Item> listed;
        std::int32_t title;
        bool operate, compose, decompose, dot, composePanel, decomposePanel;
    };
    const std::vector<Case> cases = {
        {"show", [&] { OpenShow(); }, State::Show, {f, e, d, g, c, b, a}, 900227, true, true, true, true, false, false},
        // Kind 3 shares a bit with the hero's kind: the hero can put it on (the test the
        // equipment makes), so it is listed too.
        {"equip", [&] { OpenFromHeroSlot(); }, State::Equip, {e, d, g, c, b, a}, 900231, true, true, false, true, false,
         false},
        {"replace", [&] { UIEquipDoom::OpenReplace(kHero, b); Frames(2); }, State::Replace, {d, g, c, a}, 900231, false,
         false, false, false, false, false},
        {"compose", [&] { OpenShow(); Click(Part("MainPanel/OperateCommand/Compose")); }, State::Compose, {g, c, b, a},
         900232, false, false, false, false, true, false},
        {"decompose", [&] { OpenShow(); Click(Part("MainPanel/OperateCommand/Decompose")); }, State::Decompose,
         {f, e, d, g, c, a}, 900239, false, false, false, false, false, true},
    };
    for (const Case& k : cases) {
        k.open();
        ASSERT_TRUE(BagOpen()) << k.what;
        EXPECT_EQ(Bag()->CurWeaponDoomState, k.state) << k.what;
        EXPECT_EQ(Listed(), IdsOf(k.listed)) << k.what;
        EXPECT_EQ(ActiveFlags(), std::vector<bool>(k.listed.size(), true)) << k.what;
        EXPECT_EQ(Title(), Language(k.title)) << k.what;
        EXPECT_EQ(PartShown("MainPanel/OperateCommand"), k.operate) << k.what;
        EXPECT_EQ(PartShown("MainPanel/OperateCommand/Compose"), k.compose) << k.what;
        EXPECT_EQ(PartShown("MainPanel/OperateCommand/Decompose"), k.decompose) << k.what;
        EXPECT_EQ(PartShown("MainPanel/OperateCommand/Compose/Dot"), k.dot) << k.what;
        EXPECT_EQ(PartShown("MainPanel/Panel/ComposePanel"), k.composePanel) << k.what;
        EXPECT_EQ(PartShown("MainPanel/Panel/DecomposePanel"), k.decomposePanel) << k.what;
        EXPECT_FALSE(PartShown("DecomposeConfirmPanel")) << k.what;
        for (const Item& item : k.listed) EXPECT_FALSE(Masked(item)) << k.what << " " << item->InstanceID;
        WQUIPage::ClosePage(Bag());
        EXPECT_EQ(Bag()->CurWeaponDoomState, State::None) << k.what;
    }
}

// The compose dot counts only the listed items: in the equip state, the items of that
// slot, so three unworn items of another slot do not light it.
TEST_F(BagStatesTest, TheComposeDotCountsOnlyTheListedItems) {
    UnitVO third = Record();
    third.ID = 130;
    Record(130) = third;
    Equips().EquipHero(130, g, true);  // (4, 1) keeps two unworn items
    AddEquip(7, 1, 1, 2);
    Push(7, 1, 2);
    Push(7, 1, 3);
    OpenShow();
    EXPECT_TRUE(PartShown("MainPanel/OperateCommand/Compose/Dot")) << "three unworn (7, 1) items";
    WQUIPage::ClosePage(Bag());
    OpenFromHeroSlot();
    ASSERT_EQ(Bag()->CurWeaponDoomState, State::Equip);
    EXPECT_FALSE(PartShown("MainPanel/OperateCommand/Compose/Dot")) << "point 1 holds no three unworn of a kind";
}

// Back returns through the states left by the bag's buttons and then closes the page;
// a close forgets them, so a later opening's back closes at once.
TEST_F(BagStatesTest, BackWalksTheHistoryAndAHideForgetsIt) {
    OpenShow();
    Click(Part("MainPanel/OperateCommand/Compose"));
    ASSERT_EQ(Bag()->CurWeaponDoomState, State::Compose);
    Back();
    EXPECT_EQ(Bag()->CurWeaponDoomState, State::Show);
    EXPECT_EQ(Title(), Language(900227));
    EXPECT_EQ(Listed(), IdsOf({f, e, d, g, c, b, a}));
    Back();
    EXPECT_FALSE(BagOpen());

    // Left in the decompose state by a close from outside, then opened on a hero's slot.
    OpenShow();
    Click(Part("MainPanel/OperateCommand/Decompose"));
    ASSERT_EQ(Bag()->CurWeaponDoomState, State::Decompose);
    WQUIPage::ClosePage(Bag());
    EXPECT_TRUE(Bag()->OperateHistoryQueue.empty());
    OpenFromHeroSlot();
    ASSERT_EQ(Bag()->CurWeaponDoomState, State::Equip) << "a hidden bag starts from None";
    Click(Part("MainPanel/OperateCommand/Compose"));
    Back();
    EXPECT_EQ(Bag()->CurWeaponDoomState, State::Equip);
    Back();
    EXPECT_FALSE(BagOpen()) << "back must not return to the earlier opening's show state";
}

// The real way from the hero sheet: the item clicked is put on the hero, saved, the
// page closes and the sheet's slot shows it.
TEST_F(BagStatesTest, AClickInTheEquipStatePutsTheItemOnTheHeroAndSavesIt) {
    OpenFromHeroSlot();
    ASSERT_TRUE(BagOpen());
    ClickItem(c);
    EXPECT_FALSE(BagOpen());
    const EquipSystem::Slots* worn = Equips().GetHeroWeaponedWeapons(kHero);
    ASSERT_NE(worn, nullptr);
    EXPECT_NE(std::find(worn->begin(), worn->end(), c), worn->end());
    EXPECT_EQ(SavedItems()[std::to_string(c->InstanceID)].back(), std::to_string(kHero));
    engine::GameObject* slot = At(At(panel->heroHeadTF.get(), "weaponry"), "1");
    EXPECT_TRUE(Shown(At(slot, "Icon"))) << "the sheet was refreshed after equipping";
    EXPECT_EQ(TextOf(At(slot, "level/level")), "LV.3");
}

// Page data that is not what the state needs is logged, closes the page and equips
// nothing.
TEST_F(BagStatesTest, WrongPageDataClosesTheBag) {
    const std::vector<std::pair<State, PageData>> cases = {
        {State::Equip, PageData(42)},
        {State::Replace, PageData(std::string("b"))},
    };
    for (const auto& [state, data] : cases) {
        engine::log::Capture log;
        UIEquipDoom* page = WQUIPage::ShowPage<UIEquipDoom>(data);
        ASSERT_NE(page, nullptr);
        page->SetState(state, false);
        EXPECT_TRUE(log.Contains("the unit to mount on is not the right one")) << static_cast<int>(state);
        EXPECT_FALSE(BagOpen()) << static_cast<int>(state);
    }
    EXPECT_EQ(Equips().GetHeroWeaponedWeapons(kHero), nullptr);
}

// The lobby shows the bag by name without page data: it browses.
TEST_F(BagStatesTest, AShowWithoutPageDataBrowses) {
    ASSERT_NE(WQUIPage::ShowPageByName("UIEquipDoom"), nullptr);
    Frames(2);
    EXPECT_EQ(Bag()->CurWeaponDoomState, State::Show);
    EXPECT_EQ(Listed().size(), 7u);
}

// With the real weapon popup: a click while browsing shows the item and its close
// rebuilds the list; from the hero's worn item the popup opens the bag to replace it,
// and the confirmed replacement closes the bag with the equipment saved.
TEST_F(BagStatesTest, TheWeaponPopupShowsAnItemAndReplacesTheWornOneThroughTheBag) {
    RegisterWeaponPages();
    OpenShow();
    ClickItem(f);
    UIEquipInfo* info = WQUIPage::GetPage<UIEquipInfo>();
    ASSERT_TRUE(info && info->isActivated);
    EXPECT_EQ(info->CurShowEquipObj, f);
    EXPECT_EQ(info->CurShowState, UIEquipInfo::StateView);
    Bag()->bagController->data().front()->IsSelected = true;  // forgotten by the rebuild
    WQUIPage::ClosePage(info);
    ASSERT_TRUE(BagOpen());
    EXPECT_FALSE(Bag()->bagController->data().front()->IsSelected);
    WQUIPage::ClosePage(Bag());

    Equips().EquipHero(kHero, a, true);
    Open();
    Click(At(At(panel->heroHeadTF.get(), "weaponry"), "1"));
    ASSERT_TRUE(info->isActivated);
    ASSERT_EQ(info->CurShowState, UIEquipInfo::StateReplaceFrom);
    Click(info->replaceBtn.get());
    ASSERT_TRUE(BagOpen());
    EXPECT_EQ(Bag()->CurWeaponDoomState, State::Replace);
    EXPECT_EQ(Listed(), IdsOf({d, g, c, b}));
    ClickItem(c);
    ASSERT_TRUE(info->isActivated);
    EXPECT_EQ(info->CurShowEquipObj, c);
    EXPECT_EQ(info->CurShowState, UIEquipInfo::StateReplaceTo);
    Click(info->replaceSureBtn.get());
    EXPECT_FALSE(info->isActivated);
    EXPECT_FALSE(BagOpen());
    const auto saved = SavedItems();
    EXPECT_EQ(saved.at(std::to_string(c->InstanceID)).back(), std::to_string(kHero));
    EXPECT_NE(saved.at(std::to_string(a->InstanceID)).back(), std::to_string(kHero));
}

} // namespace
