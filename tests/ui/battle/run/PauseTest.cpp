/*
 * Pauses a running fight and leaves the pause page by its different buttons, checking the fight's
 * clock, the time scale and the jumps to the lobby. SetUp brings the battle into a fight, and
 * Pause stops that fight before showing the page, as the HUD does. The time scale is global engine
 * state, so TearDown puts it back. The last test draws the page to a picture and samples a few
 * pixels of it.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/store/DataBase.h"
#include "engine/core/Time.h"
#include "engine/render/RenderPipeline.h"
#include "engine/sdl/Screenshot.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/GuideKey.h"
#include "ui/battle/run/RunPagesTest.h"
#include "ui/battle/run/UIPause.h"

using namespace KV;

namespace run_pages_test {
namespace {

class PauseTest : public RunPagesTest {
protected:
    void SetUp() override {
        RunPagesTest::SetUp();
        StartBattle();
        // Closes the run map so that its pending node start cannot fire while the clock is
        // advanced.
        WQUIPage::ClosePage<UINodeTree>();
        // Set before the fight begins. The loop over the ways back spends about 4 seconds per way,
        // 12 in all, so 60 leaves plenty.
        Battle().SetGameTime(60);
        // A monster stands on the field: a fight with nothing to fight is won at once.
        ASSERT_NE(Manager().Field().units.BuildWarrior(5001, Manager().LocationPosition(5, 22), 1), nullptr);
        EnterFight();
    }
    void TearDown() override {
        // Some tests run at double speed, and the scale would otherwise carry over into the next
        // test.
        engine::Time::setTimeScale(1.f);
        RunPagesTest::TearDown();
    }
    // The HUD's pause button: the fight pauses, then the page shows.
    UIPause& Pause() {
        Manager().PauseFight();
        return *WQUIPage::ShowPage<UIPause>();
    }
    std::int32_t Remain() { return Manager().RemainTime(); }
    // The cast is to a reference, so a transform of another type throws std::bad_cast here instead
    // of giving a null pointer.
    static engine::RectTransform& Rect(UIBaseTrigger* trigger) {
        return dynamic_cast<engine::RectTransform&>(trigger->transform());
    }
};

TEST_F(PauseTest, EveryWayBackToTheFightKeepsTheClockAndTheSpeedFromBeforeThePause) {
    // Each entry is the list of clicks that leads back to the fight; Home needs a second click, on
    // cancel, because it asks first.
    const std::vector<std::vector<E_UITrigger>> ways = {
        {E_UITrigger::BG_UIPause_},
        {E_UITrigger::Play_Buttons_UIPause},
        {E_UITrigger::Home_Buttons_UIPause, E_UITrigger::cancel_Confirm_UIPause},
    };
    // Set once, outside the loop, so the second and third ways also depend on the speed restored
    // by the way before.
    Manager().SetGameTimeSpeed(2.f);
    for (const auto& clicks : ways) {
        SCOPED_TRACE(std::string(E_UITriggerName(clicks.back())));
        UIPause& page = Pause();
        // Read after pausing, so the five seconds that follow must leave it unchanged.
        const std::int32_t before = Remain();
        clock.Advance(5.f);
        EXPECT_EQ(Remain(), before);
        for (E_UITrigger name : clicks) Click(page.Trigger(name));
        EXPECT_FALSE(Shown<UIPause>());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.f);
        // Two frame seconds at double speed are four seconds of the fight.
        clock.Advance(2.f);
        // The remaining time is a whole number, so one second of rounding is allowed: from 60
        // left, 55 to 57 pass.
        EXPECT_NEAR(Remain(), before - 4, 1);
    }
    EXPECT_EQ(LobbyJumps(), 0);
}

TEST_F(PauseTest, HomeAsksForConfirmationThenLeavesForTheLobbyAtNormalSpeed) {
    // Home is hidden until the first entry is counted, so this is set before the page opens.
    DataBase::SetInt(GuideKey::FirstEnterGame, 1);
    Manager().SetGameTimeSpeed(2.f);
    UIPause& page = Pause();
    EXPECT_TRUE(page.btns->activeSelf());
    EXPECT_FALSE(page.Confirm->activeSelf());
    Click(page.Trigger(E_UITrigger::Home_Buttons_UIPause));
    EXPECT_TRUE(page.Confirm->activeSelf());
    EXPECT_FALSE(page.btns->activeSelf());
    // The first click only swaps the buttons for the confirmation; the jump waits for enter.
    EXPECT_EQ(LobbyJumps(), 0);
    Click(page.Trigger(E_UITrigger::enter_Confirm_UIPause));
    EXPECT_FALSE(Shown<UIPause>());
    // Unlike a return to the fight, leaving drops the double speed and goes back to 1.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(LobbyJumps(), 1);
}

TEST_F(PauseTest, HomeShowsOnlyOnceTheFirstEntryIsCounted) {
    UIPause& page = Pause();
    // Both triggers are looked up once and used again after the reopening, since the page object
    // stays the same.
    UIBaseTrigger* home = page.Trigger(E_UITrigger::Home_Buttons_UIPause);
    UIBaseTrigger* play = page.Trigger(E_UITrigger::Play_Buttons_UIPause);
    EXPECT_FALSE(home->gameObject().activeSelf());
    // With Home hidden, Continue stands alone in the middle.
    EXPECT_EQ(Rect(play).anchoredPosition(), engine::Vector2(0.f));
    WQUIPage::ClosePage(&page);

    DataBase::SetInt(GuideKey::FirstEnterGame, 1);
    Pause();
    EXPECT_TRUE(home->gameObject().activeSelf());
    // Each button is moved out by half its own width plus 40: one 200 wide would sit at -140 or
    // 140.
    EXPECT_EQ(Rect(home).anchoredPosition(), engine::Vector2(-(Rect(home).rect().width / 2.f + 40.f), 0.f));
    EXPECT_EQ(Rect(play).anchoredPosition(), engine::Vector2(Rect(play).rect().width / 2.f + 40.f, 0.f));
}

// The page as the player sees it once the first entry is counted, drawn by the software
// renderer: Home (red) left of the middle, Continue (green) right of it, no
// confirmation. Set BASTION_SCREENSHOT_DIR to keep the picture.
TEST_F(PauseTest, ThePageShowsHomeAndContinueSideBySide) {
    // The pipeline is a singleton, so it is emptied before the UI renderer is added and again at
    // the end, leaving nothing for other tests.
    engine::RenderPipeline::Instance().Reset();
    engine::UIRenderer::AddToPipeline();
    DataBase::SetInt(GuideKey::FirstEnterGame, 1);
    Pause();
    clock.Step(2);
    testing_support::TempDir dir;
    const auto png = dir.Path() / "pause.png";
    ASSERT_TRUE(engine::SaveScreenshot(png.string(), 750, 1334));
    // An empty variable counts as unset.
    if (const char* keep = std::getenv("BASTION_SCREENSHOT_DIR"); keep && *keep)
        std::filesystem::copy_file(png, std::filesystem::path(keep) / "pause.png",
                                   std::filesystem::copy_options::overwrite_existing);
    SDL_Surface* image = IMG_Load(png.string().c_str());
    ASSERT_NE(image, nullptr);
    // RGBA32 fixes the byte order as red, green, blue, alpha on any platform, which the pixel
    // lambda relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [rgba](int x, int y) {
        // Rows are pitch bytes apart, which may be more than width x 4.
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The picture's middle is (375, 667) and y grows downwards, so this samples (215, 637), and
    // Continue is sampled at (535, 637).
    const auto home = pixel(375 - 160, 667 - 30);
    const auto play = pixel(375 + 160, 667 - 30);
    const auto message = pixel(375, 667 - 70);
    // Channels are compared with each other instead of with exact colours, so a change of shade
    // does not break the test.
    EXPECT_GT(home[0], home[1]);
    EXPECT_GT(play[1], play[0]);
    EXPECT_LT(message[2], 40);
    // The conversion made a second surface, so both are freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
    engine::RenderPipeline::Instance().Reset();
}

} // namespace
} // namespace run_pages_test
