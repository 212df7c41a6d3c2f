/*
 * Runs the repair offer of the reward page from its recorded buildings to a paid repair, a free
 * one or giving up. OpenRepairList writes the node's record, has the page rebuild its offers from
 * it and taps into the repair panel; the cases then choose a building and press a button. What
 * they check is spread over the save's repair mark, the diamond record, the node's record and the
 * battle's offer list, which have to change together.
 */
#include <memory>
#include <string>
#include <vector>

#include "data/store/SaveObject.h"
#include "engine/ui/ToggleGroup.h"
#include "progression/run/NodeTree.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/rewards/reward/RewardPageTest.h"
#include "ui/rewards/reward/RunNodePages.h"

using namespace KV;

namespace reward_test {
namespace {

class FixTowerTest : public RewardPageTest {
protected:
    // The repair offer of the buildings recorded on the node, rebuilt and opened from
    // its main option beside a coin offer.
    UIReward& OpenRepairList(std::vector<std::int32_t> fixes) {
        node = Tree().GetCurNode();
        node->ClearRecords();
        // The coin offer, written as tag, record type and amount, keeps a second option on the
        // page. Without it the repair would be the last option, and taking it would finish the
        // node instead of returning to the main panel.
        node->rewardWealth = {0, static_cast<std::int32_t>(RecordType::Coin), 1};
        node->rewardFixs = std::move(fixes);
        RunNodePages().ShowReward({true, {}, {}, {}, {}});
        clock.Step(2);
        UIReward& page = *WQUIPage::GetPage<UIReward>();
        // The repair is rebuilt after the wealth offer, hence the last of the list.
        repair = Manager().Rewards().back();
        EXPECT_EQ(repair->RewardType, RewardType::FixTower);
        Tap(page, repair);
        EXPECT_TRUE(Active(page.fixTowerPanel.get()));
        EXPECT_FALSE(Active(page.MainPanel.get()));
        return page;
    }
    static bool Usable(UIReward& page, E_UITrigger name) { return page.Trigger(name)->enabled(); }

    // Held here so that a case can still look into the offer after the battle's list has dropped
    // it.
    std::shared_ptr<Reward> repair;
};

TEST_F(FixTowerTest, ARepairIsPaidWithTwelveDiamondsOrFreeAndOnlyOnceARun) {
    struct Case {
        std::int32_t diamonds;
        E_UITrigger button;
        bool repaired;
        std::int32_t diamondsAfter;
    };
    const E_UITrigger pay = E_UITrigger::Pay_Reward_UIReward;
    const E_UITrigger free = E_UITrigger::ADPay_Reward_UIReward;
    // 12 diamonds pay exactly and leave 0; 11 are one short, so nothing is repaired or taken; the
    // free button works with 0.
    for (const Case c : {Case{12, pay, true, 0}, Case{11, pay, false, 11}, Case{0, free, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.diamonds) + (c.button == pay ? " paid" : " free"));
        // A repair sets this mark to 1 for the run, so each case has to start from 0.
        Save().CanFixTower = 0;
        RecordCentre::SetRecord(RecordType::Diamond, c.diamonds, 0);
        // A 0 ends each building's group, so these eight numbers are two buildings and give two
        // items.
        UIReward& page = OpenRepairList({2002, 3, 4, 0, 1010, 5, 6, 0});
        ASSERT_EQ(page.fixTowerItems.size(), 2u);
        EXPECT_FALSE(Usable(page, pay));
        EXPECT_FALSE(Usable(page, free));
        // Nothing chosen: the buttons do nothing.
        Press(page, free);
        EXPECT_EQ(Save().CanFixTower, 0);
        Click(UIBaseTrigger::Get(page.fixTowerItems[1].get()));
        EXPECT_EQ(Usable(page, pay), c.diamonds >= 12);
        EXPECT_TRUE(Usable(page, free));
        EXPECT_FALSE(page.fixGroup->allowSwitchOff) << "one item stays chosen";
        Press(page, c.button);
        EXPECT_EQ(Record(RecordType::Diamond), c.diamondsAfter);
        EXPECT_EQ(Save().CanFixTower, c.repaired ? 1 : 0);
        EXPECT_FALSE(page.ChooseRewardGO);
        if (c.repaired) {
            EXPECT_EQ(Manager().Rewards().size(), 1u) << "the repair offer is gone";
            EXPECT_TRUE(node->rewardFixs.empty());
            // The repaired buildings have left the offer, whether its list is absent or just
            // empty.
            EXPECT_FALSE(repair->RewardedUnits && !repair->RewardedUnits->empty());
            EXPECT_FALSE(Active(page.fixTowerPanel.get()));
            EXPECT_TRUE(Active(page.MainPanel.get()));
        } else {
            EXPECT_TRUE(Active(page.fixTowerPanel.get()));
            EXPECT_EQ(Manager().Rewards().size(), 2u);
        }
        WQUIPage::ClosePage(&page);
    }
}

// Giving up drops the offer and its record but does not use up the run's repair, as the mark stays
// 0. That is why the second list can offer the free button once a building is chosen.
TEST_F(FixTowerTest, GivingUpLeavesTheBuildingsBrokenAndTheNextListOffersTheFreeRepairAgain) {
    UIReward& page = OpenRepairList({2002, 3, 4, 0});
    Click(UIBaseTrigger::Get(page.fixTowerItems[0].get()));
    Press(page, E_UITrigger::GiveUp_Reward_UIReward);
    EXPECT_EQ(Save().CanFixTower, 0);
    EXPECT_EQ(Manager().Rewards().size(), 1u);
    EXPECT_TRUE(node->rewardFixs.empty());
    // Switching off is allowed again, undoing the lock that choosing an item had put on the group.
    EXPECT_TRUE(page.fixGroup->allowSwitchOff);
    EXPECT_FALSE(Usable(page, E_UITrigger::ADPay_Reward_UIReward));
    WQUIPage::ClosePage(&page);

    UIReward& again = OpenRepairList({2002, 3, 4, 0});
    Click(UIBaseTrigger::Get(again.fixTowerItems[0].get()));
    EXPECT_TRUE(Usable(again, E_UITrigger::ADPay_Reward_UIReward));
}

} // namespace
} // namespace reward_test
