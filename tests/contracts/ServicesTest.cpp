/*
 * Exercises the static service hub through its public calls: listing slots, installing, replacing,
 * taking out and calling a service. The chest page stands in for all slots, because its null
 * double records each call in `lights` and so shows which instance was reached. Hub state is
 * shared by the whole process, so each test brings the slots it needs into a known state before
 * checking them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/IChestPage.h"
#include "contracts/IUnitSheets.h"
#include "contracts/Services.h"
#include "support/FrameworkTest.h"
#include "support/NullScreenServices.h"
#include "support/NullServices.h"

namespace {

using KV::Services;
using Names = std::vector<std::string>;

class ServicesTest : public testing_support::FrameworkTest {};

TEST_F(ServicesTest, AFreshHubHasEveryServiceMissingAndEachInstallFillsItsOwnSlot) {
    // The fixture alone doesn't give an empty hub: the next test finds a chest page already
    // installed at its start.
    testing_support::ResetProcessState();
    const Names all = Services::Names();
    const Names screens = {"IFightHud",       "IBattleResultPage", "IRunMapPage",          "ISettlementPage",
                           "IBattleRewardPage", "IHeroPages",      "IRunningCellEffectMap", "IControllerHud",
                           "IAssignPanel",      "ICallPage",       "IBattlePresentation", "IFlowJumps"};
    const Names links = {"ILevelEntries", "IUnitFactory",  "IBattleModels",          "IUiCamera", "ILocalNotifications",
                         "IRunNodePages", "IHeroUnlockAnnouncement", "IProgressionTables", "IUnitProgression"};
    // Vector equality compares order too, so a new service must be added here at the position
    // `Names()` gives it: these 4, then 9 links, then 12 screens, 25 in all.
    Names expected = {"IUnitSheets", "IChestPage", "IWealthBar", "IDeployHeroSheet"};
    expected.insert(expected.end(), links.begin(), links.end());
    expected.insert(expected.end(), screens.begin(), screens.end());
    EXPECT_EQ(all, expected);
    EXPECT_EQ(Services::Missing(), all);
    Services::Install<KV::IChestPage>(std::make_unique<testing_support::NullChestPage>());
    // `Missing()` keeps the order of `Names()` and drops just the filled slot, leaving 24.
    Names left = {"IUnitSheets", "IWealthBar", "IDeployHeroSheet"};
    left.insert(left.end(), links.begin(), links.end());
    left.insert(left.end(), screens.begin(), screens.end());
    EXPECT_EQ(Services::Missing(), left);
    EXPECT_TRUE(Services::Installed<KV::IChestPage>());
    EXPECT_FALSE(Services::Installed<KV::IUnitSheets>());
    testing_support::InstallNullServices();
    EXPECT_TRUE(Services::Missing().empty());
    // The slots go with the hub: a fresh one starts empty again.
    testing_support::ResetProcessState();
    EXPECT_EQ(Services::Missing(), all);
}

TEST_F(ServicesTest, ACallReachesTheInstalledServiceAndAReplacementTakesOver) {
    testing_support::NullChestPage* first = testing_support::InstalledNullChestPage();
    ASSERT_NE(first, nullptr);
    Services::Get<KV::IChestPage>().ShowChestLight(false);
    EXPECT_EQ(first->lights, std::vector<bool>{false});
    auto second = std::make_unique<testing_support::NullChestPage>();
    // Bound before the move, which leaves `second` null; the page itself stays at the same
    // address.
    testing_support::NullChestPage& next = *second;
    Services::Install<KV::IChestPage>(std::move(second));
    Services::Get<KV::IChestPage>().ShowChestLight(true);
    // One entry, not {false, true}: the earlier call went to the first page alone.
    EXPECT_EQ(next.lights, std::vector<bool>{true});
    // Taking the service out hands it over and leaves the slot empty, until it goes back.
    std::unique_ptr<KV::IChestPage> taken = Services::Take<KV::IChestPage>();
    EXPECT_EQ(taken.get(), &next);
    EXPECT_FALSE(Services::Installed<KV::IChestPage>());
    Services::Install<KV::IChestPage>(std::move(taken));
    EXPECT_EQ(&Services::Get<KV::IChestPage>(), &next);
}

using ServicesDeathTest = ServicesTest;

TEST_F(ServicesDeathTest, ACallThroughAnEmptySlotStopsWithTheInterfaceName) {
    // In this style the child process runs the test again from its start, so it empties the slot
    // itself before the call.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Services::Install<KV::IChestPage>(nullptr);
    EXPECT_DEATH(Services::Get<KV::IChestPage>().ShowChestLight(true), "IChestPage is called but not installed");
}

} // namespace
