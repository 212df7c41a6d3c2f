#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/RenderPipeline.h"
#include "engine/sdl/Screenshot.h"
#include "engine/ui/UIRenderer.h"
#include "DeployPageTest.h"

using namespace KV;

namespace {

struct Rgb {
    int r, g, b;
};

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
    // Draws the screen; set BASTION_SCREENSHOT_DIR to keep the picture.
    SDL_Surface* Shot(const std::string& name) {
        const auto png = dir.Path() / name;
        EXPECT_TRUE(engine::SaveScreenshot(png.string(), 750, 1334));
        if (const char* keep = std::getenv("BASTION_SCREENSHOT_DIR"); keep && *keep)
            std::filesystem::copy_file(png, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        SDL_Surface* img = IMG_Load(png.string().c_str());
        EXPECT_NE(img, nullptr);
        return img;
    }
    static Rgb PixelAt(SDL_Surface* s, int x, int y) {
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        const Uint8* p = static_cast<const Uint8*>(c->pixels) + y * c->pitch + x * 4;
        Rgb out{p[0], p[1], p[2]};
        SDL_FreeSurface(c);
        return out;
    }

    testing_support::TempDir dir;
};

// The page with three heroes, the middle one centred: its card full size between the
// two smaller ones, the hero sheet below, Back and Go at the bottom.
TEST_F(DeployScreenshotTest, ThreeHeroesTheMiddleOneCentred) {
    UnlockHeroes();
    UIDeploy& deploy = Open();
    deploy.SetIndex(1);
    Seconds(1.f);
    SDL_Surface* img = Shot("deploy-page.png");
    ASSERT_NE(img, nullptr);
    const Rgb back = PixelAt(img, 375 - 190 - 100, 1334 - 110);
    EXPECT_GT(back.r, back.g);
    const Rgb go = PixelAt(img, 375 + 190 + 100, 1334 - 110);
    EXPECT_GT(go.g, go.r);
    // The centred card's frame at its lower edge, 250 below its centre (667 - 300).
    const Rgb card = PixelAt(img, 375 - 150, 367 + 240);
    EXPECT_GT(card.b, card.r);
    SDL_FreeSurface(img);
}

} // namespace
