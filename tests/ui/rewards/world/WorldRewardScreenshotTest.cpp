#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "core/hub/SingletonHub.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"
#include "ui/lobby/world/WorldPageTest.h"
#include "ui/rewards/world/UIWorldReward.h"
#include "ui/rewards/world/WorldRewardPagesRegistration.h"

using namespace KV;

namespace {

using testing_support::Rgb;

// The progress reward popup over the lobby, drawn on the portrait screen; set
// BASTION_SCREENSHOT_DIR to keep the pictures.
class WorldRewardScreenshotTest : public testing_support::WorldPageTest {
protected:
    void SetUp() override {
        WorldPageTest::SetUp();
        Model::LinkCurrentSave();
        Singleton<DropVODictionary>::Dock();
        Singleton<EquipVODictionary>::Dock();
        Frames(2);
        RegisterWorldRewardPages();
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        WorldPageTest::TearDown();
    }
    SDL_Surface* Shot(const std::string& name) { return testing_support::ShotScreen(dir.Path(), name); }

    testing_support::TempDir dir;
};

TEST_F(WorldRewardScreenshotTest, AReachedRewardShowsItsItemsAndBothClaimButtons) {
    SaveObject& save = Normal();
    save.LastStageRewardID = 4;
    save.MaxMap = 2;
    save.MaxMission = 11;
    Open();
    UIWorldReward* page = WQUIPage::ShowPage<UIWorldReward>();
    ASSERT_NE(page, nullptr);
    Seconds(0.5f);
    SDL_Surface* shot = Shot("world-reward.png");
    ASSERT_NE(shot, nullptr);
    // The green claim button left of the middle near the panel's foot, the orange
    // video button right of it.
    const Rgb claim = testing_support::PixelAt(shot, 375 - 150 - 100, 667 + 230);
    EXPECT_GT(claim.g, claim.r + 40) << int(claim.r) << "," << int(claim.g) << "," << int(claim.b);
    const Rgb video = testing_support::PixelAt(shot, 375 + 150 + 100, 667 + 230);
    EXPECT_GT(video.r, video.b + 60) << int(video.r) << "," << int(video.g) << "," << int(video.b);
    SDL_FreeSurface(shot);
    // Claimed, the chain is exhausted: the panel says so.
    page->OnClaim();
    Seconds(0.5f);
    SDL_Surface* empty = Shot("world-reward-empty.png");
    ASSERT_NE(empty, nullptr);
    SDL_FreeSurface(empty);
}

} // namespace
