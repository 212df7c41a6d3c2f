#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/BattleWatch.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/IFightHud.h"
#include "contracts/Services.h"
#include "support/FrameworkTest.h"
#include "support/NullScreenServices.h"

namespace {

class BattleWatchTest : public testing_support::FrameworkTest {};

// The watch sits around the battle HUD and the result page while it lives: the screens
// still get every call, the watch sees the deployment and the end panels, and the
// screens' own services are back in their slots when it goes.
TEST_F(BattleWatchTest, TheWatchSeesTheScreensTurnsAndLeavesTheScreensAsItFoundThem) {
    testing_support::NullFightHud* hud = testing_support::InstalledNullFightHud();
    testing_support::NullBattleResultPage* page = testing_support::InstalledNullBattleResultPage();
    ASSERT_TRUE(hud && page);
    {
        KV::BattleWatch watch;
        EXPECT_FALSE(watch.InBattle());
        KV::Services::Get<KV::IFightHud>().OnDeploy();
        EXPECT_TRUE(watch.InBattle());
        KV::Services::Get<KV::IFightHud>().ShowTip(940210);
        KV::Services::Get<KV::IFightHud>().SetTimeCount(30);
        EXPECT_EQ(hud->calls, (std::vector<std::string>{"OnDeploy", "ShowTip", "SetTimeCount"}));
        EXPECT_EQ(hud->tips, std::vector<std::int32_t>{940210});
        bool closed = false;
        KV::Services::Get<KV::IBattleResultPage>().OnWin([&closed] { closed = true; });
        KV::Services::Get<KV::IBattleResultPage>().OnFail([] {});
        EXPECT_EQ(page->outcomes, (std::vector<std::string>{"win", "fail"}));
        EXPECT_FALSE(closed) << "the callback is the screens' to run";
    }
    EXPECT_EQ(&KV::Services::Get<KV::IFightHud>(), hud);
    EXPECT_EQ(&KV::Services::Get<KV::IBattleResultPage>(), page);
    // A watch made without the screens' services leaves the slots empty.
    KV::Services::Install<KV::IFightHud>(nullptr);
    KV::Services::Install<KV::IBattleResultPage>(nullptr);
    { KV::BattleWatch watch; }
    EXPECT_FALSE(KV::Services::Installed<KV::IFightHud>());
    EXPECT_FALSE(KV::Services::Installed<KV::IBattleResultPage>());
}

} // namespace
