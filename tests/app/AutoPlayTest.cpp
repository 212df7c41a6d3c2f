#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "app/autoplay/AutoPlayer.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/FlowProcess.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "progression/run/NodeTree.h"
#include "progression/run/NodeTreeJson.h"
#include "support/app/TestStage.h"
#include "ui/battle/run/UINodeTreeSingleLineProceed.h"

namespace {

using KV::AutoPlayer;

// The game started on the small test stage and played by the automatic player.
class AutoPlayTest : public testing_support::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        // The placeholder map view warns about every cell it has no art for.
        engine::log::SetLevel(spdlog::level::err);
    }
    void TearDown() override {
        player.reset();
        BootTest::TearDown();
    }
    void BootStage(std::uint64_t seed = 1) {
        app::AppOptions options;
        options.headless = true;
        options.seed = seed;
        options.dataDir = data.Path().string();
        options.contentDir = stage.ContentDir().string();
        app::PrepareProcess(options);
        app::StartGame();
        player = std::make_unique<AutoPlayer>([this](const std::string& line) { lines.push_back(line); });
    }
    // Frames of 1/60 s until the player is done, at most `seconds` of game time.
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f) && !player->Done(); ++i) {
            Frames(1);
            player->Step();
        }
    }
    void Restart() {
        player.reset();
        QuitAndRestart();
    }
    // The tree as the store holds it, read back through the save object.
    std::optional<KV::NodeTree> SavedTree() const { return KV::NodeTreeJson::Parse(KV::Model::SaveObject().NodeTree); }

    testing_support::TempDir content;
    testing_support::TestStage stage{content.Path() / "content"};
    std::unique_ptr<AutoPlayer> player;
    std::vector<std::string> lines;
};

TEST_F(AutoPlayTest, AFirstStartPlaysTheFirstStageToItsEndAndTheSecondStartResumesFromItsSavePoint) {
    engine::log::Capture log;
    BootStage();
    Play(120.f);
    ASSERT_TRUE(player->Done()) << "phase " << static_cast<int>(player->phase());
    ASSERT_EQ(lines.size(), 1u);
    const std::string line = lines[0];
    EXPECT_EQ(line.rfind("battle 1-1: ", 0), 0u) << line;
    EXPECT_NE(line.find(player->Won() ? ": won in " : ": lost in "), std::string::npos) << line;
    // The fight began from the HUD's start, answered as a player answers its refusal.
    EXPECT_FALSE(player->StartForced());
    // Its node was started from the run map, which closed on the way to the fight.
    const KV::UINodeTreeSingleLineProceed* map = KV::WQUIPage::GetPage<KV::UINodeTreeSingleLineProceed>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isStartedNode);
    EXPECT_FALSE(map->isActivated);

    // The save point: the fought node is in the stored tree with its outcome: a lost
    // fight keeps its cause, a won one none (its rewards, when it rolled any, recorded).
    std::optional<KV::NodeTree> tree = SavedTree();
    ASSERT_TRUE(tree);
    const KV::Node* fought = tree->GetCurNode();
    ASSERT_NE(fought, nullptr);
    if (player->Won()) EXPECT_EQ(fought->isFinish, 0);
    else EXPECT_GT(fought->isFinish, 0);
    const std::int32_t foughtId = fought->nodeId;
    const KV::NodePhaseType foughtPhase = fought->nodePhase;
    const std::int32_t foughtCause = fought->isFinish;
    const bool firstWon = player->Won();

    // The second start reads the same run back from the store and goes on from there.
    Restart();
    lines.clear();
    BootStage();
    bool resumedChecked = false;
    for (int i = 0; i < 10 * 60 && !resumedChecked; ++i) {
        // The tree as the second start read it, before the automatic player moves on.
        Frames(1);
        if (KV::IBattleModel* battle = KV::Model::Battle(); battle && battle->Tree() && battle->Manager()) {
            const KV::Node* resumed = battle->Tree()->GetNode(foughtId);
            ASSERT_NE(resumed, nullptr);
            EXPECT_EQ(battle->Tree()->progressNode, foughtId);
            EXPECT_EQ(resumed->nodePhase, foughtPhase);
            EXPECT_EQ(resumed->isFinish, foughtCause);
            resumedChecked = true;
        }
    }
    ASSERT_TRUE(resumedChecked);
    ASSERT_TRUE(KV::FlowProcess::IsIn(KV::GameState::BattleFlow));
    Play(120.f);
    ASSERT_TRUE(player->Done());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("battle 1-", 0), 0u) << lines[0];
    if (firstWon) {
        // A won node is left behind: the run goes on with the next stage, the node the
        // won one opened.
        EXPECT_EQ(lines[0].rfind("battle 1-2: ", 0), 0u) << lines[0];
        std::optional<KV::NodeTree> after = SavedTree();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->GetNode(foughtId)->nodePhase, KV::NodePhaseType::Finish);
        EXPECT_NE(after->progressNode, foughtId);
    }
    // Neither start logged an error.
    EXPECT_EQ(log.LinesAtOrAbove(spdlog::level::err), std::vector<std::string>{});
}

TEST_F(AutoPlayTest, TheTroopsMarchOnTheStageMonsterAndBeatItBeforeTheTimeLimit) {
    // Creatures built from the game's own templates, on the battle scene's path graph:
    // the placed troops stand far from the monster's birth point and have to walk to it.
    BootStage();
    Play(60.f);
    ASSERT_TRUE(player->Done()) << "phase " << static_cast<int>(player->phase());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(player->Won()) << lines[0];
    EXPECT_NE(lines[0].find(": won in "), std::string::npos) << lines[0];
}

} // namespace
