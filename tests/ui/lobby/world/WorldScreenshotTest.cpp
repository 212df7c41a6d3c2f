#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "WorldPageTest.h"
#include "engine/render/RenderPipeline.h"
#include "engine/sdl/Screenshot.h"
#include "engine/ui/UIRenderer.h"

namespace {

struct Rgb {
    int r, g, b;
};

// What a person sees of the world map and the challenge page.
class WorldScreenshotTest : public testing_support::WorldPageTest {
protected:
    void SetUp() override {
        WorldPageTest::SetUp();
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        WorldPageTest::TearDown();
    }
    // Draws the screen; set BASTION_SCREENSHOT_DIR to keep the picture.
    SDL_Surface* Shot(const std::string& name) {
        const auto png = dir_.Path() / name;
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

private:
    testing_support::TempDir dir_;
};

TEST_F(WorldScreenshotTest, TheWorldMapAndTheChallengePage) {
    KV::SaveObject& save = Normal();
    save.MaxMap = 4;
    save.MaxMission = 3;
    save.MapID = 1;
    save.NeedStrength = 1;
    SetStamina(20);
    Open();
    Seconds(1.f);
    SDL_Surface* img = Shot("world-map.png");
    ASSERT_NE(img, nullptr);
    // The shown card's yellow mark frames its picture; the green Start stands below.
    const Rgb frame = PixelAt(img, 155, 366);
    EXPECT_GT(frame.r, 200);
    EXPECT_GT(frame.g, 170);
    EXPECT_LT(frame.b, 120);
    const Rgb face = PixelAt(img, 375, 366);
    EXPECT_GT(face.b, face.r);
    const Rgb start = PixelAt(img, 260, 927);
    EXPECT_GT(start.g, start.r + 60);
    SDL_FreeSurface(img);

    page->SetMenuIdx(KV::UILobby::ChallengeTab);
    Seconds(1.f);
    img = Shot("challenge.png");
    ASSERT_NE(img, nullptr);
    // The challenge start with its yellow stamina cost at its right.
    const Rgb challengeStart = PixelAt(img, 260, 907);
    EXPECT_GT(challengeStart.g, challengeStart.r + 60);
    const Rgb cost = PixelAt(img, 470, 890);
    EXPECT_GT(cost.r, 200);
    EXPECT_LT(cost.b, 120);
    SDL_FreeSurface(img);
}

} // namespace
