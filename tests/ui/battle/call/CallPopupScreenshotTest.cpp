#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/hub/FlowProcess.h"
#include "data/store/RecordCentre.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/render/RenderPipeline.h"
#include "support/ScreenshotPixels.h"
#include "engine/sdl/Screenshot.h"
#include "engine/ui/UIRenderer.h"
#include "support/battle/ControllerTest.h"
#include "tests/ui/battle/call/CallPagesUi.h"
#include "ui/battle/call/UIBattleSetter_Call.h"

namespace {

using testing_support::PixelAt;
using testing_support::Rgb;

// The call popup of a normal battle's deploy phase, drawn by the software renderer
// over the packaged UI with the packaged texts and sprites: two paid offers and one
// video offer. Set BASTION_SCREENSHOT_DIR to keep the picture.
class CallPopupScreenshotTest : public testing_support::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        std::filesystem::copy_file(testing_support::SourceDir() / "content/Config/Language.json",
                                   Packaged() / "Config/Language.json",
                                   std::filesystem::copy_options::overwrite_existing);
        KV::LanguageVODictionary::Area = KV::LanguageArea::English;
        KV::Singleton<KV::LanguageVODictionary>::Dock();
        clock.Step(2);
        const std::pair<std::int32_t, std::int32_t> units[] = {{1010, 10010101}, {1030, 10010301}, {1100, 10011001}};
        for (auto [id, name] : units) {
            KV::UnitVO& vo = KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[id];
            vo.Icon = id;
            vo.Name = name;
        }
        Save().TroopDeployControllerCallCache = "CC|1010:10|1030:10|1100:-1";
        StartBattle();
        Controller().SetMode(KV::ControllerMode::Deploy);
        KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, 25, 1);
        ui = std::make_unique<call_pages_test::CallPagesUi>();
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        ui.reset();
        ControllerTest::TearDown();
    }

    testing_support::TempDir dir;
    std::unique_ptr<call_pages_test::CallPagesUi> ui;
};

TEST_F(CallPopupScreenshotTest, TwoPaidOffersAndAVideoOffer) {
    auto* page = KV::WQUIPage::ShowPage<KV::UIBattleSetter_Call>(*Controller().DeployCallUnitsCached());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->itemOrder.size(), 3u);
    clock.Advance(0.3f);

    auto png = dir.Path() / "call_popup.png";
    ASSERT_TRUE(engine::SaveScreenshot(png.string(), 750, 1334));
    testing_support::KeepScreenshot(png);
    SDL_Surface* img = IMG_Load(png.string().c_str());
    ASSERT_NE(img, nullptr);
    // The body (#1E2A44) in the middle, the green paid button of the first item and the
    // blue video button of the third.
    Rgb body = PixelAt(img, 375, 1334 / 2 + 300);
    EXPECT_LT(body.r, 60);
    EXPECT_GT(body.b, 50);
    Rgb paid = PixelAt(img, 375 - 216 - 70, 1334 / 2 + 20 + 205);
    EXPECT_GT(paid.g, paid.r);
    Rgb video = PixelAt(img, 375 + 216 + 70, 1334 / 2 + 20 + 205);
    EXPECT_GT(video.b, video.r);
    SDL_FreeSurface(img);
}

} // namespace
