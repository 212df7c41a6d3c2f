// The loading overlay of the start-up as a window of 540 x 960 shows it.
#if BASTION_HAS_SDL
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "BootFixture.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/LoadingPage.h"
#include "engine/platform/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/RenderPipeline.h"
#include "engine/sdl/Screenshot.h"
#include "engine/ui/UIRenderer.h"

namespace {

using testing_support::BootTest;

class LoadingOverlayTest : public BootTest {
protected:
    void TearDown() override {
        engine::Screen::Reset();
        engine::RenderPipeline::Instance().Reset();
        BootTest::TearDown();
    }
};

TEST_F(LoadingOverlayTest, TheCaptionStaysOffTheBar) {
    engine::Screen::SetSize(540, 960);
    Boot();
    Frames(1);
    ASSERT_TRUE(KV::Singleton<KV::LoadingPage>::Dock().IsShown());
    auto& pipeline = engine::RenderPipeline::Instance();
    pipeline.Reset();
    engine::UIRenderer::AddToPipeline();
    const std::string png = (data.Path() / "loading.png").string();
    ASSERT_TRUE(engine::SaveScreenshot(png, 540, 960));
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // The bar: 36 units high, its centre 220 units above the bottom of a 750-unit-wide
    // canvas. White caption pixels would be the only bright blue ones there.
    const float scale = 540.f / 750.f;
    const int centre = 960 - static_cast<int>(220.f * scale);
    int caption = 0;
    for (int y = centre - 10; y <= centre + 10; ++y) {
        for (int x = 80; x < 460; ++x) {
            const Uint8* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
            if (p[2] > 150) ++caption;
        }
    }
    SDL_FreeSurface(image);
    EXPECT_EQ(caption, 0) << "caption pixels inside the bar";
}

// From the scene load to the end of the ramp, the bar never goes back.
TEST_F(LoadingOverlayTest, TheStartUpBarOnlyGrows) {
    Boot();
    float last = 0.f;
    bool sawLoading = false;
    for (int i = 0; i < 5 * 60 && !KV::FlowProcess::IsIn(KV::GameState::BattleFlow); ++i) {
        Frames(1);
        if (!KV::FlowProcess::IsIn(KV::GameState::InitFlow)) continue;
        const float fill = KV::Singleton<KV::LoadingPage>::Dock().Fill();
        if (fill > 0.f) sawLoading = true;
        if (!sawLoading) continue;
        EXPECT_GE(fill, last) << "frame " << i << " t " << engine::Time::time();
        last = fill;
    }
    EXPECT_TRUE(sawLoading);
    EXPECT_FLOAT_EQ(last, 1.f);
}

} // namespace
#endif
