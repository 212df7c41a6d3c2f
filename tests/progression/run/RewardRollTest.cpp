/*
 * Rolls offers from the small drop tables that RunFixture.h writes and checks which type, units,
 * components or magics come out. A roll takes a drop id and a slot number: the slot decides the
 * type of offer, the drop names the groups to draw from, and the line-up, presets and held magics
 * narrow the candidates. Tests therefore change the fixture's line-up, presets or records first
 * and roll afterwards. Where filtering leaves one possible result, the expectation holds for
 * whichever seed is set.
 */
#include <gtest/gtest.h>

#include <set>

#include "RunFixture.h"
#include "data/model/Bag.h"
#include "engine/core/Log.h"
#include "progression/run/OfferFilters.h"
#include "progression/run/Reward.h"
#include "progression/run/TreeGenerator.h"

namespace {

using KV::RecordType;
using KV::Reward;
using KV::RewardGetDelay;
using KV::RewardType;
using Ids = std::vector<std::int32_t>;

class RewardRollTest : public testing_support::RunTest {
protected:
    // Delay leaves the offer ungranted, so a test can read its lists. With Immediate the lists
    // would already be cleared on return.
    std::shared_ptr<Reward> Roll(std::int32_t drop, std::int32_t slot) {
        return Reward::InitRewardByRewardID(drop, slot, RewardGetDelay::Delay);
    }
    // An absent list and an empty one both come back as an empty result, so a test that needs the
    // difference must look at the offer itself.
    static Ids UnitIds(const Reward& reward) {
        Ids ids;
        if (reward.RewardedUnits)
            for (const KV::IUnit* unit : *reward.RewardedUnits) ids.push_back(unit->VO().ID);
        return ids;
    }
    // (component id, planned unit) of each offered component.
    std::vector<std::pair<std::int32_t, std::int32_t>> Props(const Reward& reward) {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        if (reward.RewardedUnitComponents)
            for (KV::IUnitComponent* prop : *reward.RewardedUnitComponents) out.push_back({prop->ID(), Built(prop).toSetUnit});
        return out;
    }
};

TEST_F(RewardRollTest, WealthSlotGivesStarsWithThePermissionBonusOrCoins) {
    // The record is set before the roll because the amount is fixed while the offer is made. Drop
    // 500 leads to group 1, whose row gives 10; the permission bonus makes it 11.
    KV::RecordCentre::SetRecord(RecordType::BattleMilitaryPermission, 3, 1);
    auto stars = Roll(500, 0);
    ASSERT_TRUE(stars);
    EXPECT_EQ(stars->RewardType, RewardType::Wealth);
    EXPECT_EQ(stars->RewardedRecordType, RecordType::BattleStar);
    EXPECT_EQ(stars->RewardWealthValue, 11);
    EXPECT_EQ(stars->SourceID, 500);

    auto coins = Roll(508, 0);
    EXPECT_EQ(coins->RewardedRecordType, RecordType::BattleCoin);
    EXPECT_EQ(coins->RewardWealthValue, 5);
    // The same drop and slot with another battle type: only the last argument turns run coins into
    // Coin.
    auto challenge = Reward::InitRewardByRewardID(508, 0, RewardGetDelay::Delay, KV::BattleType::ChallengeBattle);
    EXPECT_EQ(challenge->RewardType, RewardType::ChallengeWealth);
    EXPECT_EQ(challenge->RewardedRecordType, RecordType::Coin);
}

// Drop 501 draws from group 2, which lists 1030, 1040, 1050 and 1010. Two of them are filtered
// out, so every seed must give the same pair. The set comparison alone would miss a repeated unit;
// the size check catches it.
TEST_F(RewardRollTest, UnitPackageOffersNoLineUpUnitNoLockedUnitAndNoUnitTwice) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        KV::RandomHelper::Seed(seed);
        auto offer = Roll(501, 1);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->RewardType, RewardType::UnitPackage);
        const Ids ids = UnitIds(*offer);
        // 1010 is in the line-up and 1050 unlocks in world 5.
        EXPECT_EQ(std::set<std::int32_t>(ids.begin(), ids.end()), (std::set<std::int32_t>{1030, 1040})) << seed;
        EXPECT_EQ(ids.size(), 2u);
        offer->Clear();
    }
}

