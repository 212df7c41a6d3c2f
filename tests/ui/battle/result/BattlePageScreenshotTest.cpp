#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"
#include "support/FrameworkTest.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/Services.h"
#include "ui/battle/result/BattleResultPage.h"
#include "ui/battle/result/ResultPagesRegistration.h"
#include "ui/battle/result/UIBattle.h"
#include "ui/battle/run/RunPagesTest.h"
#include "ui/battle/run/UINodeTree.h"
#include "ui/battle/result/AssignPanel.h"

using namespace KV;

namespace run_pages_test {
namespace {

using testing_support::Rgb;

// The battle page drawn over the fixture battle with the packaged English texts; set
// BASTION_SCREENSHOT_DIR to keep the pictures.
class BattlePageScreenshotTest : public RunPagesTest {
protected:
    void SetUp() override {
        RunPagesTest::SetUp();
        engine::SystemLocale::SetOverride(engine::SystemLanguage::English);
        std::ifstream in(testing_support::SourceDir() / "content/Config/Language.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Write("Language.json", text.str());
        Singleton<LanguageVODictionary>::Dock().OnInit();
        clock.Step(2);
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
        RegisterResultPages();
        Services::Install<IAssignPanel>(std::make_unique<AssignPanel>());
        Services::Install<IBattleResultPage>(std::make_unique<BattleResultPage>());
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        engine::SystemLocale::SetOverride(std::nullopt);
        RunPagesTest::TearDown();
    }
    SDL_Surface* Shot(const std::string& name) { return testing_support::ShotScreen(dir.Path(), name); }
    static testing_support::Rgb PixelAt(SDL_Surface* s, int x, int y) { return testing_support::PixelAt(s, x, y); }

    testing_support::TempDir dir;
};

// A first loss by the destroyed camp with its free replay offer, then a win.
TEST_F(BattlePageScreenshotTest, TheLossWithItsReplayOfferAndTheWin) {
    StartBattle();
    // The run map would start its node by itself.
    WQUIPage::ClosePage<UINodeTree>();
    ASSERT_EQ(Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(940911), "Victory");
    UIBattle::OpenFail(2);
    clock.Advance(2.5f);
    UIBattle& page = *WQUIPage::GetPage<UIBattle>();
    ASSERT_TRUE(page.ReplayPanel->activeSelf());
    EXPECT_EQ(page.FailCause->text(), "Your camp was destroyed");
    SDL_Surface* loss = Shot("battle-loss.png");
    ASSERT_NE(loss, nullptr);
    // The replay panel's blue-grey board and the green free replay button on it.
    const Rgb board = PixelAt(loss, 375, 667 + 170 - 260);
    EXPECT_LT(board.r, board.b);
    const Rgb free = PixelAt(loss, 375, 667 + 170 + 95 - 75);
    EXPECT_GT(free.g, free.r + 40);
    SDL_FreeSurface(loss);

    Click(page.waiveReplayBtnTF.get());
    Services::Get<IBattleResultPage>().OnWin([] {});
    clock.Advance(0.5f);
    SDL_Surface* win = Shot("battle-win.png");
    ASSERT_NE(win, nullptr);
    // The gold picture under the title.
    const Rgb pic = PixelAt(win, 375 - 120, 667 - 120);
    EXPECT_GT(pic.r, 180);
    EXPECT_GT(pic.g, 140);
    EXPECT_LT(pic.b, 100);
    SDL_FreeSurface(win);
}

} // namespace
} // namespace run_pages_test
