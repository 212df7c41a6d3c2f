#include <gtest/gtest.h>

#include "HeroPanelTest.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"

using namespace KV;
using testing_support::PixelAt;
using testing_support::Rgb;

namespace {

class HeroPanelScreenshotTest : public hero_panel_test::HeroPanelTest {
protected:
    void SetUp() override {
        HeroPanelTest::SetUp();
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        HeroPanelTest::TearDown();
    }

    testing_support::TempDir dir;
};

// An unlocked hero wearing one item, at evolution level 1: the portrait and name in the
// head with the weapons row, the tabs, and the information view with the attribute
// rows, the skill and the strengthen slots. Set BASTION_SCREENSHOT_DIR to keep the
// picture.
TEST_F(HeroPanelScreenshotTest, AnUnlockedHeroOnTheInformationView) {
    Record().EquipType = 1;
    EquipSystem& equips = Singleton<EquipSystem>::Dock();
    equips.EquipHero(hero_panel_test::kHero, equips.PushNewWeapon(1, 2, 3), false);
    LevelStruct& entry = Evolution();
    entry.Lock = 0;
    entry.Level = 1;
    Open();
    Seconds(0.5f);
    SDL_Surface* img = testing_support::ShotScreen(dir.Path(), "hero-panel.png");
    ASSERT_NE(img, nullptr);
    // The portrait stands in for the preview: it is drawn, not left transparent.
    const Rgb face = PixelAt(img, 175, 260);
    EXPECT_GT(face.r, face.g);
    EXPECT_GT(face.g, face.b);
    // The information tab is the chosen one, the evolution tab not.
    const Rgb info = PixelAt(img, 120, 523);
    const Rgb evolution = PixelAt(img, 420, 523);
    EXPECT_GT(info.b, evolution.b);
    SDL_FreeSurface(img);

    // The evolution view: cost, evolve button and the stages.
    panel->OnEvolutionTab();
    Seconds(0.5f);
    img = testing_support::ShotScreen(dir.Path(), "hero-panel-evolution.png");
    ASSERT_NE(img, nullptr);
    SDL_FreeSurface(img);
}

} // namespace
