#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <string>

#include "BootFixture.h"
#include "app/boot/Bootstrap.h"
#include "core/define/Define.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/LoadingPage.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/PrefCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/ConfigSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "uikit/hud/UIHud.h"
#include "ui/lobby/shell/UILobby.h"
#include "uikit/page/WQUIPage.h"
#include "support/FrameworkTest.h"

namespace {

// Notes the hub's disposal passes it hears.
struct PassProbe : KV::TSingleton<PassProbe> {
    PassProbe() {
        OnQuit = [this] { passes += "quit "; };
    }
    void OnDispose() override { passes += "dispose "; }
    void OnLateDispose() override { passes += "late "; }
    static inline std::string passes;
};

// The integer entry as it stands in the database file.
int StoredInt(const std::filesystem::path& db, const std::string& key) {
    SQLite::Database file(db.string(), SQLite::OPEN_READONLY);
    SQLite::Statement q(file, "select [VALUE] from ikv where [KEY] = ?");
    q.bind(1, key);
    return q.executeStep() ? q.getColumn(0).getInt() : -1;
}

using KV::FlowProcess;
using KV::GameState;
using testing_support::BootTest;

// Lines of each start-up step that must appear exactly once in a boot.
const char* const kOnce[] = {
    "Bootstrap: loading the public resources", "Bootstrap: opening the store", "Bootstrap: store open",
    "Bootstrap: tables and data services active", "InitProcess: loading scene \"Main\"",
    "InitProcess: scene \"Main\" loaded", "InitProcess: store open",
};

TEST_F(BootTest, FirstRunFightsSecondRunOpensTheLobby) {
    {
        engine::log::Capture log;
        Prepare();
        KV::Singleton<KV::PrefCentre>::Dock().SetInt(KV::Define::PrefName::GuideGateFinish, 7);
        app::StartGame();
        Frames(5 * 60);
        EXPECT_TRUE(FlowProcess::IsIn(GameState::BattleFlow));
        // The init flow stores the default line-up; the battle manager keeps only its hero
        // (none), in memory until the next save.
        EXPECT_EQ(KV::Model::SaveObject().PreSetDeployTroops, "");
        EXPECT_EQ(KV::Singleton<KV::PrefCentre>::Dock().GetInt(KV::Define::PrefName::GuideGateFinish), 1);
        EXPECT_TRUE(KV::ConfigSystem::EveryTableSettled());
        EXPECT_TRUE(KV::ConfigSystem::Tables().failed.empty());
        // Every table is loaded but the monster groups, which a deployment (started by
        // the run map after its wait) loads and hands back once the waves are drawn.
        std::vector<std::string> notLoaded = KV::ConfigSystem::Tables().notLoaded;
        std::erase(notLoaded, "MonsterGroupDataVODictionary");
        EXPECT_EQ(notLoaded, std::vector<std::string>{});
        EXPECT_FALSE(KV::Singleton<KV::LoadingPage>::Dock().IsShown());
        for (const char* line : kOnce) EXPECT_EQ(log.Count(line), 1) << line;
        EXPECT_EQ(log.Count("InitProcess: first run: default line-up \"1010_1030_1100_-1\""), 1);
        EXPECT_EQ(log.Count("BattleProcess: no battle model is registered"), 0);
        EXPECT_THAT(log.LinesAtOrAbove(spdlog::level::warn), testing::IsEmpty()) << "a first start is clean";
        EXPECT_EQ(log.Count("LobbyProcess"), 0);
        // What the tutorial writes once the first battle is over; a pause puts it in the file.
        KV::DataBase::SetInt("FirstEnter", 1);
        engine::Application::Instance().SetPaused(true);
        EXPECT_EQ(StoredInt(data.Path() / "database.db", "FirstEnter"), 1);
        engine::Application::Instance().SetPaused(false);
        Frames(1);
    }
    PassProbe::passes.clear();
    KV::Singleton<PassProbe>::Dock();
    QuitAndRestart();
    EXPECT_EQ(PassProbe::passes, "dispose late quit ");
    {
        engine::log::Capture log;
        Boot();
        Frames(5 * 60);
        EXPECT_TRUE(FlowProcess::IsIn(GameState::LobbyFlow));
        EXPECT_FALSE(KV::Singleton<KV::LoadingPage>::Dock().IsShown());
        for (const char* line : kOnce) EXPECT_EQ(log.Count(line), 1) << line;
        EXPECT_EQ(log.Count("InitProcess: \"FirstEnter\" is 1: to the lobby"), 1);
        EXPECT_EQ(log.Count("LobbyProcess: scene \"Lobby\" loaded"), 1);
        EXPECT_TRUE(KV::WQUIPage::GetPageStatus<KV::UIHud>());
        EXPECT_TRUE(KV::WQUIPage::GetPageStatus<KV::UILobby>());
        EXPECT_EQ(log.Count("BattleProcess"), 0);
        EXPECT_THAT(log.LinesAtOrAbove(spdlog::level::warn), testing::IsEmpty()) << "a second start is clean";
    }
}

} // namespace
