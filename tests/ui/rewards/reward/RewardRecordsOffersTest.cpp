#include <memory>
#include <vector>

#include "contracts/ILineUp.h"
#include "progression/run/Reward.h"
#include "support/battle/FixtureTables.h"
#include "ui/rewards/reward/RewardPageTest.h"
#include "ui/rewards/reward/RewardRecords.h"

using namespace KV;

namespace reward_test {
namespace {

// A recorded component group becomes the offer kind its target names: the bench's
// (no unit), the hero's, or a line-up unit's; the groups keep their order and ids.
TEST_F(RewardPageTest, ARecordedComponentGroupBecomesTheOfferOfItsTarget) {
    doubles::FixtureTables::Component(9001, {});
    doubles::FixtureTables::Component(9002, {});
    const auto* lineUp = dynamic_cast<const ILineUp*>(Manager().PlayerTroop());
    ASSERT_NE(lineUp, nullptr);
    const std::int32_t hero = lineUp->HeroId();
    ASSERT_NE(hero, 1010);
    node->rewardProps = {502, 9001, 0, 503, 9001, 9002, 0, 504, 9002, 0};
    node->rewardPropsToUnitsID = {502, -100, 0, 503, hero, hero, 0, 504, 1010, 0};

    const std::vector<std::shared_ptr<Reward>> offers = RewardRecords::Read(*node).Offers(hero, &Manager());

    struct Expected {
        RewardType kind;
        std::int32_t source;
        std::size_t components;
    };
    const std::vector<Expected> expected{{RewardType::UnitCompPackage2, 502, 1u},
                                         {RewardType::HeroCompPackage, 503, 2u},
                                         {RewardType::UnitCompPackage, 504, 1u}};
    ASSERT_EQ(offers.size(), expected.size());
    for (std::size_t i = 0; i < offers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(offers[i]->RewardType, expected[i].kind);
        EXPECT_EQ(offers[i]->SourceID, expected[i].source);
        ASSERT_TRUE(offers[i]->RewardedUnitComponents);
        EXPECT_EQ(offers[i]->RewardedUnitComponents->size(), expected[i].components);
    }
    for (const auto& offer : offers) offer->Clear();
}

// A repair whose unit the tables lack is left out; the other repairs make one offer.
TEST_F(RewardPageTest, ARecordedRepairOfAnUnknownUnitIsLeftOutOfTheRepairOffer) {
    node->rewardFixs = {4242, 1, 1, 0, 2002, 3, 4, 0};

    const std::vector<std::shared_ptr<Reward>> offers = RewardRecords::Read(*node).Offers(-1, &Manager());

    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->RewardType, RewardType::FixTower);
    ASSERT_TRUE(offers[0]->RewardedUnits);
    ASSERT_EQ(offers[0]->RewardedUnits->size(), 1u);
    EXPECT_EQ(offers[0]->RewardedUnits->front()->VO().ID, 2002);
    for (const auto& offer : offers) offer->Clear();
}

} // namespace
} // namespace reward_test
