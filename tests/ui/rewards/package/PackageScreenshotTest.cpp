#include <SDL.h>

#include <string>

#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"
#include "ui/rewards/package/PackageViewTest.h"

using namespace KV;

namespace package_view_test {
namespace {

// The package view drawn over the fixture battle with the packaged English texts;
// set BASTION_SCREENSHOT_DIR to keep the pictures.
class PackageScreenshotTest : public PackageViewTest {
protected:
    void SetUp() override {
        PackageViewTest::SetUp();
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        PackageViewTest::TearDown();
    }
    SDL_Surface* Shot(const std::string& name) { return testing_support::ShotScreen(dir.Path(), name); }

    testing_support::TempDir dir;
};

// A unit package of two units with the second one chosen; then the line-up preview.
TEST_F(PackageScreenshotTest, TheUnitPackageWithItsChosenCardAndTheLineUp) {
    UIReward& page = Open();
    Show(page, Offer(RewardType::UnitPackage, IdList{1030, 110}, {}, {}, {}));
    ASSERT_EQ(Cards(page).size(), 2u);
    Click(Cards(page)[1]);
    clock.Advance(0.6f);
    SDL_Surface* shot = Shot("reward-package-units.png");
    ASSERT_NE(shot, nullptr);
    // Only the chosen card carries the bright mark of its toggle, below its texts.
    const testing_support::Rgb chosen = testing_support::PixelAt(shot, 485, 770);
    const testing_support::Rgb other = testing_support::PixelAt(shot, 263, 770);
    EXPECT_GT(chosen.r, other.r + 40);
    SDL_FreeSurface(shot);

    Click(&page.PackagePanel->transform().Find("TempUnitBtn")->gameObject());
    clock.Advance(0.3f);
    SDL_Surface* lineUp = Shot("reward-package-line-up.png");
    ASSERT_NE(lineUp, nullptr);
    SDL_FreeSurface(lineUp);
    Battle().End();
}

} // namespace
} // namespace package_view_test
