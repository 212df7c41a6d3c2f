/*
 * Checks that app::CheckServices() passes on the full set of installed services and fails when a
 * single one is absent. The slots behind KV::Services are shared by the whole process, so each
 * round goes in the same order: reset the state, install everything, empty one slot, then ask. The
 * names to try come from KV::Services::Names(), and the answer is read twice, from Missing() and
 * from the error lines captured while the check runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Registrations.h"
#include "contracts/IAssignPanel.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/IBattleRewardPage.h"
#include "contracts/ICallPage.h"
#include "contracts/IBattleModels.h"
#include "contracts/IChestPage.h"
#include "contracts/IControllerHud.h"
#include "contracts/IDeployHeroSheet.h"
#include "contracts/IFightHud.h"
#include "contracts/IFlowJumps.h"
#include "contracts/IHeroPages.h"
#include "contracts/IRunMapPage.h"
#include "contracts/IRunningCellEffectMap.h"
#include "contracts/ISettlementPage.h"
#include "contracts/IHeroUnlockAnnouncement.h"
#include "contracts/ILevelEntries.h"
#include "contracts/ILocalNotifications.h"
#include "contracts/IProgressionTables.h"
#include "contracts/IRunNodePages.h"
#include "contracts/IUiCamera.h"
#include "contracts/IUnitFactory.h"
#include "contracts/IUnitProgression.h"
#include "contracts/IUnitSheets.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"
#include "engine/core/Log.h"
#include "support/FrameworkTest.h"

namespace {

class ServicesCheckTest : public testing_support::FrameworkTest {};

TEST_F(ServicesCheckTest, TheStartInstallsEveryServiceAndRefusesToGoOnWithOneLeftOut) {
    testing_support::ResetProcessState();
    app::InstallServices(1);
    {
        engine::log::Capture log;
        EXPECT_TRUE(app::CheckServices());
        // A full set must log nothing at error level or above; lines of a lower level are let
        // through. The block closes this capture before the loop opens its own.
        EXPECT_TRUE(log.LinesAtOrAbove(spdlog::level::err).empty());
    }
    // Each slot left out on its own: the check fails with one line naming it.
    for (const std::string& name : KV::Services::Names()) {
        SCOPED_TRACE(name);
        // Repeated on every pass because the pass before left a slot null. Were that carried over,
        // Missing() would list two names on the second pass.
        testing_support::ResetProcessState();
        app::InstallServices(1);
        // The slot is chosen by a template argument, which a run-time string cannot supply, so
        // each name needs its own line here. A name in Names() without a line empties no slot, and
        // the comparison after the chain then fails with an empty list.
        if (name == "IUnitSheets") KV::Services::Install<KV::IUnitSheets>(nullptr);
        if (name == "IChestPage") KV::Services::Install<KV::IChestPage>(nullptr);
        if (name == "IWealthBar") KV::Services::Install<KV::IWealthBar>(nullptr);
        if (name == "IDeployHeroSheet") KV::Services::Install<KV::IDeployHeroSheet>(nullptr);
        if (name == "ILevelEntries") KV::Services::Install<KV::ILevelEntries>(nullptr);
        if (name == "IUnitFactory") KV::Services::Install<KV::IUnitFactory>(nullptr);
        if (name == "IBattleModels") KV::Services::Install<KV::IBattleModels>(nullptr);
        if (name == "IUiCamera") KV::Services::Install<KV::IUiCamera>(nullptr);
        if (name == "ILocalNotifications") KV::Services::Install<KV::ILocalNotifications>(nullptr);
        if (name == "IRunNodePages") KV::Services::Install<KV::IRunNodePages>(nullptr);
        if (name == "IHeroUnlockAnnouncement") KV::Services::Install<KV::IHeroUnlockAnnouncement>(nullptr);
        if (name == "IProgressionTables") KV::Services::Install<KV::IProgressionTables>(nullptr);
        if (name == "IFightHud") KV::Services::Install<KV::IFightHud>(nullptr);
        if (name == "IBattleResultPage") KV::Services::Install<KV::IBattleResultPage>(nullptr);
        if (name == "IRunMapPage") KV::Services::Install<KV::IRunMapPage>(nullptr);
        if (name == "ISettlementPage") KV::Services::Install<KV::ISettlementPage>(nullptr);
        if (name == "IBattleRewardPage") KV::Services::Install<KV::IBattleRewardPage>(nullptr);
        if (name == "IHeroPages") KV::Services::Install<KV::IHeroPages>(nullptr);
        if (name == "IRunningCellEffectMap") KV::Services::Install<KV::IRunningCellEffectMap>(nullptr);
        if (name == "IControllerHud") KV::Services::Install<KV::IControllerHud>(nullptr);
        if (name == "IAssignPanel") KV::Services::Install<KV::IAssignPanel>(nullptr);
        if (name == "ICallPage") KV::Services::Install<KV::ICallPage>(nullptr);
        if (name == "IUnitProgression") KV::Services::Install<KV::IUnitProgression>(nullptr);
        if (name == "IBattlePresentation") KV::Services::Install<KV::IBattlePresentation>(nullptr);
        if (name == "IFlowJumps") KV::Services::Install<KV::IFlowJumps>(nullptr);
        // The whole list is compared, so a second empty slot fails as well as none. A mismatch
        // ends the test, and the names after it are not tried.
        ASSERT_EQ(KV::Services::Missing(), std::vector<std::string>{name});
        // Opened only after the installs, so that the count below covers the lines of
        // CheckServices() alone.
        engine::log::Capture log;
        EXPECT_FALSE(app::CheckServices());
        const std::vector<std::string> errors = log.LinesAtOrAbove(spdlog::level::err);
        // Must be an ASSERT: it leaves the test before errors[0] is read from an empty list.
        ASSERT_EQ(errors.size(), 1u);
        // For IChestPage the line must contain "the service IChestPage is not installed"; text
        // before or after it is free.
        EXPECT_NE(errors[0].find("the service " + name + " is not installed"), std::string::npos) << errors[0];
    }
}

} // namespace
