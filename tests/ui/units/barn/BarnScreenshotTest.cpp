#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIRenderer.h"
#include "progression/lobby/Farming.h"
#include "support/ScreenshotPixels.h"
#include "support/lobby/LobbyScreenTest.h"
#include "ui/framework/WidgetRegistration.h"
#include "ui/units/barn/BarnPagesRegistration.h"
#include "ui/units/barn/UIFarmingFragmentBarn.h"

using namespace KV;
using testing_support::PixelAt;
using testing_support::Rgb;

namespace {

class BarnScreenshotTest : public testing_support::LobbyScreenTest {
protected:
    void SetUp() override {
        LobbyScreenTest::SetUp();
        RegisterUiWidgetComponents();
        RegisterBarnPages();
        Singleton<UnitVODictionary>::Dock();
        Singleton<EquipVODictionary>::Dock();
        Frames(2);
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        WQUIPage::ClosePage<UIFarmingFragmentBarn>();
        engine::RenderPipeline::Instance().Reset();
        LobbyScreenTest::TearDown();
    }

    testing_support::TempDir dir;
};

// The barn two hours after the last harvest, holding coins, the cards of two units and
// packaged drops of equipment fragments and of a weapon: the clock, the output per
// hour, the rows and the harvest button. Set BASTION_SCREENSHOT_DIR to keep the
// picture.
TEST_F(BarnScreenshotTest, ABarnReadyToHarvest) {
    Model::SaveObject().MaxMap = 1;
    Farming& farm = Singleton<Farming>::Dock();
    farm.FarmHarvestTimePoint = Now() - 7260;
    farm.CertainCoinGetCount = 7260 / 60;
    farm.CertainCardGetCount = 1000;
    // Drop group 7 position 0: equipment fragments x5; group 10 position 0: weapon 1.
    farm.HarvestBarn = {{1, static_cast<std::int32_t>(RecordType::Coin), 240},
                        {2, 1010, 3},
                        {2, 110, 1},
                        {-7, 0, 2},
                        {-10, 0, 1}};
    ASSERT_NE(WQUIPage::ShowPage<UIFarmingFragmentBarn>(), nullptr);
    Seconds(0.5f);
    SDL_Surface* img = testing_support::ShotScreen(dir.Path(), "farm-barn.png");
    ASSERT_NE(img, nullptr);
    // The harvest button is drawn in its gold.
    const Rgb button = PixelAt(img, 375, 1112);
    EXPECT_GT(button.r, button.b);
    SDL_FreeSurface(img);
    EXPECT_EQ(WQUIPage::GetPage<UIFarmingFragmentBarn>()->AllItems.size(), 5u);
}

} // namespace