// Group 3 lists magics 7, 8, 9 and 10. Magic 7 has rows for levels 1 and 2 and is held at 2. The
// mutex values are 1 for magic 8 and 3 for magic 9, and 1 & 3 is not zero. Only 10 is left.
TEST_F(RewardRollTest, MagicOfferLeavesOutMagicsAtTheirTopAndExcludedOnes) {
    ASSERT_TRUE(Magics().AddNewMagic(7, 2));
    ASSERT_TRUE(Magics().AddNewMagic(8, 1));
    KV::RandomHelper::Seed(4);
    auto offer = Roll(502, 2);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->RewardType, RewardType::Magic);
    // 7 is at its highest level; 8 and 9 share a mutex bit with the held 8.
    EXPECT_EQ(offer->RewardedMagics, (std::optional<Ids>(Ids{10})));
}

// A component fits when its Type is among the target's ComponentSlot numbers: 31 has type 1, 32
// type 2 and 33 type 3. Unit 1010 has slots 1 and 2, 1020 has slot 2, and 2001 has slot 1. An
// unexpected target gets an empty set and so fails the check.
TEST_F(RewardRollTest, UnitComponentPackageFitsEachComponentToItsDrawnTarget) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        KV::RandomHelper::Seed(seed);
        auto offer = Roll(503, 3);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->RewardType, RewardType::UnitCompPackage);
        const auto props = Props(*offer);
        ASSERT_EQ(props.size(), 3u);
        for (const auto& [id, target] : props) {
            // Deliver 3001 and the hero are never targets; 33 fits no slot.
            const std::set<std::int32_t> fits = target == 2001   ? std::set<std::int32_t>{31}
                                                : target == 1010 ? std::set<std::int32_t>{31, 32}
                                                : target == 1020 ? std::set<std::int32_t>{32}
                                                                 : std::set<std::int32_t>{};
            EXPECT_TRUE(fits.count(id)) << "component " << id << " for " << target;
        }
        offer->Clear();
    }
}

TEST_F(RewardRollTest, ComponentTargetsComeOnlyFromUnitsWithAFreeSlot) {
    // Units 2001 and 1020 have a ComponentMax of 1, so one preset fills them. Unit 1010 takes two
    // and has no presets yet, which leaves it as the only target.
    manager.Presets()[2001] = {31};
    manager.Presets()[1020] = {32};
    KV::RandomHelper::Seed(9);
    auto offer = Roll(503, 3);
    ASSERT_TRUE(offer);
    for (const auto& [id, target] : Props(*offer)) EXPECT_EQ(target, 1010);
    // With every slot taken the roll ends without an offer.
    manager.Presets()[1010] = {31, 32};
    EXPECT_FALSE(Roll(503, 3));
    // A line-up of a hero alone has no target.
    manager.troop.military = {110};
    manager.troop.buildings.clear();
    manager.troop.delivers.clear();
    EXPECT_FALSE(Roll(503, 3));
}

// A unit without component slots and without a preset list has no free slot: an offer
// naming it could never be confirmed.
TEST_F(RewardRollTest, AUnitWithoutSlotsIsNoComponentTarget) {
    EXPECT_TRUE(KV::OfferFilters::HasFreeComponentSlot(1010));
    EXPECT_FALSE(KV::OfferFilters::HasFreeComponentSlot(1030));
    manager.troop.military = {1030};
    manager.troop.buildings.clear();
    manager.troop.delivers.clear();
    EXPECT_FALSE(Roll(503, 3));
}

