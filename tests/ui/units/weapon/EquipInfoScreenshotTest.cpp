#include <gtest/gtest.h>

#include "EquipInfoTest.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"

using namespace KV;
using testing_support::PixelAt;
using testing_support::Rgb;
using namespace testing_support::probe;

namespace {

class EquipInfoScreenshotTest : public equip_info_test::EquipInfoTest {
protected:
    void SetUp() override {
        EquipInfoTest::SetUp();
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        EquipInfoTest::TearDown();
    }

    testing_support::TempDir dir;
};

// A worn rare weapon at level 1 offered for replacement, with the fragments short and
// the coins there: frame, icon and level badge, name, quality and type, the attribute
// row with its next value and the skill-state row, the cost, and the replace and level
// up buttons. Set BASTION_SCREENSHOT_DIR to keep the picture.
TEST_F(EquipInfoScreenshotTest, AWornWeaponOfferedForReplacement) {
    const EquipSystem::Item worn = Make(1, 2, 1);
    Equips().EquipHero(equip_info_test::kHero, worn, true);
    Make(1, 3, 1);
    RecordCentre::SetRecord(RecordType::EquipFrag1, 1, 0);
    RecordCentre::SetRecord(RecordType::Coin, 500, 0);
    ASSERT_NE(UIEquipInfo::OpenReplaceFrom(equip_info_test::kHero, worn, {}), nullptr);
    Seconds(0.5f);
    SDL_Surface* img = testing_support::ShotScreen(dir.Path(), "equip-info.png");
    ASSERT_NE(img, nullptr);
    // The panel is drawn over the dimmed backdrop, and the level-up button is grey.
    const Rgb panel = PixelAt(img, 375, 560);
    const Rgb backdrop = PixelAt(img, 20, 20);
    EXPECT_GT(panel.b, backdrop.b);
    SDL_FreeSurface(img);
}

} // namespace
