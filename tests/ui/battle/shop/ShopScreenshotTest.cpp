#include <SDL.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/tables/unit/UnitVODictionary.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"
#include "ui/battle/shop/ShopPageTest.h"

using namespace KV;

namespace shop_page_test {
namespace {

using testing_support::Rgb;

// The shop page drawn with the packaged English texts; set BASTION_SCREENSHOT_DIR to
// keep the picture.
class ShopScreenshotTest : public ShopPageTest {
protected:
    void SetUp() override {
        ShopPageTest::SetUp();
        engine::SystemLocale::SetOverride(engine::SystemLanguage::English);
        Write("Language.json", Packaged("Language.json"));
        Singleton<LanguageVODictionary>::Dock().OnInit();
        clock.Step(2);
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
        // The fixture's troops with the packaged names and faces.
        for (const auto& [id, name, synopsis] : {std::tuple{1010, 10010101, 10010104}, std::tuple{1030, 10010301, 10010304}}) {
            UnitVO& vo = Singleton<UnitVODictionary>::Dock().m_MapUnitVO[id];
            vo.Name = name;
            vo.Synopsis = synopsis;
            vo.Icon = id;
        }
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        engine::SystemLocale::SetOverride(std::nullopt);
        ShopPageTest::TearDown();
    }

    testing_support::TempDir dir;
};

// A unit, a component for a unit of the line-up and a camp repair the stars cannot
// pay for.
TEST_F(ShopScreenshotTest, ThreeCardsWithTheirPricesAndAGreyButtonForTheOneTooDear) {
    UIShop& page = Open({ShopVo(ShopType::ShopUnit, Unit1030, 8, 1030, 1),
                         ShopVo(ShopType::ShopUnitCom, Component1, 6, 1010, 1), ShopVo(ShopType::ShopComHeal, Life5, 30, -1, 1)},
                        20, "CT||||", 2, 3);
    ASSERT_EQ(page.cardContentTFs.size(), 3u);
    EXPECT_EQ(TextOf(page, 2, "Title"), "Repair the Camp");
    SDL_Surface* shot = testing_support::ShotScreen(dir.Path(), "shop.png");
    ASSERT_NE(shot, nullptr);
    // Cards 232 units apart around the middle; their buy buttons 260 below the card's
    // centre: green where the stars pay, grey where they do not.
    const int buyY = 667 - 10 + 260;
    const Rgb cheap = testing_support::PixelAt(shot, 375 - 232 + 40, buyY);
    EXPECT_GT(cheap.g, cheap.r + 30);
    const Rgb dear = testing_support::PixelAt(shot, 375 + 232 + 40, buyY);
    EXPECT_LT(std::abs(dear.g - dear.r), 20);
    SDL_FreeSurface(shot);
}

} // namespace
} // namespace shop_page_test
