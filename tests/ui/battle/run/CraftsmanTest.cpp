/*
 * Plays the craftsman page through real clicks and a stepped clock, once by its repair option and
 * once by its reward option. Open puts the battle on a craftsman node with chosen life records and
 * lets the run map open the page. The tests then click triggers, advance the clock and read back
 * the life record, the node's phase and the pages shown. Phase looks the node up by the id saved
 * in Open, so it keeps reading that node even when the run's progress moves on.
 */
#include <memory>
#include <string>

#include "data/store/RecordCentre.h"
#include "engine/ui/Text.h"
#include "progression/run/Reward.h"
#include "ui/battle/run/RunPagesTest.h"
#include "ui/battle/run/UICraftsman.h"
#include "ui/battle/run/UINodeTree.h"

using namespace KV;

namespace run_pages_test {
namespace {

constexpr std::int32_t Normal = static_cast<std::int32_t>(BattleType::NormalBattle);

class CraftsmanTest : public RunPagesTest {
protected:
    // The battle at a craftsman node, its page opened by the run map.
    UICraftsman& Open(std::int32_t life, std::int32_t most) {
        StartBattle();
        RecordCentre::SetRecord(RecordType::BattleCampHPMax, most, Normal);
        RecordCentre::SetRecord(RecordType::BattleCampHP, life, Normal);
        node = Tree().progressNode;
        // Type 3 is what makes the run map open the craftsman page, so it is set before the map is
        // shown again.
        Tree().GetCurNode()->type = 3;
        WQUIPage::ShowPage<UINodeTree>();
        // Calling NextDoor directly starts the node without waiting out the map's two second
        // delay, so the clock has not moved when the page opens.
        WQUIPage::GetPage<UINodeTreeSingleLineProceed>()->NextDoor();
        UICraftsman* page = WQUIPage::GetPage<UICraftsman>();
        EXPECT_TRUE(page && page->isActivated);
        return *page;
    }
    NodePhaseType Phase() { return Tree().GetNode(node)->nodePhase; }
    static std::int32_t Life() { return RecordCentre::CheckRecord(RecordType::BattleCampHP, Normal); }

    std::int32_t node = 0;
};

TEST_F(CraftsmanTest, TheRepairAddsALifePointUpToTheMostAndCompletesTheNodeOnce) {
    struct Case {
        std::int32_t life, most, after;
    };
    // From 2 of 3 the repair gives 2 + 1 = 3; from 3 of 3 it would give 4 but stays at 3, and the
    // node is completed all the same.
    for (const Case c : {Case{2, 3, 3}, Case{3, 3, 3}}) {
        SCOPED_TRACE(std::to_string(c.life) + " of " + std::to_string(c.most));
        UICraftsman& page = Open(c.life, c.most);
        EXPECT_EQ(page.f1_from->text(), std::to_string(c.life));
        // The page already shows the resulting life before any click, with the cap applied.
        EXPECT_EQ(page.f1_to->text(), std::to_string(c.after));
        EXPECT_FALSE(page.Num->activeSelf());
        Click(page.Trigger(E_UITrigger::Content_RecoveryHP_Content_UICraftsman));
        // A second click, or the other option, while the first runs does nothing.
        Click(page.Trigger(E_UITrigger::Content_RecoveryHP_Content_UICraftsman));
        Click(page.Trigger(E_UITrigger::Content_LevelUpUnit_Content_UICraftsman));
        // Still 1 after two repair clicks, so the second was not added to the pending repair.
        EXPECT_EQ(page.recoveryHp, 1);
        // A quarter second settles the repair but leaves the page open; the 0.3 s below brings the
        // total to 0.55 s, just past the half second at which it closes.
        clock.Advance(0.25f);
        EXPECT_EQ(Life(), c.after);
        EXPECT_EQ(page.recoveryHp, 0);
        EXPECT_EQ(Phase(), NodePhaseType::Finish);
        EXPECT_TRUE(Shown<UICraftsman>());
        // Back on the run map half a second after the click.
        clock.Advance(0.3f);
        EXPECT_FALSE(Shown<UICraftsman>());
        EXPECT_TRUE(Shown<UINodeTreeSingleLineProceed>());
        EXPECT_EQ(Life(), c.after);
        // Each case starts a battle of its own, so this one is ended before the next Open.
        Battle().End();
    }
}

TEST_F(CraftsmanTest, TheRewardOptionRecordsTheOfferOnReturnAndCompletesTheNodeWhenTaken) {
    // Installed before Open, so that the pages opened from here on are noted by name in
    // Pages().opened.
    FakeLaterPages();
    UICraftsman& page = Open(2, 3);
    Click(page.Trigger(E_UITrigger::Content_LevelUpUnit_Content_UICraftsman));
    clock.Advance(0.25f);
    EXPECT_EQ(Pages().opened, (std::vector<std::string>{"reward"}));
    EXPECT_FALSE(Shown<UICraftsman>());
    // The reward page's offer, left through its return path: recorded on the node, and
    // this page again.
    auto offer = std::make_shared<Reward>(RewardType::Wealth, 0, std::nullopt, std::nullopt, std::nullopt,
                                          std::nullopt, RecordType::Coin, 5);
    // The offer has to be with the manager before onReturn runs, since the return path records it
    // on the node.
    Manager().Rewards({offer});
    ASSERT_TRUE(Pages().lastOffer.onReturn);
    Pages().lastOffer.onReturn();
    EXPECT_EQ(Phase(), NodePhaseType::Reward);
    EXPECT_TRUE(Tree().HasRecord());
    ASSERT_TRUE(Shown<UICraftsman>());

    // The second visit rebuilds the recorded offer; taking it completes the node.
    Click(page.Trigger(E_UITrigger::Content_LevelUpUnit_Content_UICraftsman));
    clock.Advance(0.25f);
    EXPECT_EQ(Pages().opened, (std::vector<std::string>{"reward", "reward rebuilt"}));
    ASSERT_TRUE(Pages().lastOffer.onTaken);
    Pages().lastOffer.onTaken();
    EXPECT_EQ(Phase(), NodePhaseType::Finish);
    EXPECT_TRUE(Shown<UINodeTreeSingleLineProceed>());
    // The reward option repairs nothing: life stays at 2 although 3 was possible.
    EXPECT_EQ(Life(), 2);
}

} // namespace
} // namespace run_pages_test
