#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/RenderPipeline.h"
#include "support/ScreenshotPixels.h"
#include "engine/sdl/Screenshot.h"
#include "engine/ui/UIRenderer.h"
#include "uikit/UiFrameworkFixture.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/root/WQUIRoot.h"

using namespace KV;

namespace {

using testing_support::PixelAt;
using testing_support::Rgb;

class PopUpScreenshotTest : public ui_framework_test::UiFrameworkTest {
protected:
    testing_support::TempDir dir;
    void SetUp() override {
        UiFrameworkTest::SetUp();
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        UiFrameworkTest::TearDown();
    }
};

// The two-button box with a tip floating over it, drawn by the software renderer.
// Set BASTION_SCREENSHOT_DIR to keep the picture.
TEST_F(PopUpScreenshotTest, TheBoxAndATipOverTheUiRoot) {
    RegisterUiFrameworkPages();
    WQUIRoot::Instance();
    Frames(2);
    UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>();
    popup->SetDoubleOptionBox_B("Leave this run and go back to the lobby?", nullptr, "", std::string("Leave"),
                                std::string("Stay"), [] {}, [] {});
    popup->SetTips("Not enough gold");
    Seconds(0.35f);

    auto png = dir.Path() / "popup.png";
    ASSERT_TRUE(engine::SaveScreenshot(png.string(), 750, 1334));
    testing_support::KeepScreenshot(png);
    SDL_Surface* img = IMG_Load(png.string().c_str());
    ASSERT_NE(img, nullptr);
    // The box (#1E2A44) in the middle, the darkened background outside it, the
    // green first button and the blue second one.
    Rgb box = PixelAt(img, 375, 560);
    EXPECT_LT(box.r, 60);
    EXPECT_GT(box.b, 50);
    Rgb bg = PixelAt(img, 30, 1300);
    EXPECT_LT(bg.r + bg.g + bg.b, 60);
    Rgb first = PixelAt(img, 375 - 135 - 80, 667 + 115);
    EXPECT_GT(first.g, first.r);
    Rgb second = PixelAt(img, 375 + 135 + 80, 667 + 115);
    EXPECT_GT(second.b, second.r);
    SDL_FreeSurface(img);
}

} // namespace
