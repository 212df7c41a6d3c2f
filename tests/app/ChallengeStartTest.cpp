// The lobby's challenge start takes the game into a challenge battle: the challenge
// model with its own manager on the challenge save, played by the automatic player to
// its fight, which pays the fight's stamina once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "app/autoplay/AutoPlayer.h"
#include "battle/challenge/ChallengeBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "core/hub/FlowProcess.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "ui/lobby/world/LobbyRunStart.h"

namespace {

class ChallengeStartTest : public testing_support::PlayedBootTest {
protected:
    void SetUp() override {
        PlayedBootTest::SetUp();
        seed = 1;
    }
    std::vector<std::string> lines;
};

TEST_F(ChallengeStartTest, TheLobbysChallengeStartEntersAChallengeBattleAndItsFightPaysOnce) {
    // A player past the first battle: the next start opens the lobby.
    Boot();
    Frames(60);
    KV::DataBase::SetInt("FirstEnter", 1);
    engine::Application::Instance().SetPaused(true);
    engine::Application::Instance().SetPaused(false);
    Frames(1);
    QuitAndRestart();
    engine::log::Capture log;
    Boot();
    for (int i = 0; i < 600 && !KV::FlowProcess::IsIn(KV::GameState::LobbyFlow); ++i) Frames(1);
    ASSERT_TRUE(KV::FlowProcess::IsIn(KV::GameState::LobbyFlow));
    KV::RecordCentre::SetRecord(KV::RecordType::Physical, 10, 0);
    // The lobby's challenge start opens the deploy step for a challenge run; the
    // automatic player takes it from there as a person would.
    ASSERT_TRUE(KV::LobbyRunStart::OpenDeploy(KV::BattleType::ChallengeBattle));
    player = std::make_unique<KV::AutoPlayer>([this](const std::string& line) { lines.push_back(line); });
    for (int i = 0; i < 60 * 60 && !Manager(); ++i) {
        Frames(1);
        player->Step();
    }
    KV::IBattleModel* battle = KV::Model::Battle();
    ASSERT_NE(battle, nullptr) << testing::PrintToString(player->Taps());
    EXPECT_EQ(battle->BattleType(), KV::BattleType::ChallengeBattle);
    EXPECT_EQ(&KV::Model::SaveObject(), &KV::Model::ChallengeSave());
    EXPECT_GE(KV::Model::ChallengeSave().MapID, 1001);
    auto* manager = dynamic_cast<KV::ChallengeBattleManager*>(Manager());
    ASSERT_NE(manager, nullptr);
    // Choosing the world takes no stamina: the fight takes it when it starts.
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::Physical, 0), 10);

    for (int i = 0; i < 60 * 200 && !manager->IsStartFight(); ++i) {
        Frames(1);
        player->Step();
    }
    ASSERT_TRUE(manager->IsStartFight()) << testing::PrintToString(player->Taps());
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::Physical, 0),
              10 - KV::Define::Setting::SpeceMissionPhysicalCost);
    // The fight runs to its end, once, and pays nothing more.
    for (int i = 0; i < 60 * 200 && !manager->Ended(); ++i) {
        Frames(1);
        player->Step();
    }
    EXPECT_TRUE(manager->Ended());
    EXPECT_EQ(manager->State(), KV::BattleManagerMode::Settlement);
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::Physical, 0),
              10 - KV::Define::Setting::SpeceMissionPhysicalCost);
    EXPECT_EQ(log.LinesAtOrAbove(spdlog::level::err), std::vector<std::string>{});
    // The challenge's HUD hides the call button: a person makes no call, so the player
    // never calls through the game behind a hidden button.
    for (const std::string& fallback : player->Fallbacks())
        EXPECT_EQ(fallback.find("CallOrSellTroop"), std::string::npos) << fallback;
}

} // namespace
