#include <gtest/gtest.h>

#include <string>

#include "WorldPageTest.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"

namespace {

using testing_support::PixelAt;
using testing_support::Rgb;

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
    SDL_Surface* Shot(const std::string& name) { return testing_support::ShotScreen(dir_.Path(), name); }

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
