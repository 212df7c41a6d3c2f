#include <gtest/gtest.h>

#include <string>

#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"
#include "support/lobby/LobbyScreenTest.h"
#include "ui/lobby/top/TopPagesRegistration.h"
#include "ui/lobby/top/UIShortcut.h"
#include "ui/lobby/top/UITop.h"
#include "ui/lobby/top/WealthBar.h"
#include "contracts/Services.h"

using namespace KV;

namespace {

using testing_support::PixelAt;
using testing_support::Rgb;

class WealthBarScreenshotTest : public testing_support::LobbyScreenTest {
protected:
    testing_support::TempDir dir;
    void SetUp() override {
        LobbyScreenTest::SetUp();
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
        RegisterTopPages();
        Services::Install<IWealthBar>(std::make_unique<WealthBar>());
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        LobbyScreenTest::TearDown();
    }
    SDL_Surface* Shot(const std::string& name) { return testing_support::ShotScreen(dir.Path(), name); }
};

// The lobby's bar with stamina counting back, coins and diamonds, then the stamina
// board of the shortcut popup under it and its coin packs.
TEST_F(WealthBarScreenshotTest, TheLobbyBarAndTheShortcutBoards) {
    Model::SaveObject().MaxMap = 2;
    RecordCentre::SetRecord(RecordType::Physical, 15);
    RecordCentre::SetRecord(RecordType::Coin, 1500);
    RecordCentre::SetRecord(RecordType::Diamond, 12345);
    UITop* bar = WQUIPage::ShowPage<UITop>();
    ASSERT_NE(bar, nullptr);
    bar->OnShow({RecordType::Physical, RecordType::Coin, RecordType::Diamond}, true, engine::TextAnchor::MiddleCenter);
    Seconds(3.f);

    SDL_Surface* img = Shot("wealth-bar.png");
    ASSERT_NE(img, nullptr);
    const int y = 40 + static_cast<int>(Model::FullScreenUpFix());
    // The strip's dark background, the green stamina, yellow coin and cyan diamond
    // icons at the left of their 250-wide cells, and nothing drawn below the strip.
    const Rgb strip = PixelAt(img, 375 - 60, y - 34);
    EXPECT_LT(strip.r + strip.g + strip.b, 150);
    const Rgb stamina = PixelAt(img, 30, y);
    EXPECT_GT(stamina.g, stamina.r);
    const Rgb coin = PixelAt(img, 250 + 30, y);
    EXPECT_GT(coin.r, 180);
    EXPECT_LT(coin.b, 120);
    const Rgb diamond = PixelAt(img, 500 + 30, y);
    EXPECT_GT(diamond.b, diamond.r);
    const Rgb below = PixelAt(img, 375, 700);
    EXPECT_LT(below.r + below.g + below.b, 30);
    SDL_FreeSurface(img);

    UIShortcut::Open(RecordType::Physical, true);
    Seconds(0.5f);
    img = Shot("wealth-shortcut.png");
    ASSERT_NE(img, nullptr);
    // The board in the middle over the darkened screen.
    const Rgb board = PixelAt(img, 375, 667 - 200);
    EXPECT_GT(board.b, board.r);
    SDL_FreeSurface(img);

    WQUIPage::GetPage<UIShortcut>()->ShowDeliverBenefits(RecordType::Coin, false);
    Seconds(0.6f);
    img = Shot("wealth-coin-packs.png");
    ASSERT_NE(img, nullptr);
    // The first pack's yellow coin picture in the board's upper left.
    const Rgb pack = PixelAt(img, 375 - 300 + 20 + 130, 667 - 230 + 20 + 70);
    EXPECT_GT(pack.r, 180);
    EXPECT_LT(pack.b, 120);
    SDL_FreeSurface(img);
}

} // namespace
