#include <gtest/gtest.h>

#include <string>

#include "MallPageTest.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"

namespace {

using testing_support::PixelAt;
using testing_support::Rgb;

// What a person sees of the lobby's shop panel.
class MallScreenshotTest : public mall_test::MallPageTest {
protected:
    void SetUp() override {
        MallPageTest::SetUp();
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        MallPageTest::TearDown();
    }
    SDL_Surface* Shot(const std::string& name) { return testing_support::ShotScreen(dir_.Path(), name); }

private:
    testing_support::TempDir dir_;
};

TEST_F(MallScreenshotTest, TheShopPanel) {
    Hold(KV::RecordType::Key, 4);
    Hold(KV::RecordType::Coin, 500);
    Hold(KV::RecordType::Silver, 25);
    Open();
    lobby->SetMenuIdx(KV::UILobby::MallTab);
    Seconds(1.f);
    SDL_Surface* img = Shot("mall.png");
    ASSERT_NE(img, nullptr);
    // The daily deals lead under their red title bar; the video row's button is blue.
    const Rgb dailyTitle = PixelAt(img, 300, 237);
    EXPECT_GT(dailyTitle.r, dailyTitle.g + 60);
    const Rgb video = PixelAt(img, 75, 1100);
    EXPECT_GT(video.b, video.r + 100);
    SDL_FreeSurface(img);

    // A sold daily deal is veiled; the coin and diamond packs stand at the end.
    Click(Row(KV::RechargeType::DailySell, 2));
    auto* scroll = At("Container/ContentPanel/Viewport/Content/Shop/Viewport").gameObject().GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    Seconds(0.2f);
    img = Shot("mall-sold.png");
    ASSERT_NE(img, nullptr);
    const Rgb veiled = PixelAt(img, 290, 300);
    EXPECT_LT(veiled.r + veiled.g + veiled.b, 200);
    SDL_FreeSurface(img);
    scroll->SetVerticalNormalizedPosition(0.f);
    Seconds(0.2f);
    img = Shot("mall-end.png");
    ASSERT_NE(img, nullptr);
    SDL_FreeSurface(img);
}

} // namespace
