/*
 * Plays a visit to the shop page through its refresh and its exit. The fixture's Open puts the
 * slots on the current node and lets the run map show the page; the tests then click, advance the
 * clock past the animations and compare the page with Shop::Obj() and the run tree.
 */
#include <string>
#include <vector>

#include "data/tables/unit/UnitVODictionary.h"
#include "progression/run/NodePhaseType.h"
#include "ui/battle/run/UINodeTree.h"
#include "ui/battle/run/UINodeTreeSingleLineProceed.h"
#include "ui/battle/shop/ShopPageTest.h"

using namespace KV;

namespace shop_page_test {
namespace {

// Both prices, 8 and 5, lie within the 20 stars the tests open with.
std::vector<ShopVo> TwoSlots() {
    return {ShopVo(ShopType::ShopUnit, Unit1030, 8, 1030, 1), ShopVo(ShopType::ShopComHeal, Life5, 5, -1, 1)};
}

TEST_F(ShopPageTest, OneVideoRefreshRollsTheNodesOffersAgainAndRedrawsTheCards) {
    UIShop& page = Open(TwoSlots(), 20);
    ASSERT_TRUE(page.NewBtn && page.NewBtn->activeSelf());
    EXPECT_EQ(page.NewBtn->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text(),
              Text(UIShop::RefreshLabel));
    // A copy, so the old offers are still there to compare after the roll.
    const std::vector<ShopVo> before = Shop::Obj()->shops;
    Click(page.NewBtn.get());
    // The rolled offers are the node's from now on.
    ASSERT_NE(Shop::Obj(), nullptr);
    // The node must hold the same list as the shop, or the two would disagree about what is on
    // offer.
    const std::vector<ShopVo> rolled = Shop::Obj()->shops;
    EXPECT_EQ(Tree().GetCurNode()->dropDetailId, rolled);
    EXPECT_NE(rolled, before);
    EXPECT_FALSE(page.NewBtn->activeSelf());
    // The cards shrink, then grow back with the new offers; the list of cards stays.
    clock.Advance(0.1f);
    EXPECT_LT(page.cardContentTFs[0]->transform().localScale().x, 1.f);
    clock.Advance(0.4f);
    ASSERT_EQ(page.cardContentTFs.size(), 2u);
    EXPECT_FLOAT_EQ(page.cardContentTFs[0]->transform().localScale().x, 1.f);
    // The title check below looks the uid up as a unit id, which fits only a unit slot.
    ASSERT_EQ(rolled[0].shType, ShopType::ShopUnit);
    EXPECT_EQ(TextOf(page, 0, "Title"),
              Text(Singleton<UnitVODictionary>::Dock().GetUnitVOByID(rolled[0].uid).Name));
    // Shown again, the page offers the refresh once more.
    WQUIPage::ClosePage<UIShop>();
    // Open writes the two starting slots over the rolled ones.
    UIShop& again = Open(TwoSlots(), 20);
    EXPECT_TRUE(again.NewBtn->activeSelf());
}

TEST_F(ShopPageTest, TheExitCompletesTheNodeAndReturnsToTheRunMapOnce) {
    UIShop& page = Open(TwoSlots(), 20, "CT||");
    // Read before the clicks, so the checks still look at the node being left if progress moves
    // on.
    const std::int32_t node = Tree().progressNode;
    Click(page.Trigger(E_UITrigger::Exit_shopPlane_UIShop));
    // The second click lands while the page is still closing, and the exit has to bear it.
    Click(page.Trigger(E_UITrigger::Exit_shopPlane_UIShop));
    EXPECT_EQ(Tree().GetNode(node)->nodePhase, NodePhaseType::Finish);
    EXPECT_TRUE(Shown<UIShop>());
    clock.Advance(0.5f);
    EXPECT_FALSE(Shown<UIShop>());
    EXPECT_EQ(Shop::Obj(), nullptr);
    EXPECT_FALSE(page.unitCache.IsLoaded());
    EXPECT_TRUE(page.cardContentTFs.empty());
    EXPECT_TRUE(page.allTemps.empty());
    EXPECT_TRUE(Shown<UINodeTreeSingleLineProceed>());
    // The bench text stays for the next battle.
    EXPECT_EQ(Save().TroopDeployControllerCache, "CT||");
}

} // namespace
} // namespace shop_page_test
