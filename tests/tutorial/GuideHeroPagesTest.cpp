/*
 * Checks that a hero's calls through the IHeroPages service reach the guide overlay: a named
 * action shows the hidden page, runs and is used up, while the automatic skill without a battle
 * HUD only leaves a log line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "contracts/IHeroPages.h"
#include "contracts/Services.h"
#include "tutorial/GuideHeroPages.h"
#include "tutorial/UIGuide.h"
#include "tutorial/GuideFixture.h"

using namespace KV;

namespace {

using GuideHeroPagesTest = tutorial_test::GuideTest;

TEST_F(GuideHeroPagesTest, TheHerosGuideActionRunsOnTheOverlayOnceEvenWhileItIsHidden) {
    Services::Install<IHeroPages>(std::make_unique<GuideHeroPages>());
    UIGuide& page = *WQUIPage::ShowPage<UIGuide>();
    std::vector<int> runs;
    page.AddGuideAction("DeliverSkill", [&] { runs.push_back(1); });
    page.Hide();
    ASSERT_FALSE(page.isActive());

    Services::Get<IHeroPages>().InvokeGuideAction("DeliverSkill");
    EXPECT_EQ(runs, std::vector<int>{1});
    EXPECT_TRUE(page.isActive()) << "the overlay is shown for the action";
    // The first call used the action up, so the same name now does as little as one that was never
    // added, and runs keeps its single entry.
    Services::Get<IHeroPages>().InvokeGuideAction("DeliverSkill");
    Services::Get<IHeroPages>().InvokeGuideAction("Unknown");
    EXPECT_EQ(runs, std::vector<int>{1});
    // Without the battle HUD the automatic skill does nothing; the hero asks every
    // frame of its attack, and the log says so once.
    tutorial_test::InfoCapture log;
    Services::Get<IHeroPages>().AutoFreedSkill();
    Services::Get<IHeroPages>().AutoFreedSkill();
    EXPECT_EQ(log.Count("automatic hero skill"), 1);
    // The one line is below warning level, which is why the test needs InfoCapture to see it.
    EXPECT_TRUE(log.LinesAtOrAbove(spdlog::level::warn).empty());
}

} // namespace
