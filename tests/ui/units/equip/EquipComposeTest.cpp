/*
 * Drives the compose and decompose states of the equipment bag by clicks and checks the outcome on
 * the page, in the equipment store and in the saved tables. Each test adds equipment records and
 * pushes items into the store, then opens the bag in its show state and enters one of the two
 * states by its command button. Picks decide what the panel shows, and a confirming click changes
 * the store. Reads of saved data flush first, so they see what that click wrote.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "EquipBagTest.h"
#include "engine/core/Log.h"

using namespace KV;
using namespace equip_bag_test;

namespace {

class ComposeTest : public EquipBagTest {
protected:
    void EnterFromShow(const char* button) {
        OpenShow();
        Click(Part(std::string("MainPanel/OperateCommand/") + button));
    }
    long ListedCount(const Item& item) const {
        const Ids ids = Listed();
        return std::count(ids.begin(), ids.end(), item->InstanceID);
    }
    // False for a missing path as well as for a hidden part, and a part under an inactive parent
    // counts as hidden.
    bool PartShown(const std::string& path) {
        engine::GameObject* go = Part(path);
        return go && go->activeInHierarchy();
    }
    // The yield rows after the template under `stage`: sprite and label of each.
    std::vector<std::pair<std::string, std::string>> YieldRows(const std::string& stage) {
        std::vector<std::pair<std::string, std::string>> rows;
        engine::GameObject* parent = Part(stage);
        if (!parent) return rows;
        // Child 0 is the template, so rows start at 1. The live children are counted, so rows left
        // over from an earlier fill would show up in the result.
        for (int i = 1; i < parent->transform().childCount(); ++i) {
            engine::GameObject* row = &parent->transform().GetChild(i)->gameObject();
            rows.emplace_back(SpriteOf(At(row, "Face")), TextOf(At(row, "Text")));
        }
        return rows;
    }
};

// The first pick decides the group; quality 4 is never picked; a fourth pick takes the
// third one's place; three items of (4, 1) at levels 2, 5 and 3 make one (4, 2) item
// at level 5, saved, and the result panel ignores its backdrop for 1.2 s.
TEST_F(ComposeTest, ThreeItemsOfOneKindAndQualityMakeOneOfTheNextQuality) {
    AddEquip(4, 1, 1, 1);
    AddEquip(4, 2, 1, 1);
    AddEquip(4, 4, 1, 1);
    AddEquip(6, 1, 1, 2);
    const Item low = Push(4, 1, 2), high = Push(4, 1, 5), mid = Push(4, 1, 3), spare = Push(4, 1, 1);
    std::vector<Item> better, other, top;
    for (int i = 0; i < 3; ++i) {
        better.push_back(Push(4, 2, 1 + i));
        other.push_back(Push(6, 1, 1 + i));
        top.push_back(Push(4, 4, 1 + i));
    }
    const Item lonely = Push(6, 2, 1);  // a pair of one item is not listed
    EnterFromShow("Compose");
    ASSERT_EQ(Bag()->CurWeaponDoomState, UIEquipDoom::EquipDoomState::Compose);
    // 4 of (4, 1) and 3 each of (4, 2), (6, 1) and (4, 4) make 13; only the lonely item is left
    // out.
    EXPECT_EQ(Listed().size(), 13u);
    EXPECT_EQ(ListedCount(lonely), 0);
    // Masked fails the test when the item's cell is not in sight, so the items checked here must
    // all fit in the visible rows.
    for (const Item& item : top) EXPECT_TRUE(Masked(item)) << "quality 4 is never active";
    EXPECT_FALSE(Masked(other[0]));
    EXPECT_TRUE(PartShown("MainPanel/Panel/ComposePanel/Tipes"));
    EXPECT_FALSE(PartShown("MainPanel/Panel/ComposePanel/Compose"));

    ClickItem(low);
    EXPECT_TRUE(Selected(low));
    for (const Item& item : better) EXPECT_TRUE(Masked(item)) << "another quality of the id";
    for (const Item& item : other) EXPECT_TRUE(Masked(item)) << "another id of the quality";
    EXPECT_FALSE(Masked(high));
    ClickItem(high);
    Click(Part("MainPanel/Panel/ComposePanel/Compose"));  // hidden with two picked; does nothing
    EXPECT_EQ(Equips().AllWeapons().size(), 14u);
    ClickItem(spare);
    ClickItem(mid);  // the fourth pick replaces the third
    EXPECT_FALSE(Selected(spare));
    EXPECT_TRUE(Selected(mid));
    // Compared in pick order: mid stands where spare stood, behind low and high.
    EXPECT_EQ(IdsOf(Bag()->SwapOperateWeapons), IdsOf({low, high, mid}));
    EXPECT_FALSE(PartShown("MainPanel/Panel/ComposePanel/Tipes"));
    ASSERT_TRUE(PartShown("MainPanel/Panel/ComposePanel/Compose"));
    engine::GameObject* slot = At(Part("MainPanel/Panel/ComposePanel/OperateStage"), "Slot1");
    EXPECT_EQ(TextOf(At(slot, "SelectedEquip/Lv")), "LV.5");
    EXPECT_EQ(SpriteOf(At(slot, "SelectedEquip/BG")), "equitBg_02");

    Click(Part("MainPanel/Panel/ComposePanel/Compose"));
    for (const Item& gone : {low, high, mid}) EXPECT_EQ(Equips().GetWeapon(gone->InstanceID), nullptr);
    Item made;
    // The new item's unique id is not known beforehand, so it is found as the (4, 2) item that the
    // test did not push itself. The lonely item has quality 2 as well but another equipment id.
    for (const Item& item : Equips().AllWeapons())
        if (item->EquipID == 4 && item->Quality == 2 && std::find(better.begin(), better.end(), item) == better.end())
            made = item;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Level, 5);
    const auto saved = SavedItems();
    EXPECT_EQ(saved.count(std::to_string(low->InstanceID)), 0u);
    ASSERT_EQ(saved.count(std::to_string(made->InstanceID)), 1u);
    // SavedItems drops the leading columns, so index 0 is the equipment id and index 1 the
    // quality.
    EXPECT_EQ(saved.at(std::to_string(made->InstanceID))[1], "2");
    EXPECT_TRUE(Bag()->SwapOperateWeapons.empty());
    EXPECT_EQ(ListedCount(made), 1) << "four of (4, 2) now";

    ASSERT_TRUE(PartShown("ComposeEffeclePanel"));
    Click(Part("ComposeEffeclePanel/bg"));
    EXPECT_TRUE(PartShown("ComposeEffeclePanel")) << "the backdrop waits 1.2 s";
    Seconds(1.3f);
    Click(Part("ComposeEffeclePanel/bg"));
    EXPECT_FALSE(PartShown("ComposeEffeclePanel"));
}

// Without three items of a pair the compose list is empty with its tip, and so is the
// decompose list when every item is worn; a worn item counts for a pair of three.
TEST_F(ComposeTest, EmptyListsShowTheirTips) {
    // The hero's record takes kind 1, the kind of both equipment records below, and is copied to
    // units 120 and 130, so that three units can wear one item each.
    Record().EquipType = 1;
    for (std::int32_t id : {120, 130}) {
        UnitVO other = Record();
        other.ID = id;
        Record(id) = other;
    }
    AddEquip(4, 1, 1, 1);
    AddEquip(4, 2, 1, 1);
    // One worn (4, 1) and two worn (4, 2) keep both pairs below three, and no item is left unworn
    // for the decompose list.
    Equips().EquipHero(kHero, Push(4, 1, 3), true);
    Equips().EquipHero(120, Push(4, 2, 1), true);
    Equips().EquipHero(130, Push(4, 2, 2), true);
    EnterFromShow("Compose");
    // Read again after the page is closed and opened a second time, so the test relies on the page
    // keeping this object.
    engine::GameObject* tip = Part("MainPanel/Panel/Bag/Scroller/Tipes");
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Shown(tip));
    EXPECT_EQ(TextOf(tip), Language(900234));
    Back();
    EXPECT_FALSE(Shown(tip)) << "the show state hides the tip";
    Click(Part("MainPanel/OperateCommand/Decompose"));
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Shown(tip));
    EXPECT_EQ(TextOf(tip), Language(900241));
    WQUIPage::ClosePage(Bag());

    Push(4, 1, 1);
    Push(4, 1, 2);
    EnterFromShow("Compose");
    // The worn (4, 1) item and the two new ones make three and all are listed, while (4, 2) still
    // has two and stays out.
    EXPECT_EQ(Listed().size(), 3u);
    EXPECT_FALSE(Shown(tip));
}

// Yields are summed by item type in order of first appearance; an amount of 0 makes no
// row; a negative amount is neither listed nor taken away. Confirming grants and saves
// the records and the equipment at once.
TEST_F(ComposeTest, DecomposeSumsGrantsAndSavesTheYieldsAndRefusesNegativeOnes) {
    constexpr std::int32_t group = 99501;
    // Items at levels 1, 2 and 3 take their yields from the row of their level. Type 3 is paid as
    // coins and type 5 as keys; the 0 of type 2 and the -5 of type 9 are there to be left out.
    AddLevelRows({YieldRow(group, 1, {{3, 100}}), YieldRow(group, 2, {{3, 50}, {2, 0}}),
                  YieldRow(group, 3, {{9, -5}, {3, 30}, {5, 2}})});
    AddEquip(5, 1, 1, 1, group);
    const Item one = Push(5, 1, 1), two = Push(5, 1, 2), three = Push(5, 1, 3);
    const std::int32_t coins = Coin();
    const std::int32_t diamonds = RecordCentre::CheckRecord(RecordType::Diamond);
    const std::int32_t keys = RecordCentre::CheckRecord(RecordType::Key);
    EnterFromShow("Decompose");
    EXPECT_TRUE(PartShown("MainPanel/Panel/DecomposePanel/Tips"));
    EXPECT_FALSE(PartShown("MainPanel/Panel/DecomposePanel/OperateStage"));
    EXPECT_FALSE(PartShown("MainPanel/Panel/DecomposePanel/Decompose"));
    Click(Part("MainPanel/Panel/DecomposePanel/Decompose"));
    EXPECT_FALSE(PartShown("DecomposeConfirmPanel")) << "nothing picked";

    ClickItem(one);
    ClickItem(two);
    EXPECT_TRUE(Selected(one));
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(YieldRows("MainPanel/Panel/DecomposePanel/OperateStage"), (Rows{{"icon_Coin", "150"}}));
    ClickItem(three);
    ClickItem(two);
    ClickItem(two);  // off and on again
    // Picked again, two adds its 50 coins just once: 100 + 30 + 50 = 180. The coin row stays
    // first, since one yields coins before three yields keys.
    EXPECT_EQ(YieldRows("MainPanel/Panel/DecomposePanel/OperateStage"), (Rows{{"icon_Coin", "180"}, {"icon_Key", "2"}}));

    Click(Part("MainPanel/Panel/DecomposePanel/Decompose"));
    ASSERT_TRUE(PartShown("DecomposeConfirmPanel"));
    EXPECT_EQ(YieldRows("DecomposeConfirmPanel/DecomposePanel/OperateStage"),
              (Rows{{"icon_Coin", "180"}, {"icon_Key", "2"}}));
    Click(Part("DecomposeConfirmPanel"));  // a click on the panel closes it
    EXPECT_FALSE(PartShown("DecomposeConfirmPanel"));
    EXPECT_TRUE(YieldRows("DecomposeConfirmPanel/DecomposePanel/OperateStage").empty());
    // The panel was closed without confirming, so it is opened again; the sums below show that
    // just one grant was made.
    Click(Part("MainPanel/Panel/DecomposePanel/Decompose"));

    engine::log::Capture log;
    Click(Part("DecomposeConfirmPanel/DecomposePanel/Confirm"));
    EXPECT_EQ(Coin(), coins + 180);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Key), keys + 2);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Diamond), diamonds) << "a negative yield takes nothing away";
    EXPECT_TRUE(log.Contains("negative"));
    // SavedRecord gives -1 for a record without a row, so these checks also prove that rows were
    // written.
    EXPECT_EQ(SavedRecord(RecordType::Coin), coins + 180);
    EXPECT_EQ(SavedRecord(RecordType::Key), keys + 2);
    EXPECT_TRUE(SavedItems().empty());
    EXPECT_TRUE(Equips().AllWeapons().empty());
    EXPECT_FALSE(PartShown("DecomposeConfirmPanel"));
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(PartShown("MainPanel/Panel/DecomposePanel/Tips"));
    EXPECT_EQ(TextOf(Part("MainPanel/Panel/Bag/Scroller/Tipes")), Language(900241));
}

} // namespace
