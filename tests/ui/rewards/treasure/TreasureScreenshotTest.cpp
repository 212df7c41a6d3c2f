#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "data/tables/recharge/RechargeType.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"
#include "ui/rewards/daily/UIDailyGift.h"
#include "ui/rewards/received/UIDailyGiftGet.h"
#include "ui/rewards/treasure/TreasureTest.h"

using namespace KV;

namespace treasure_test {
namespace {

using testing_support::Rgb;

// The chest and daily gift pages drawn with the packaged English texts; set
// BASTION_SCREENSHOT_DIR to keep the pictures.
class GiftScreenshotTest : public TreasureTest {
protected:
    void SetUp() override {
        TreasureTest::SetUp();
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        TreasureTest::TearDown();
    }
    SDL_Surface* Shot(const std::string& name) { return testing_support::ShotScreen(dir.Path(), name); }

    testing_support::TempDir dir;
};

TEST_F(GiftScreenshotTest, AnOpenedChestShowsItsCardsUnderTheOpenChest) {
    RecordCentre::SetRecord(RecordType::Coin, 100, 0);
    Open(Chest(static_cast<std::int32_t>(RechargeType::Card), UITreasure::CostCoin, {40.f}, {2, 6, 2, 4, 5002, 1}));
    Land();
    SDL_Surface* priced = Shot("treasure-priced.png");
    ASSERT_NE(priced, nullptr);
    // The green "Open" button right of the centre, below the chest.
    const Rgb open = testing_support::PixelAt(priced, 375 + 120, 667 + 480);
    EXPECT_GT(open.g, open.r + 30) << open.r << "," << open.g << "," << open.b;
    SDL_FreeSurface(priced);

    Tap(Part("Open"));
    OpenAllCases();
    SDL_Surface* shot = Shot("treasure-opened.png");
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(Cards().size(), 3u);
    // The cards' dark blue faces in a row below the chest, the middle one at the centre.
    const Rgb card = testing_support::PixelAt(shot, 375, 667 + 250 - 90);
    EXPECT_GT(card.b, card.r + 15) << card.r << "," << card.g << "," << card.b;
    SDL_FreeSurface(shot);
}

// The mall's key chest as packaged: three unit kinds and a drop of evolution cards, each
// card with its picture.
TEST_F(GiftScreenshotTest, ThePackagedKeyChestOfTheMallDealsSeveralCardsWithTheirPictures) {
    RecordCentre::SetRecord(RecordType::Key, 5, 0);
    const RechargeVO* offer = Singleton<RechargeVODictionary>::Dock().m_MapRechargeVO.Find(3);
    ASSERT_NE(offer, nullptr);
    Open(*offer);
    Land();
    Tap(Part("Open"));
    OpenAllCases();
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Key, 0), 3);
    SDL_Surface* shot = Shot("treasure-mall-key-chest.png");
    ASSERT_NE(shot, nullptr);
    const std::vector<engine::GameObject*> cards = Cards();
    EXPECT_EQ(cards.size(), 4u);
    for (engine::GameObject* card : cards)
        EXPECT_NE(SpriteOf(At(card, "Content/Icon/Face")), "") << TextOf(At(card, "Content/Name"));
    SDL_FreeSurface(shot);
}

TEST_F(GiftScreenshotTest, TheDailyGiftsListTheirRowsWithATakenOneCountingDown) {
    UIDailyGift* page = WQUIPage::ShowPage<UIDailyGift>();
    ASSERT_NE(page, nullptr);
    Seconds(1.f);
    Tap(At((*page->infoUIGos)[0].get(), "Button"));
    WQUIPage::ClosePage<UIDailyGiftGet>();
    Seconds(1.f);
    SDL_Surface* shot = Shot("daily-gifts.png");
    ASSERT_NE(shot, nullptr);
    // The panel's dark blue fills the middle of the screen.
    const Rgb panel = testing_support::PixelAt(shot, 375 - 300, 667);
    EXPECT_GT(panel.b, panel.r) << panel.r << "," << panel.g << "," << panel.b;
    SDL_FreeSurface(shot);
}

} // namespace
} // namespace treasure_test
