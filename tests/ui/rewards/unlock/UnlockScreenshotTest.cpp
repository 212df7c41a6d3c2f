/*
 * Draws the unit unlock popup before and after the unlocking tap and compares the colour of one
 * pixel on the unit's card. The fixture sets up the render pipeline with the UI renderer, and each
 * picture is taken after half a second of game time.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/hub/SingletonHub.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"
#include "support/lobby/LobbyScreenTest.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/rewards/unlock/UIShowUnLockUnit.h"
#include "ui/rewards/unlock/UnlockPagesRegistration.h"

using namespace KV;

namespace {

using testing_support::Rgb;

// The unit unlock popup drawn on the portrait screen; set BASTION_SCREENSHOT_DIR to
// keep the pictures.
class UnlockScreenshotTest : public testing_support::LobbyScreenTest {
protected:
    void SetUp() override {
        LobbyScreenTest::SetUp();
        Singleton<UnitVODictionary>::Dock();
        Frames(2);
        RegisterUnlockPages();
        // Reset comes first so that the UI renderer joins a pipeline without entries from
        // elsewhere.
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        // Takes the UI renderer out again before the lobby screen it draws is torn down.
        engine::RenderPipeline::Instance().Reset();
        LobbyScreenTest::TearDown();
    }
    // The caller frees the returned surface.
    SDL_Surface* Shot(const std::string& name) { return testing_support::ShotScreen(dir.Path(), name); }

    testing_support::TempDir dir;
};

TEST_F(UnlockScreenshotTest, TheUnitShowsGreyUntilTheTapUnlocksItInItsOwnColours) {
    UIShowUnLockUnit* page = WQUIPage::ShowPage<UIShowUnLockUnit>();
    ASSERT_NE(page, nullptr);
    page->InitUnLockUnits({1010, 1030});
    Seconds(0.5f);
    SDL_Surface* locked = Shot("unlock-unit-locked.png");
    ASSERT_NE(locked, nullptr);
    // The unit's blue card in the middle of the block, drawn grey.
    const Rgb grey = testing_support::PixelAt(locked, 375, 587);
    EXPECT_LT(std::abs(grey.r - grey.b), 12) << int(grey.r) << "," << int(grey.g) << "," << int(grey.b);
    // Near-equal red and blue would also fit a black pixel, so a minimum brightness is required
    // too: 20,20,20 passes the first check and fails here.
    EXPECT_GT(grey.r, 60);
    SDL_FreeSurface(locked);
    engine::Transform* bg = page->transform()->Find("bg");
    UIBaseTrigger::Get(&bg->gameObject())->onClick.Invoke(&bg->gameObject());
    Seconds(0.5f);
    SDL_Surface* unlocked = Shot("unlock-unit-unlocked.png");
    ASSERT_NE(unlocked, nullptr);
    // The same pixel as in the locked picture, so the difference comes from the unlock and not
    // from the place.
    const Rgb blue = testing_support::PixelAt(unlocked, 375, 587);
    EXPECT_GT(blue.b, blue.r + 60) << int(blue.r) << "," << int(blue.g) << "," << int(blue.b);
    SDL_FreeSurface(unlocked);
}

} // namespace
