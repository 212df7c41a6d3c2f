#include <gtest/gtest.h>

#include <vector>

#include "contracts/HeroPages.h"
#include "tutorial/GuideHeroPages.h"
#include "tutorial/UIGuide.h"
#include "tutorial/GuideFixture.h"

using namespace KV;

namespace {

using GuideHeroPagesTest = tutorial_test::GuideTest;

TEST_F(GuideHeroPagesTest, TheHerosGuideActionRunsOnTheOverlayOnceEvenWhileItIsHidden) {
    GuideHeroPages::Register();
    UIGuide& page = *WQUIPage::ShowPage<UIGuide>();
    std::vector<int> runs;
    page.AddGuideAction("DeliverSkill", [&] { runs.push_back(1); });
    page.Hide();
    ASSERT_FALSE(page.isActive());

    HeroPages::Get().InvokeGuideAction("DeliverSkill");
    EXPECT_EQ(runs, std::vector<int>{1});
    EXPECT_TRUE(page.isActive()) << "the overlay is shown for the action";
    HeroPages::Get().InvokeGuideAction("DeliverSkill");
    HeroPages::Get().InvokeGuideAction("Unknown");
    EXPECT_EQ(runs, std::vector<int>{1});
    // Without the battle HUD the automatic skill does nothing; the hero asks every
    // frame of its attack, and the log says so once.
    tutorial_test::InfoCapture log;
    HeroPages::Get().AutoFreedSkill();
    HeroPages::Get().AutoFreedSkill();
    EXPECT_EQ(log.Count("automatic hero skill"), 1);
    EXPECT_TRUE(log.LinesAtOrAbove(spdlog::level::warn).empty());
}

} // namespace