// Group 5 holds 31 and 34, both tied to unit 110. With 34 rejected, 31 is the only candidate and
// fills all three places, so a component may repeat within one offer although a unit may not.
TEST_F(RewardRollTest, HeroPackagePlansEveryComponentForTheHeroAndHonoursItsRejections) {
    heroRejects = {34};
    auto offer = Roll(504, 4);
    ASSERT_TRUE(offer);
    EXPECT_EQ(Props(*offer), (std::vector<std::pair<std::int32_t, std::int32_t>>(3, {31, 110})));
    // Without a hero the outcomes naming it are locked.
    manager.troop.hero = -1;
    EXPECT_FALSE(Roll(504, 4));
}

TEST_F(RewardRollTest, LooseComponentPackageAndFixedDropsPlanAsTheyShould) {
    KV::RandomHelper::Seed(2);
    auto loose = Roll(503, 6);
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->RewardType, RewardType::UnitCompPackage2);
    ASSERT_EQ(Props(*loose).size(), 3u);
    for (const auto& [id, target] : Props(*loose)) EXPECT_EQ(target, 0);
    EXPECT_FALSE(loose->AllSetTempUnits);

    // A drop that lists units and groups plans the i-th component for its i-th unit.
    auto fixed = Roll(505, 3);
    ASSERT_TRUE(fixed);
    const auto props = Props(*fixed);
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0].second, 1010);
    EXPECT_EQ(props[1].second, 1020);
    EXPECT_EQ(fixed->RewardedRecordType, RecordType::None);
}

// Drop 506 has two records, one leading to units and one to components. Three military entries
// still give units and four give components. Both lists hold the same two ids, so entries are
// counted, not distinct units.
TEST_F(RewardRollTest, SlotFiveChoosesByTheSizeOfTheLineUp) {
    auto small = Roll(506, 5);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->RewardType, RewardType::UnitPackage);
    small->Clear();
    manager.troop.military = {1010, 1020, 1010};
    EXPECT_EQ(Roll(506, 5)->RewardType, RewardType::UnitPackage);
    manager.troop.military = {1010, 1020, 1010, 1020};
    auto large = Roll(506, 5);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->RewardType, RewardType::UnitCompPackage);
}

TEST_F(RewardRollTest, NothingToOfferEndsTheRollWithoutAnOffer) {
    // The capture has to exist before the rolls, or the line about drop 999 would be missed.
    engine::log::Capture log;
    // Outcomes locked to a unit outside the line-up, a group of weight 0, no record.
    EXPECT_FALSE(Roll(509, 6));
    EXPECT_FALSE(Roll(507, 3));
    EXPECT_FALSE(Roll(999, 1));
    EXPECT_TRUE(log.Contains("999 drop not found"));
    // The wealth slot differs from the others: for a missing drop it returns an offer of nothing
    // instead of null, so callers must check the amount as well as the pointer.
    auto none = Roll(999, 0);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->RewardedRecordType, RecordType::None);
    EXPECT_EQ(none->RewardWealthValue, 0);
    auto other = Roll(500, 9);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->RewardType, RewardType::None);
    EXPECT_EQ(other->RewardedRecordType, RecordType::None);
}

TEST_F(RewardRollTest, ImmediateGrantsTheOfferAndReturnsItCleared) {
    auto offer = Reward::InitRewardByRewardID(501, 1, RewardGetDelay::Immediate);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->RewardedUnits);
    EXPECT_EQ(KV::Model::BagObj().OwnUnits().size(), 2u);
    // The bag is reached through the model while its units belong to the fixture, so it is
    // released before the test ends.
    KV::Model::BagObj().Release();
}

TEST_F(RewardRollTest, NodeSectionRollsTheDropBehindTheIcon) {
    Tree() = KV::Singleton<KV::TreeGenerator>::Dock().GenerateTree(1, 1);
    // Without a selected node there is no reward group to read, so the result is null.
    EXPECT_FALSE(Reward::InitRewardByNodeRewardSection(0, RewardGetDelay::Delay));
    Tree().SelectNode(4);
    // Sections count from 0. Section 1 is the second record of reward group 10, which both node
    // records name, and its drop is 501.
    auto offer = Reward::InitRewardByNodeRewardSection(1, RewardGetDelay::Delay);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->SourceID, 501);
    EXPECT_EQ(offer->RewardType, RewardType::UnitPackage);
}

} // namespace
