#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "core/helpers/RandomHelper.h"
#include "data/store/SaveObject.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"
#include "ui/battle/run/UINodeTree.h"
#include "ui/battle/run/UINodeTreeSingleLineProceed.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/rewards/reward/RewardPageTest.h"

using namespace KV;

namespace reward_test {
namespace {

using testing_support::Rgb;

// The reward page drawn over the fixture battle with the packaged English texts; set
// BASTION_SCREENSHOT_DIR to keep the pictures.
class RewardScreenshotTest : public RewardPageTest {
protected:
    void SetUp() override {
        RewardPageTest::SetUp();
        engine::SystemLocale::SetOverride(engine::SystemLanguage::English);
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
        // The run map under the page is not part of these pictures.
        WQUIPage::ClosePage<UINodeTree>();
        WQUIPage::ClosePage<UINodeTreeSingleLineProceed>();
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        engine::SystemLocale::SetOverride(std::nullopt);
        RewardPageTest::TearDown();
    }
    SDL_Surface* Shot(const std::string& name) { return testing_support::ShotScreen(dir.Path(), name); }

    testing_support::TempDir dir;
};

bool Bluish(const Rgb& c) { return c.b > c.r + 20 && c.b > 60; }

TEST_F(RewardScreenshotTest, TheMainOptionsHaveSlidInUnderTheWealthBar) {
    auto package = std::make_shared<Reward>(RewardType::UnitPackage, 501, std::vector<std::int32_t>{1010}, std::nullopt,
                                            std::nullopt, std::nullopt, RecordType::None, 0);
    node->rewardIds = {100, 101, 501};
    Show({Wealth(RecordType::Coin, 120, 100), Wealth(RecordType::BattleStar, 30, 101), package}, {0, 0, 13});
    clock.Advance(1.5f);
    SDL_Surface* shot = Shot("reward-main.png");
    ASSERT_NE(shot, nullptr);
    // Three option cards one under the other in the middle of the screen, none left
    // off to the right where they slide in from.
    for (int row = 0; row < 3; ++row) {
        const Rgb card = testing_support::PixelAt(shot, 375 + 120, 247 + 65 + row * 146);
        EXPECT_TRUE(Bluish(card)) << "row " << row << ": " << int(card.r) << "," << int(card.g) << "," << int(card.b);
    }
    SDL_FreeSurface(shot);
}

TEST_F(RewardScreenshotTest, TheRouletteAfterItsSpinWithItsCollectButtons) {
    Save().Multiple = 0;
    Show({Wealth(RecordType::Coin, 50, 300, RewardType::ChallengeWealth),
          Wealth(RecordType::Silver, 20, 301, RewardType::ChallengeWealth)});
    UIReward& page = *WQUIPage::GetPage<UIReward>();
    RandomHelper::Seed(4);
    Click(UIBaseTrigger::Get(&page.challengeRewardPlaneTF->gameObject()));
    clock.Advance(4.5f);
    SDL_Surface* shot = Shot("reward-roulette.png");
    ASSERT_NE(shot, nullptr);
    // The light wheel above the items, and the green collect button below them.
    const Rgb wheel = testing_support::PixelAt(shot, 375 + 150, 667 - 180);
    EXPECT_GT(wheel.r, 180);
    const Rgb collect = testing_support::PixelAt(shot, 375 - 250, 667 + 390);
    EXPECT_GT(collect.g, collect.r + 40);
    SDL_FreeSurface(shot);
}

} // namespace
} // namespace reward_test
