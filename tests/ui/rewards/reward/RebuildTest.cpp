/*
 * Rebuilds the reward page from a node's flat number lists, as happens when a run comes back to
 * it, and checks the offers that result. The first case fills each list, compares the offers with
 * it, then records them again and expects the lists to come out the same. The second feeds lists
 * that break off early. Both go through the run-node pages and wait two steps before reading the
 * battle's offers.
 */
#include <memory>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "progression/run/NodeTree.h"
#include "support/battle/FixtureTables.h"
#include "ui/rewards/reward/RewardPageTest.h"
#include "ui/rewards/reward/RunNodePages.h"

using namespace KV;

namespace reward_test {
namespace {

constexpr std::int32_t Coin = static_cast<std::int32_t>(RecordType::Coin);

TEST_F(RewardPageTest, AResumedNodeShowsItsRecordedOffersAgainAndRecordsThemTheSame) {
    // The props below refer to these two components, so they must exist before the page rebuilds.
    doubles::FixtureTables::Component(9001, {});
    doubles::FixtureTables::Component(9002, {});
    // Wealth is a plain run of triples, here id 500, coins, 7. The other lists are groups of an id
    // and its entries closed by a 0.
    node->rewardWealth = {500, Coin, 7};
    node->rewardUnits = {501, 1010, 1030, 0};
    node->rewardProps = {502, 9001, 9002, 0, 503, 9001, 0};
    // Runs in step with the props above, entry by entry, and decides the kind: group 502 with -100
    // becomes UnitCompPackage2 with two components, group 503 with unit 1010 becomes
    // UnitCompPackage with one.
    node->rewardPropsToUnitsID = {502, -100, -100, 0, 503, 1010, 0};
    node->rewardMagics = {504, 11, 12, 0};
    node->rewardFixs = {2002, 3, 4, 9001, 0};
    // A copy, since recording the offers again rewrites the node's own lists.
    const Node recorded = *node;
    // The run map, the result page and the craftsman ask the page to rebuild.
    IRunNodePages::RewardOffer offer;
    offer.rebuild = true;
    RunNodePages().ShowReward(offer);
    clock.Step(2);
    UIReward* page = WQUIPage::GetPage<UIReward>();
    ASSERT_TRUE(page && page->isActivated);

    const auto& offers = Manager().Rewards();
    std::vector<RewardType> kinds;
    for (const auto& reward : offers) kinds.push_back(reward->RewardType);
    // The offers follow a fixed order by kind, which the indexes below rely on.
    EXPECT_EQ(kinds, (std::vector<RewardType>{RewardType::Wealth, RewardType::UnitPackage, RewardType::UnitCompPackage2,
                                              RewardType::UnitCompPackage, RewardType::Magic, RewardType::FixTower}));
    EXPECT_EQ(page->RewardMainActionItems.size(), offers.size());
    EXPECT_EQ(offers[0]->RewardedRecordType, RecordType::Coin);
    EXPECT_EQ(offers[0]->RewardWealthValue, 7);
    ASSERT_TRUE(offers[1]->RewardedUnits);
    EXPECT_EQ(offers[1]->RewardedUnits->size(), 2u);
    ASSERT_TRUE(offers[5]->RewardedUnits);
    ASSERT_EQ(offers[5]->RewardedUnits->size(), 1u);
    EXPECT_EQ(offers[5]->RewardedUnits->front()->VO().ID, 2002);

    // The components of their package; the repair with its component, hidden until
    // it is rebuilt on the field.
    ASSERT_TRUE(offers[3]->RewardedUnitComponents);
    EXPECT_EQ(offers[3]->RewardedUnitComponents->size(), 1u);
    ASSERT_TRUE(offers[2]->RewardedUnitComponents);
    EXPECT_EQ(offers[2]->RewardedUnitComponents->size(), 2u);
    auto* fix = dynamic_cast<AUnit*>(offers[5]->RewardedUnits->front());
    ASSERT_NE(fix, nullptr);
    ASSERT_EQ(fix->PickedUnitComponents().size(), 1u);
    EXPECT_EQ(fix->PickedUnitComponents().front()->VO()->ID, 9001);
    EXPECT_TRUE(fix->IsHide());
    EXPECT_EQ(offers[4]->RewardedMagics, (std::vector<std::int32_t>{11, 12}));
    // Recorded again, the node keeps the same offers.
    Tree().RecordRewards(offers);
    EXPECT_EQ(node->rewardWealth, recorded.rewardWealth);
    EXPECT_EQ(node->rewardUnits, recorded.rewardUnits);
    EXPECT_EQ(node->rewardProps, recorded.rewardProps);
    EXPECT_EQ(node->rewardFixs.front(), 2002);
    EXPECT_EQ(node->rewardMagics, recorded.rewardMagics);
}

// A broken record must neither stop the rebuild nor invent offers. Of the three lists just the
// units give one: their group counts although its closing 0 is absent.
TEST_F(RewardPageTest, ACutRecordIsReadUpToItsEnd) {
    node->rewardWealth = {500, Coin};  // a triple cut short makes no offer
    node->rewardUnits = {501, 1010};   // a group without its end
    // Neither group makes a repair: 4242 is complete but yields no building, and 2002 ends right
    // after its id.
    node->rewardFixs = {4242, 1, 1, 0, 2002};
    RunNodePages().ShowReward({true, {}, {}, {}, {}});
    clock.Step(2);
    std::vector<RewardType> kinds;
    for (const auto& reward : Manager().Rewards()) kinds.push_back(reward->RewardType);
    EXPECT_EQ(kinds, (std::vector<RewardType>{RewardType::UnitPackage}));
}

} // namespace
} // namespace reward_test
