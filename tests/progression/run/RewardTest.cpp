/*
 * Builds offers directly through the Reward constructors and checks what they own, what taking
 * them grants and what they give back. An offer holds its units or components and, for some types,
 * one temporary unit per line-up id; taking it pays out through the manager, the records or the
 * bag, and then clears it. The fixture's factories keep every built object alive and only note its
 * return, so pointers may still be compared after an offer is cleared.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "data/model/Bag.h"
#include "progression/run/Reward.h"

namespace {

using KV::RecordType;
using KV::Reward;
using KV::RewardType;
using Ids = std::vector<std::int32_t>;

class RewardTest : public testing_support::RunTest {
protected:
    static std::optional<Ids> Given(const Ids& ids) { return ids; }
    // Builds an offer without wealth under source id 77. An argument left at nullopt means the
    // offer has no such list, which is not the same as an empty list.
    std::unique_ptr<Reward> Make(RewardType type, std::optional<Ids> units, std::optional<Ids> props = std::nullopt,
                                 std::optional<Ids> targets = std::nullopt, std::optional<Ids> magics = std::nullopt) {
        return std::make_unique<Reward>(type, 77, units, props, targets, magics, RecordType::None, 0);
    }
    // Gives an empty result for a missing map too, so tests of absence check AllSetTempUnits
    // directly.
    static Ids TempIds(const Reward& reward) {
        Ids ids;
        if (reward.AllSetTempUnits)
            for (const auto& [id, unit] : *reward.AllSetTempUnits) ids.push_back(id);
        return ids;
    }
};

TEST_F(RewardTest, OfferedUnitsAreBuiltHiddenOnThePlayersSideWithTemporaryLineUpUnits) {
    auto offer = Make(RewardType::UnitPackage, Ids{1030, 1040});
    ASSERT_TRUE(offer->RewardedUnits);
    ASSERT_EQ(offer->RewardedUnits->size(), 2u);
    for (KV::IUnit* unit : *offer->RewardedUnits) {
        EXPECT_EQ(unit->Side(), KV::Combater::Player);
        EXPECT_FALSE(Built(unit).active);
    }
    // One temporary unit per line-up id (hero, military, building, deliver), each with
    // its presets mounted.
    EXPECT_EQ(TempIds(*offer), (Ids{110, 1010, 1020, 2001, 3001}));
    EXPECT_EQ(manager.presetMounts, 5);
    EXPECT_EQ(offer->GetSetUnit(2001)->VO().ID, 2001);
    // Unit 1030 is on offer but not in the line-up, so it has no temporary unit.
    EXPECT_EQ(offer->GetSetUnit(1030), nullptr);
    EXPECT_EQ(offer->SourceID, 77);
}

// The presence of the unit list decides whether temporary units are built, not its length: an
// empty list still gets the five of the line-up.
TEST_F(RewardTest, EmptyUnitListStillBuildsTemporaryUnitsAbsentOneDoesNot) {
    auto empty = Make(RewardType::UnitPackage, Ids{});
    EXPECT_TRUE(empty->RewardedUnits && empty->RewardedUnits->empty());
    EXPECT_EQ(TempIds(*empty).size(), 5u);
    auto wealth = Make(RewardType::Wealth, std::nullopt);
    EXPECT_FALSE(wealth->RewardedUnits);
    EXPECT_FALSE(wealth->AllSetTempUnits);
}

// The unit list and the magic list each trigger a build of the five line-up units, which makes ten
// mounts. The second set replaces the first, so five units are handed back and five stay.
TEST_F(RewardTest, UnitsAndMagicsRebuildTheTemporaryUnitsTwiceKeepingOnePerId) {
    auto offer = Make(RewardType::Magic, Ids{1030}, std::nullopt, std::nullopt, Ids{7, 8});
    EXPECT_EQ(manager.presetMounts, 10);
    EXPECT_EQ(TempIds(*offer).size(), 5u);
    // The first five temporary units went back when the second set was built.
    EXPECT_EQ(recycledUnits.size(), 5u);
}

TEST_F(RewardTest, ComponentsArePlannedOnlyInUnitAndHeroPackagesAndCopiesKeepThePlan) {
    auto planned = Make(RewardType::UnitCompPackage, std::nullopt, Ids{31, 32}, Ids{1010, 2001});
    EXPECT_EQ(Built(planned->RewardedUnitComponents->at(0)).toSetUnit, 1010);
    EXPECT_EQ(Built(planned->RewardedUnitComponents->at(1)).toSetUnit, 2001);
    EXPECT_EQ(TempIds(*planned).size(), 5u);

    // The target 1010 is passed in but dropped: this type leaves the component unplanned, which
    // reads as 0.
    auto loose = Make(RewardType::UnitCompPackage2, std::nullopt, Ids{33}, Ids{1010});
    EXPECT_EQ(Built(loose->RewardedUnitComponents->at(0)).toSetUnit, 0);
    EXPECT_FALSE(loose->AllSetTempUnits);

    // A copy gets new objects of the same ids, planned as the source's are, and keeps
    // its own source id; the source keeps its objects.
    Built(loose->RewardedUnitComponents->at(0)).toSetUnit = 2001;
    auto copy = Make(RewardType::Wealth, std::nullopt);
    copy->SourceID = 5;
    copy->CopyFrom(*loose);
    EXPECT_EQ(copy->SourceID, 5);
    EXPECT_EQ(copy->RewardType, RewardType::UnitCompPackage2);
    ASSERT_EQ(copy->RewardedUnitComponents->size(), 1u);
    EXPECT_NE(copy->RewardedUnitComponents->at(0), loose->RewardedUnitComponents->at(0));
    EXPECT_EQ(copy->RewardedUnitComponents->at(0)->ID(), 33);
    EXPECT_EQ(Built(copy->RewardedUnitComponents->at(0)).toSetUnit, 2001);
    EXPECT_EQ(loose->RewardedUnitComponents->size(), 1u);
}

// Seven units are built here, two on offer and five temporary. Taking 1040 grants one deployment
// of that id and not the object itself, so even the chosen unit goes back and none stays live.
TEST_F(RewardTest, TakingAUnitPackageGrantsThePermissionAndHandsEverythingBack) {
    auto offer = Make(RewardType::UnitPackage, Ids{1030, 1040});
    KV::IUnit* chosen = offer->RewardedUnits->at(1);
    offer->Select(chosen);
    EXPECT_EQ(manager.permissions, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1040, 1}}));
    EXPECT_EQ(manager.permissionSaves, 1);
    EXPECT_FALSE(offer->RewardedUnits);
    EXPECT_FALSE(offer->AllSetTempUnits);
    EXPECT_TRUE(Recycled(chosen));
    EXPECT_TRUE(LiveUnitIds().empty());
    // Clearing again does nothing.
    const auto handedBack = recycledUnits.size();
    offer->Clear();
    EXPECT_EQ(recycledUnits.size(), handedBack);
}

// The offered units already stand on the field. Taking one records a build with its id, position
// and save string, and then every unit on the offer is handed back, including the camp that was
// not chosen. Unit 2002 goes through BuildSelfBase and 2001 through BuildStaticBuilding, which the
// base flag tells apart.
TEST_F(RewardTest, TakingARepairBuildsTheBuildingAgainAndHandsTheOfferedUnitBack) {
    KV::doubles::RunUnit* tower = Own(2001);
    KV::doubles::RunUnit* camp = Own(2002);
    tower->position = {2.f, 0.f, 3.f};
    tower->save = "props,31,hp:40";
    camp->position = {5.f, 0.f, 6.f};
    Reward towers(RewardType::FixTower, {tower, camp});
    Reward camps(RewardType::FixTower, {camp});
    towers.Select(tower);
    ASSERT_EQ(manager.built.size(), 1u);
    EXPECT_EQ(manager.built[0].id, 2001);
    EXPECT_EQ(manager.built[0].position, glm::vec3(2.f, 0.f, 3.f));
    EXPECT_EQ(manager.built[0].side, 2);
    EXPECT_EQ(manager.built[0].save, "props,31,hp:40");
    EXPECT_FALSE(manager.built[0].base);
    EXPECT_TRUE(Recycled(tower));
    EXPECT_TRUE(Recycled(camp));
    EXPECT_FALSE(towers.RewardedUnits);

    // The first offer already handed the camp back, so the list is emptied to make the count of 1
    // speak for the second offer alone.
    recycledUnits.clear();
    camps.Select(camp);
    ASSERT_EQ(manager.built.size(), 2u);
    EXPECT_TRUE(manager.built[1].base);
    EXPECT_EQ(std::count(recycledUnits.begin(), recycledUnits.end(), camp), 1);
}

// Asking for a record the offer does not hold neither pays nor uses it up. The first matching call
// adds 11 to 4, giving 15; the later Select and SelectAll must leave that unchanged.
TEST_F(RewardTest, AWealthOfferGrantsItsAmountOnce) {
    Reward offer(RewardType::Wealth, 500, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                 RecordType::BattleStar, 11);
    SetStars(4);
    offer.Select(RecordType::Coin);
    EXPECT_EQ(Stars(), 4);
    offer.Select(RecordType::BattleStar);
    offer.Select(RecordType::BattleStar);
    offer.SelectAll();
    EXPECT_EQ(Stars(), 15);
    EXPECT_TRUE(offer.IsWealthTaken());
    // Records outside the run are not tagged with the battle type.
    Reward coins(RewardType::Wealth, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, RecordType::Coin, 6);
    const auto before = KV::RecordCentre::CheckRecord(RecordType::Coin, 0);
    coins.Select(RecordType::Coin);
    EXPECT_EQ(KV::RecordCentre::CheckRecord(RecordType::Coin, 0), before + 6);
}

TEST_F(RewardTest, TakingAMagicOrAComponentClearsTheRest) {
    auto magics = Make(RewardType::Magic, std::nullopt, std::nullopt, std::nullopt, Ids{7, 8});
    // Taking a magic closes the offer even for 99, which is not among the offered 7 and 8.
    magics->Select(99);
    EXPECT_FALSE(magics->RewardedMagics);
    EXPECT_FALSE(magics->AllSetTempUnits);

    auto props = Make(RewardType::UnitCompPackage, std::nullopt, Ids{31, 32}, Ids{1010, 1010});
    KV::IUnitComponent* chosen = props->RewardedUnitComponents->at(0);
    KV::IUnitComponent* other = props->RewardedUnitComponents->at(1);
    props->Select(chosen);
    // The chosen component must not be handed back, since it now belongs to the player; exactly
    // the other one is.
    EXPECT_EQ(recycledProps, (std::vector<KV::IUnitComponent*>{other}));
    EXPECT_FALSE(props->RewardedUnitComponents);
}

TEST_F(RewardTest, SelectAllPutsWhatTheBagTakesAndHandsBackTheRest) {
    KV::Model::Bag& bag = KV::Model::BagObj();
    // One unit is built for each place in the bag, so the pushes below fill it to capacity.
    auto fill = Make(RewardType::UnitPackage, Ids(static_cast<std::size_t>(bag.Capacity()), 1040));
    for (KV::IUnit* unit : *fill->RewardedUnits) ASSERT_TRUE(bag.PushUnit(unit));
    // The bag now holds these units. The list is emptied before Clear, which would otherwise hand
    // them back; Clear then returns only the temporary units.
    fill->RewardedUnits->clear();
    fill->Clear();
    // Forgets the returns made while filling the bag, so the checks below see only those of the
    // second offer.
    recycledUnits.clear();

    auto offer = Make(RewardType::UnitPackage, Ids{1030, 1040});
    KV::IUnit* first = offer->RewardedUnits->at(0);
    KV::IUnit* second = offer->RewardedUnits->at(1);
    offer->SelectAll();
    // The full bag takes one unit into its temporary slot; the other goes back.
    EXPECT_TRUE(bag.Have(first));
    EXPECT_FALSE(Recycled(first));
    EXPECT_FALSE(bag.Have(second));
    EXPECT_TRUE(Recycled(second));
    EXPECT_FALSE(offer->RewardedUnits);
    bag.Release();
}

// Magic 14 carries the number 2, which raises the stars from 11 to 13. Magic 15 swaps an offered
// unit for the one its NextLv names, here 1030 for 1031. Both offers are revised in place.
TEST_F(RewardTest, RunMagicsReviseTheOffersOfABattle) {
    ASSERT_TRUE(Magics().AddNewMagic(14, 1));
    ASSERT_TRUE(Magics().AddNewMagic(15, 1));
    std::vector<std::shared_ptr<Reward>> rewards = {
        std::make_shared<Reward>(RewardType::Wealth, 500, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                 RecordType::BattleStar, 11),
        std::make_shared<Reward>(RewardType::UnitPackage, 501, Ids{1030}, std::nullopt, std::nullopt, std::nullopt,
                                 RecordType::None, 0)};
    Magics().ReviseReward(rewards);
    EXPECT_EQ(rewards[0]->RewardWealthValue, 13);
    EXPECT_EQ(rewards[1]->RewardedUnits->at(0)->VO().ID, 1031);
    for (auto& reward : rewards) reward->Clear();
}

} // namespace
