#include <gtest/gtest.h>

#include "DeployPageTest.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"

using namespace KV;
using testing_support::PixelAt;
using testing_support::Rgb;

namespace {

class DeployScreenshotTest : public deploy_page_test::DeployPageTest {
protected:
    void SetUp() override {
        DeployPageTest::SetUp();
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        DeployPageTest::TearDown();
    }

    testing_support::TempDir dir;
};

// The page with three heroes, the middle one centred: its card full size between the
// two smaller ones, the hero sheet below, Back and Go at the bottom. Set
// BASTION_SCREENSHOT_DIR to keep the picture.
TEST_F(DeployScreenshotTest, ThreeHeroesTheMiddleOneCentred) {
    UnlockHeroes();
    UIDeploy& deploy = Open();
    deploy.SetIndex(1);
    Seconds(1.f);
    SDL_Surface* img = testing_support::ShotScreen(dir.Path(), "deploy-page.png");
    ASSERT_NE(img, nullptr);
    const Rgb back = PixelAt(img, 375 - 190 - 100, 1334 - 110);
    EXPECT_GT(back.r, back.g);
    const Rgb go = PixelAt(img, 375 + 190 + 100, 1334 - 110);
    EXPECT_GT(go.g, go.r);
    // The centred card's frame near its lower edge (its centre is at 667 - 300).
    const Rgb card = PixelAt(img, 375 - 150, 367 + 240);
    EXPECT_GT(card.b, card.r);
    SDL_FreeSurface(img);
}

} // namespace
