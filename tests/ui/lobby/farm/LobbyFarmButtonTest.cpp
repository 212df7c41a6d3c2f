#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "progression/lobby/Farming.h"
#include "support/lobby/LobbyPage.h"
#include "ui/lobby/farm/LobbyFarmButton.h"

using namespace KV;

namespace {

// The farm button on its own widgets (no lobby page around it): a face, a red dot and
// a progress background, over the real farm and the manual clock.
class LobbyFarmButtonTest : public testing_support::LobbyPageTest {
protected:
    void SetUp() override {
        LobbyPageTest::SetUp();
        auto* root = engine::GameObject::Create("Farm");
        face = root->AddComponent<engine::Image>();
        redDot = engine::GameObject::Create("Redot", &root->transform());
        background = engine::GameObject::Create("BG", &root->transform())->AddComponent<engine::Image>();
        button = std::make_unique<LobbyFarmButton>(LobbyFarmButton::View{face, redDot, animator, background, counter,
                                                                         firstStep, farming, process, state, life});
    }
    void TearDown() override {
        qo_Timer::Cancel(&counter);
        button.reset();
        LobbyPageTest::TearDown();
    }
    void HarvestedAgo(std::int64_t seconds) {
        Farming& farm = Singleton<Farming>::Dock();
        farm.FarmHarvestTimePoint = Now() - seconds;
        farm.HarvestBarn.clear();
    }

    engine::Ref<engine::Image> face;
    engine::Ref<engine::GameObject> redDot;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> background;
    qo_Timer::Handle counter;
    bool firstStep = false;
    bool farming = false;
    float process = -1.f;
    std::string state;
    std::shared_ptr<int> life = std::make_shared<int>(0);
    std::unique_ptr<LobbyFarmButton> button;
};

TEST_F(LobbyFarmButtonTest, TheButtonShowsTheFarmsStateAndFollowsItEverySecond) {
    HarvestedAgo(3598);
    button->RefreshFarmingRedDot();
    EXPECT_TRUE(firstStep);
    EXPECT_FALSE(redDot->activeSelf());
    EXPECT_EQ(state, "run");
    EXPECT_NEAR(background->color().a, 3598.f / 21600.f, 1e-4f);
    // The first hour ends: the next check closes the face and shows the dot.
    Advance(2);
    Frames(70, 1.f / 60.f);
    EXPECT_FALSE(firstStep);
    EXPECT_TRUE(redDot->activeSelf());
    EXPECT_NEAR(process, 3600.f / 21600.f, 1e-3f);
}

TEST_F(LobbyFarmButtonTest, TheCheckStopsWithTheLifeItWasGiven) {
    HarvestedAgo(3598);
    button->RefreshFarmingRedDot();
    // The owner is gone: its widgets are no longer touched, however long the clock runs.
    life.reset();
    Advance(2);
    Frames(70, 1.f / 60.f);
    EXPECT_TRUE(firstStep);
    EXPECT_FALSE(redDot->activeSelf());
}

} // namespace
