#include <gtest/gtest.h>

#include <string>

#include "LevelUpPageTest.h"
#include "uikit/page/E_UITrigger.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"

using namespace KV;

namespace {

using testing_support::PixelAt;
using testing_support::Rgb;

// What a person sees of the level-up page and the detail panel.
class LevelUpScreenshotTest : public testing_support::LevelUpPageTest {
protected:
    void SetUp() override {
        LevelUpPageTest::SetUp();
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        LevelUpPageTest::TearDown();
    }
    SDL_Surface* Shot(const std::string& name) { return testing_support::ShotScreen(dir_.Path(), name); }

private:
    testing_support::TempDir dir_;
};

TEST_F(LevelUpScreenshotTest, TheListsAndTheDetailPanel) {
    Normal().MaxMap = 2;
    SetRecord(RecordType::Coin, 2000);
    SetRecord(RecordType::HeroFrag, 1);
    SetUnit(1010, 2, 4);
    SetUnit(1030, 3, 1);
    Open();
    lobby->SetMenuIdx(UILobby::LevelUpTab);
    Seconds(1.f);
    SDL_Surface* img = Shot("levelup-heroes.png");
    ASSERT_NE(img, nullptr);
    // The hero level button is green (affordable); the troop cards stay out of sight.
    const Rgb upgrade = PixelAt(img, 530, 470);
    EXPECT_GT(upgrade.g, upgrade.r + 60);
    const Rgb hidden = PixelAt(img, 150, 470);
    EXPECT_GT(hidden.r, hidden.g);
    SDL_FreeSurface(img);

    Click(&Page("Viewport/BtnGroup/troop").gameObject());
    Seconds(1.f);
    img = Shot("levelup-troops.png");
    ASSERT_NE(img, nullptr);
    // The first troop card's blue picture, with the red dot of a possible level-up.
    const Rgb icon = PixelAt(img, 150, 470);
    EXPECT_GT(icon.b, icon.r + 60);
    const Rgb dot = PixelAt(img, 234, 388);
    EXPECT_GT(dot.r, 200);
    EXPECT_LT(dot.g, 100);
    SDL_FreeSurface(img);

    Click(Card(1010));
    Seconds(1.f);
    img = Shot("levelup-detail.png");
    ASSERT_NE(img, nullptr);
    // The card bar is full (4 cards against 2) and the upgrade button green.
    const Rgb bar = PixelAt(img, 200, 567);
    EXPECT_GT(bar.b, bar.r + 60);
    const Rgb button = PixelAt(img, 300, 1040);
    EXPECT_GT(button.g, button.r + 60);
    SDL_FreeSurface(img);

    // During the upgrade the rows count in the numbers they show; afterwards the panel
    // shows the new level.
    const std::string speed = "LevelUp/FitContentPanel/Property/Content/MoveSpeed/Content/Detail/Value";
    Click(&lobby->Trigger(E_UITrigger::Upgrade_Container_UILobby)->gameObject());
    Seconds(0.75f);
    img = Shot("levelup-upgrading.png");
    ASSERT_NE(img, nullptr);
    SDL_FreeSurface(img);
    const std::string counting = TextOf(lobby->transform(), speed);
    EXPECT_EQ(counting.find('.'), 1u) << counting << ": a speed in hundreds, one decimal";
    Seconds(1.5f);
    img = Shot("levelup-upgraded.png");
    ASSERT_NE(img, nullptr);
    SDL_FreeSurface(img);
    EXPECT_EQ(TextOf(lobby->transform(), "LevelUp/FitContentPanel/Main/Sign/LevelText"), "3");
    EXPECT_EQ(TextOf(lobby->transform(), speed).find('.'), 1u);
}

} // namespace
