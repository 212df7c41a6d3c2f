#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIRenderer.h"
#include "progression/levels/LevelSystem.h"
#include "progression/levels/ProgressionTables.h"
#include "progression/lobby/Farming.h"
#include "support/NullServices.h"
#include "support/ScreenshotPixels.h"
#include "support/lobby/LobbyScreenTest.h"
#include "uikit/WidgetRegistration.h"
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

    // The farm harvested two hours ago, with nothing more due, holding `barn`.
    void FarmTwoHoursAgo(std::vector<Farming::HarvestItem> barn) {
        Model::SaveObject().MaxMap = 1;
        Farming& farm = Singleton<Farming>::Dock();
        farm.FarmHarvestTimePoint = Now() - 7260;
        farm.CertainCoinGetCount = 7260 / 60;
        farm.CertainCardGetCount = 1000;
        farm.HarvestBarn = std::move(barn);
    }

    testing_support::TempDir dir;
};

// The barn two hours after the last harvest, holding coins, the cards of two units and
// packaged drops of equipment fragments and of a weapon: the clock, the output per
// hour, the rows and the harvest button. Set BASTION_SCREENSHOT_DIR to keep the
// picture.
TEST_F(BarnScreenshotTest, ABarnReadyToHarvest) {
    // Drop group 7 position 0: equipment fragments x5; group 10 position 0: weapon 1.
    FarmTwoHoursAgo({{1, static_cast<std::int32_t>(RecordType::Coin), 240},
                     {2, 1010, 3},
                     {2, 110, 1},
                     {-7, 0, 2},
                     {-10, 0, 1}});
    ASSERT_NE(WQUIPage::ShowPage<UIFarmingFragmentBarn>(), nullptr);
    Seconds(0.5f);
    SDL_Surface* img = testing_support::ShotScreen(dir.Path(), "farm-barn.png");
    ASSERT_NE(img, nullptr);
    // The harvest button is drawn in its gold.
    const Rgb button = PixelAt(img, 375, 1112);
    EXPECT_GT(button.r, button.b);
    // The rows are drawn inside the list: the coin row's yellow face at the top left.
    const Rgb coin = PixelAt(img, 178, 590);
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.r, coin.b + 60);
    SDL_FreeSurface(img);
    EXPECT_EQ(WQUIPage::GetPage<UIFarmingFragmentBarn>()->AllItems.size(), 5u);
}

// The packaged farm two hours after the last harvest, filled by the page's own refresh:
// coins by the minute, unit cards and fragment drops by the card step.
TEST_F(BarnScreenshotTest, ThePackagedFarmProducesCoinsCardsAndFragments) {
    Singleton<LevelUpVODictionary>::Dock();
    Singleton<LevelVODictionary>::Dock();
    Frames(2);
    Singleton<LevelSystem>::Dock().Active();
    // The farm picks among the level entries, as in the game.
    testing_support::TestProgressionTables().levelUpList = [](std::int32_t type) {
        return ProgressionTables().GetLevelUpList(type);
    };
    Model::SaveObject().MaxMap = 1;
    Farming& farm = Singleton<Farming>::Dock();
    farm.FarmHarvestTimePoint = Now() - 7260;
    farm.CertainCoinGetCount = 0;
    farm.CertainCardGetCount = 0;
    farm.HarvestBarn.clear();
    ASSERT_NE(WQUIPage::ShowPage<UIFarmingFragmentBarn>(), nullptr);
    Seconds(0.5f);
    EXPECT_GT(farm.CoinGetPerHour, 0);
    EXPECT_GT(farm.CardGetPerHour, 0);
    std::int64_t coins = 0, cards = 0, drops = 0;
    for (const auto& item : farm.HarvestBarn) {
        if (item.Type == 1) coins += item.Value;
        else if (item.Type == 2) cards += item.Value;
        else if (item.Type < 0) drops += item.Value;
    }
    // 121 minutes and four card steps of 30 minutes.
    EXPECT_EQ(coins, 121 * farm.CoinGetPerHour / 60);
    EXPECT_EQ(cards, 4);
    EXPECT_EQ(drops, 4);
    SDL_Surface* img = testing_support::ShotScreen(dir.Path(), "farm-barn-packaged.png");
    ASSERT_NE(img, nullptr);
    SDL_FreeSurface(img);
}

// Nine entries fill three rows: the list shows two and a part of the third, and scrolled
// to its end the third row in full. Drop group 7 positions 0-3 and group 10 position 0.
TEST_F(BarnScreenshotTest, NineEntriesScrollToTheirThirdRow) {
    FarmTwoHoursAgo({{1, static_cast<std::int32_t>(RecordType::Coin), 240},
                     {2, 1010, 3},
                     {2, 110, 1},
                     {2, 1030, 2},
                     {2, 1100, 1},
                     {-7, 0, 2},
                     {-7, 1, 1},
                     {-7, 2, 1},
                     {-10, 0, 1}});
    UIFarmingFragmentBarn* page = WQUIPage::ShowPage<UIFarmingFragmentBarn>();
    ASSERT_NE(page, nullptr);
    Seconds(0.5f);
    EXPECT_EQ(page->AllItems.size(), 9u);
    SDL_Surface* top = testing_support::ShotScreen(dir.Path(), "farm-barn-nine.png");
    ASSERT_NE(top, nullptr);
    SDL_FreeSurface(top);
    engine::Transform* list = page->gameObject()->transform().Find("Panel/Panel/DeployInfo");
    ASSERT_NE(list, nullptr);
    auto* scroll = list->gameObject().GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0.f);
    Frames(1);
    SDL_Surface* end = testing_support::ShotScreen(dir.Path(), "farm-barn-nine-scrolled.png");
    ASSERT_NE(end, nullptr);
    // The harvest button stays where it was, below the list.
    const Rgb button = PixelAt(end, 375, 1112);
    EXPECT_GT(button.r, button.b);
    SDL_FreeSurface(end);
}

} // namespace
