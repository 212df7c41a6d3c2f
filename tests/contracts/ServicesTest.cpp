#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/IChestPage.h"
#include "contracts/IUnitSheets.h"
#include "contracts/Services.h"
#include "support/FrameworkTest.h"
#include "support/NullServices.h"

namespace {

using KV::Services;
using Names = std::vector<std::string>;

class ServicesTest : public testing_support::FrameworkTest {};

TEST_F(ServicesTest, AFreshHubHasEveryServiceMissingAndEachInstallFillsItsOwnSlot) {
    testing_support::ResetProcessState();
    const Names all = Services::Names();
    EXPECT_EQ(all, (Names{"IUnitSheets", "IChestPage", "IWealthBar", "IDeployHeroSheet", "ILevelEntries",
                          "IUnitFactory", "IBattleModels", "IUiCamera", "ILocalNotifications",
                          "IRunNodePages", "IHeroUnlockAnnouncement", "IProgressionTables"}));
    EXPECT_EQ(Services::Missing(), all);
    Services::Install<KV::IChestPage>(std::make_unique<testing_support::NullChestPage>());
    EXPECT_EQ(Services::Missing(), (Names{"IUnitSheets", "IWealthBar", "IDeployHeroSheet", "ILevelEntries",
                                          "IUnitFactory", "IBattleModels", "IUiCamera", "ILocalNotifications",
                                          "IRunNodePages", "IHeroUnlockAnnouncement", "IProgressionTables"}));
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
    testing_support::NullChestPage& next = *second;
    Services::Install<KV::IChestPage>(std::move(second));
    Services::Get<KV::IChestPage>().ShowChestLight(true);
    EXPECT_EQ(next.lights, std::vector<bool>{true});
}

using ServicesDeathTest = ServicesTest;

TEST_F(ServicesDeathTest, ACallThroughAnEmptySlotStopsWithTheInterfaceName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Services::Install<KV::IChestPage>(nullptr);
    EXPECT_DEATH(Services::Get<KV::IChestPage>().ShowChestLight(true), "IChestPage is called but not installed");
}

} // namespace
