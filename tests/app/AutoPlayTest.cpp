#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BootFixture.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/BenchDrag.h"
#include "app/autoplay/FieldMove.h"
#include "app/autoplay/FieldPlacement.h"
#include "app/autoplay/ScreenTapper.h"
#include "battle/core/controller/BattleControllerNew.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/creatures/ACreature.h"
#include "battle/units/creatures/NavMover.h"
#include "contracts/IEvaPlusUnit.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/ecs/Hub.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiSystem.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"
#include "progression/lobby/Farming.h"
#include "support/app/ChildPlay.h"
#include "support/app/TestStage.h"
#include "tutorial/GuideKey.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/root/WQUIRoot.h"
#include "ui/rewards/treasure/UITreasure.h"

namespace {

using KV::AutoPlayer;

// The game started on a test stage and played by the automatic player.
class AutoPlayTest : public testing_support::PlayedBootTest {
protected:
    using Settings = testing_support::TestStage::Settings;

    // The first call makes the content folder with the settings; later starts reuse it.
    // The player reads the pages with `readPages` and may stay `idleUntil` (AutoPlayer).
    void BootStage(const Settings& settings = Settings{}, bool readPages = false,
                   std::optional<std::int64_t> idleUntil = std::nullopt) {
        if (!stage) stage.emplace(content.Path() / "content", settings);
        app::AppOptions options;
        options.headless = true;
        options.seed = 1;
        options.dataDir = data.Path().string();
        options.contentDir = stage->ContentDir().string();
        app::PrepareProcess(options);
        app::StartGame();
        player.reset();
        player = std::make_unique<AutoPlayer>([this](const std::string& line) { lines.push_back(line); }, readPages,
                                              idleUntil);
    }
    // Frames of 1/60 s until the player is done (or `until` holds), at most `seconds`.
    void Play(float seconds, const std::function<bool()>& until = {}) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f) && !player->Done(); ++i) {
            Frames(1);
            player->Step();
            if (until && until()) return;
        }
    }
    // A short world played to its end in a first start, and the game started again on
    // its folder: the second start's lobby is the one before the next world. The player
    // has levelled a unit once, so the level-up guide of the first lobby visit (with the
    // first game's card) is behind it.
    void PlayShortWorldAndRestart(const Settings& settings, std::optional<std::int64_t> idleUntil = std::nullopt) {
        BootStage(settings);
        Play(400.f);
        ASSERT_TRUE(player->WorldCompleted()) << testing::PrintToString(lines);
        KV::DataBase::SetInt(KV::GuideKey::FirstLevel, 1);
        player.reset();
        QuitAndRestart();
        if (idleUntil) {
            // The second start's calendar clock follows its frames from the real moment.
            clock = std::make_shared<engine::ManualWallClock>(engine::WallClock::Get().UtcMilliseconds(), 0);
            engine::WallClock::Set(clock);
        }
        BootStage(settings, false, idleUntil ? std::optional<std::int64_t>(clock->UtcMilliseconds() / 1000 + *idleUntil)
                                             : std::nullopt);
    }
    bool Tapped(const std::string& label) const {
        const auto& taps = player->Taps();
        return std::find(taps.begin(), taps.end(), label) != taps.end();
    }
    static bool Starts(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }
    // Every page was worked by a finger, except the start of the second stage: the
    // tutorial's summon step keeps it hidden until a troop is called through the call
    // popup, which this player does not use, and the game's call takes the start.
    void ExpectTapsOnly() const {
        EXPECT_LE(player->Fallbacks().size(), 1u) << testing::PrintToString(player->Fallbacks());
        for (const std::string& fallback : player->Fallbacks()) EXPECT_EQ(fallback, "UIBattleSetter/StartFight");
    }

    testing_support::TempDir content;
    std::optional<testing_support::TestStage> stage;
    std::vector<std::string> lines;
    // The calendar clock a test put in place of the system's, if any.
    std::shared_ptr<engine::ManualWallClock> clock;
};

TEST_F(AutoPlayTest, AShortWorldIsPlayedToItsEndThroughThePagesOfEachStage) {
    engine::log::Capture log;
    Settings settings;
    settings.worldStages = 2;
    BootStage(settings);
    const auto settlementShown = [] {
        const auto& pages = KV::WQUIPage::allPages();
        auto page = pages.find("UISettlement");
        return page != pages.end() && page->second && page->second->isActivated;
    };
    Play(400.f, settlementShown);
    ASSERT_TRUE(settlementShown());
    // Two stages of world 1 pay less silver than its stage chest costs; a player who saved
    // some is offered the chest.
    KV::RecordCentre::SetRecord(KV::RecordType::Silver, 100);
    Play(400.f);
    ASSERT_TRUE(player->Done()) << testing::PrintToString(lines) << testing::PrintToString(player->Taps());
    ASSERT_EQ(lines.size(), 3u) << testing::PrintToString(lines);
    EXPECT_TRUE(Starts(lines[0], "battle 1-1: won in ")) << lines[0];
    EXPECT_TRUE(Starts(lines[1], "battle 1-2: won in ")) << lines[1];
    EXPECT_TRUE(Starts(lines[2], "world 1: completed, 2 stages won; ")) << lines[2];
    EXPECT_TRUE(player->WorldCompleted());
    ExpectTapsOnly();
    for (const char* page : {"UIBattleSetter/StartFight", "UIBattle/Home_Win", "UIReward/MainOption"})
        EXPECT_TRUE(Tapped(page)) << page << " in " << testing::PrintToString(player->Taps());
    // The world's end: the settlement page's backdrop leaves the battle flow for the lobby.
    for (const char* page : {"UISettlement/bg_UISettlement_", "UITreasure/Back"})
        EXPECT_TRUE(Tapped(page)) << page << " in " << testing::PrintToString(player->Taps());
    // No unit of the battle outlives its scene: the lobby runs on without them.
    EXPECT_EQ(KV::Singleton<KV::Hub<KV::AUnit>>::Dock().GetAllHubCount(), 0);
    Frames(300);
    EXPECT_TRUE(KV::FlowProcess::IsIn(KV::GameState::LobbyFlow));
    const KV::WQUIPage* lobby = KV::WQUIPage::allPages().at("UILobby").get();
    EXPECT_TRUE(lobby && lobby->isActivated);
    const KV::WQUIPage* settlement = KV::WQUIPage::allPages().at("UISettlement").get();
    EXPECT_FALSE(settlement && settlement->isActivated);
    EXPECT_EQ(log.LinesAtOrAbove(spdlog::level::err), std::vector<std::string>{});
}

// The page walk opens the world's stage chest when the silver covers it, pops its
// cases and only then leaves it: the silver is paid once and the cases' cards show.
TEST_F(AutoPlayTest, ThePageWalkOpensTheStageChestItCanPayForAndLeavesItOpened) {
    Settings settings;
    settings.worldStages = 2;
    BootStage(settings, true);
    const auto settlementShown = [] {
        const auto& pages = KV::WQUIPage::allPages();
        auto page = pages.find("UISettlement");
        return page != pages.end() && page->second && page->second->isActivated;
    };
    Play(600.f, settlementShown);
    ASSERT_TRUE(settlementShown()) << testing::PrintToString(lines);
    KV::RecordCentre::SetRecord(KV::RecordType::Silver, 100);
    KV::UITreasure* chest = nullptr;
    std::int32_t price = 0;
    std::size_t cards = 0;
    Play(400.f, [&] {
        auto page = KV::WQUIPage::allPages().find("UITreasure");
        if (page == KV::WQUIPage::allPages().end() || !page->second || !page->second->isActivated) return false;
        chest = static_cast<KV::UITreasure*>(page->second.get());
        if (chest->recordCostType == KV::RecordType::Silver) price = chest->recordCostValue;
        if (chest->TreasureInCase && chest->TreasureInCase->empty() && chest->cardAnimComplete) cards = 1;
        return false;
    });
    ASSERT_TRUE(player->Done()) << testing::PrintToString(player->Taps());
    ASSERT_GT(price, 0);
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::Silver), 100 - price);
    EXPECT_EQ(cards, 1u) << "the chest's cases were not all opened";
    const auto& taps = player->Taps();
    const auto open = std::find(taps.begin(), taps.end(), "UITreasure/Open");
    const auto back = std::find(taps.begin(), taps.end(), "UITreasure/Back");
    ASSERT_NE(open, taps.end()) << testing::PrintToString(taps);
    EXPECT_EQ(std::count(taps.begin(), taps.end(), "UITreasure/Open"), 1);
    EXPECT_TRUE(open < back);
    EXPECT_TRUE(player->Fallbacks().empty()) << testing::PrintToString(player->Fallbacks());
}

TEST_F(AutoPlayTest, WithoutSilverForTheChestTheSettlementPageGoesStraightToTheLobby) {
    Settings settings;
    settings.worldStages = 2;
    BootStage(settings);
    const auto settlementShown = [] {
        const auto& pages = KV::WQUIPage::allPages();
        auto page = pages.find("UISettlement");
        return page != pages.end() && page->second && page->second->isActivated;
    };
    Play(400.f, settlementShown);
    ASSERT_TRUE(settlementShown());
    // The settlement's own payout leaves too little silver for the stage chest.
    KV::RecordCentre::SetRecord(KV::RecordType::Silver, 0);
    Play(60.f);
    ASSERT_TRUE(player->Done()) << testing::PrintToString(player->Taps());
    EXPECT_TRUE(Tapped("UISettlement/bg_UISettlement_"));
    EXPECT_FALSE(Tapped("UITreasure/Back"));
    EXPECT_EQ(KV::Singleton<KV::Hub<KV::AUnit>>::Dock().GetAllHubCount(), 0);
    Frames(300);
    EXPECT_TRUE(KV::FlowProcess::IsIn(KV::GameState::LobbyFlow));
}

TEST_F(AutoPlayTest, ALostBattleEndsTheRunWithItsLineAndTheWorldsLine) {
    Settings settings;
    settings.worldStages = 2;
    settings.gameTime = 8;
    settings.monsterHp = 100000;
    settings.monsterAttack = 1000;
    BootStage(settings);
    Play(200.f);
    ASSERT_TRUE(player->Done());
    ASSERT_EQ(lines.size(), 2u) << testing::PrintToString(lines);
    EXPECT_TRUE(Starts(lines[0], "battle 1-1: lost in ")) << lines[0];
    // The battle's line names the cause: the clock ran out with the troops still standing.
    EXPECT_NE(lines[0].find(" s (time; "), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("(time; the hero alone)"), std::string::npos) << lines[0];
    EXPECT_TRUE(Starts(lines[1], "world 1: stopped at battle 1-1 (lost), 0 stages won; ")) << lines[1];
    EXPECT_FALSE(player->Won());
    EXPECT_FALSE(player->WorldCompleted());
    ExpectTapsOnly();
}

TEST_F(AutoPlayTest, TheTroopsMarchOnTheStageMonsterAndBeatItBeforeTheTimeLimit) {
    // Creatures built from the game's own templates, on the battle scene's path graph:
    // the placed troops stand far from the monster's birth point and have to walk to it.
    BootStage();
    Play(60.f, [this] { return !lines.empty(); });
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_TRUE(Starts(lines[0], "battle 1-1: won in ")) << lines[0];
}

TEST_F(AutoPlayTest, TheMapsRocksAndTreesStandOnTheirCellsAsStonesAndGrassForTheFight) {
    // World 1's maps place rocks (tile 20) and trees (tile 21) among their preset units.
    BootStage();
    // The first deployment with its field built (the pooled controller may still tell
    // the mode of an earlier start).
    auto deploying = [] {
        KV::IBattleModel* battle = KV::Model::Battle();
        KV::IBattleController* controller = battle ? battle->Controller() : nullptr;
        return controller && controller->GetControllerMode() == KV::ControllerMode::Deploy && Manager() &&
               Manager()->EvaPlugUnits().Count() > 0;
    };
    Play(60.f, deploying);
    ASSERT_TRUE(deploying()) << testing::PrintToString(lines);
    Frames(2);
    ASSERT_NE(Manager(), nullptr);
    KV::UnitTileMapManager* cells = Manager()->UnitEffectMapManager();
    ASSERT_NE(cells, nullptr);

    std::ifstream in(stage->ContentDir() / "Config" / "MapPackage.json");
    const nlohmann::json packages = nlohmann::json::parse(in);
    const std::int32_t packageId = KV::Model::SaveObject().MapNodeID;
    std::int32_t pieces = 0;
    for (const nlohmann::json& package : packages["Data"]) {
        if (package["ID"] != packageId) continue;
        for (const nlohmann::json& unit : package["MapUnit"]) {
            const std::int32_t tile = unit["Tile"];
            if (tile != 20 && tile != 21) continue;
            const std::int32_t x = unit["X"], z = unit["Y"];
            const bool rock = tile == 20;
            const auto* piece = dynamic_cast<const KV::IEvaPlusUnit*>(Manager()->GetEvaPlusUnitByXY(x, z));
            ASSERT_NE(piece, nullptr) << "tile " << tile << " at " << x << "," << z;
            EXPECT_EQ(piece->EvaPlusType(), rock ? KV::EvaPlusType::Stone : KV::EvaPlusType::Grass) << x << "," << z;
            EXPECT_TRUE(cells->HasCellState(x, z, rock ? KV::MapCellEffectType::Obstacle : KV::MapCellEffectType::Grass))
                << x << "," << z;
            ++pieces;
        }
    }
    EXPECT_EQ(pieces, 3) << "map package " << packageId;
    // The battle goes on to its end with the pieces standing.
    Play(120.f, [this] { return !lines.empty(); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Starts(lines[0], "battle 1-1: won in ")) << lines[0];
}

TEST_F(AutoPlayTest, TheFirstBattleShowsItsStartOnceTheStarsPayForNoFurtherPlacement) {
    // More placements than the starting stars pay for: the first battle's tutorial holds
    // the start back only while something can still be placed.
    stage.emplace(content.Path() / "content", Settings{});
    const std::filesystem::path worlds = stage->ContentDir() / "Config" / "World.json";
    std::ifstream in(worlds);
    nlohmann::json table = nlohmann::json::parse(in);
    in.close();
    for (nlohmann::json& world : table["Data"]) world["MilitaryPermission"] = 9;
    std::ofstream(worlds, std::ios::trunc) << table.dump();
    BootStage();
    bool leftAtStart = false;
    Play(120.f, [&leftAtStart] {
        KV::IBattleManager* manager = Manager();
        if (!manager || !manager->IsStartFight()) return false;
        leftAtStart = manager->RequestUnitSetPermission(0);
        return true;
    });
    EXPECT_TRUE(leftAtStart) << "the start came only after every placement was used";
    EXPECT_TRUE(Tapped("UIBattleSetter/StartFight")) << testing::PrintToString(player->Taps());
    EXPECT_EQ(player->Fallbacks(), std::vector<std::string>{});
    Play(120.f, [this] { return !lines.empty(); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Starts(lines[0], "battle 1-1: won in ")) << lines[0];
}

TEST_F(AutoPlayTest, CreaturesWhoseTemplatesCarryANavigationMeshAgentWalkTheBattlesMeshToTheWin) {
    // The crowd's agents make way for each other: the walk up the field takes longer.
    Settings settings;
    settings.navMeshCreatures = true;
    settings.gameTime = 60;
    BootStage(settings);
    Play(100.f, [this] { return player->Fighting(); });
    ASSERT_TRUE(player->Fighting());
    // The battle built the mesh from the field's ground when it set the map.
    const engine::NavMeshService* service = engine::NavMeshService::Active();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->mesh().built());
    int navMovers = 0;
    const auto countMovers = [&] {
        for (const auto& [id, unit] : Manager()->ActiveUnits())
            if (const auto* creature = dynamic_cast<const KV::ACreature*>(unit))
                if (dynamic_cast<const KV::NavMover*>(creature->Mover())) ++navMovers;
        return navMovers > 0;
    };
    Play(30.f, countMovers);
    EXPECT_GT(navMovers, 0) << "no creature took the navigation-mesh mover";
    Play(90.f, [this] { return !lines.empty(); });
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_TRUE(Starts(lines[0], "battle 1-1: won in ")) << lines[0];
}

TEST_F(AutoPlayTest, ASecondStartInTheSameProcessShowsItsPagesAndFights) {
    // The benchmarks start the game several times in one process: each start's hub
    // needs the pages' links to the battle again.
    Settings settings;
    settings.worldStages = 2;
    BootStage(settings);
    Play(100.f, [this] { return player->Fighting(); });
    ASSERT_TRUE(player->Fighting()) << testing::PrintToString(player->Taps());
    player.reset();
    QuitAndRestart();
    BootStage(settings);
    Play(100.f, [this] { return player->Fighting(); });
    EXPECT_TRUE(player->Fighting()) << testing::PrintToString(player->Taps());
    EXPECT_TRUE(Tapped("UIBattle/GO_Assign_UIBattle")) << testing::PrintToString(player->Taps());
}

TEST_F(AutoPlayTest, BeforeANewWorldTheReachedRewardsAreClaimedAndTheirCardsSpentThroughTheLobby) {
    Settings settings;
    settings.worldStages = 2;
    settings.gameTime = 90;
    const auto lineUpLevels = [] {
        int levels = 0;
        for (std::int32_t unit : {1010, 1030, 1100, 3010, 3020})
            levels += KV::Singleton<KV::LevelSystem>::Dock().GetLevel(unit, KV::LevelStruct::UnitLevel);
        return levels;
    };
    PlayShortWorldAndRestart(settings);
    if (HasFatalFailure()) return;
    const int before = lineUpLevels();
    ASSERT_EQ(KV::Model::NormalSave().LastStageRewardID, 0);
    Play(100.f, [this] { return player->Fighting(); });
    ASSERT_TRUE(player->Fighting()) << testing::PrintToString(player->Taps());
    // The three rewards of world 1 were claimed on the reward page, which then closed by a
    // tap beside its panel; the cards went into the level-up through its buttons.
    EXPECT_EQ(KV::Model::NormalSave().LastStageRewardID, 3);
    for (const char* label : {"UILobby/Reward", "UIWorldReward/NormalBtn", "UIWorldReward/BG", "UILobby/LevelUp",
                              "UILobby/LevelUpCard", "UILobby/Upgrade_Container_UILobby", "UILobby/World"})
        EXPECT_TRUE(Tapped(label)) << label << " in " << testing::PrintToString(player->Taps());
    EXPECT_GT(lineUpLevels(), before);
    EXPECT_TRUE(player->Fallbacks().empty()) << testing::PrintToString(player->Fallbacks());
    // Nothing was begun in the lobby once the start was taken.
    const auto& taps = player->Taps();
    const auto start = std::find(taps.begin(), taps.end(), "UILobby/Start_Container_UILobby");
    ASSERT_NE(start, taps.end());
    EXPECT_TRUE(std::none_of(start + 1, taps.end(), [](const std::string& tap) {
        return tap.rfind("UILobby/", 0) == 0 || tap.rfind("UIWorldReward/", 0) == 0;
    })) << testing::PrintToString(taps);
}

// The farm's barn two hours on (past its first hour, the barn full of coins): before the
// next world's run the player opens the barn from the world tab and harvests it through
// its button; the barn's coins arrive, the farm starts again and the world line counts
// the harvest.
TEST_F(AutoPlayTest, BeforeANewWorldAFilledBarnIsHarvestedThroughItsPage) {
    Settings settings;
    settings.worldStages = 2;
    settings.gameTime = 90;
    PlayShortWorldAndRestart(settings);
    if (HasFatalFailure()) return;
    // The lobby shows; the farm's time point is moved two hours back, as if the player
    // came back after them.
    auto inLobby = [] {
        return KV::SingletonHub::Instance().Find<KV::Farming>() && KV::FlowProcess::IsIn(KV::GameState::LobbyFlow);
    };
    for (int i = 0; i < 60 * 30 && !inLobby(); ++i) Frames(1);
    KV::Farming* farm = KV::SingletonHub::Instance().Find<KV::Farming>();
    ASSERT_TRUE(farm);
    farm->FarmHarvestTimePoint -= 2 * 3600;
    farm->Refresh();
    std::int32_t barnCoins = 0;
    for (const KV::Farming::HarvestItem& item : farm->CheckHarvestBarn())
        if (item.Type == 1 && item.Id == static_cast<std::int32_t>(KV::RecordType::Coin)) barnCoins = item.Value;
    ASSERT_GT(barnCoins, 0);
    const std::int64_t before = farm->FarmHarvestTimePoint;
    auto barnShown = [] {
        const auto& pages = KV::WQUIPage::allPages();
        auto barn = pages.find("UIFarmingFragmentBarn");
        return barn != pages.end() && barn->second && barn->second->isActivated;
    };
    Play(100.f, barnShown);
    ASSERT_TRUE(barnShown()) << testing::PrintToString(player->Taps());
    const std::int32_t coins = KV::RecordCentre::CheckRecord(KV::RecordType::Coin);
    Play(30.f, [farm, before] { return farm->FarmHarvestTimePoint != before; });
    EXPECT_GT(farm->FarmHarvestTimePoint, before);
    EXPECT_TRUE(farm->isInFarmingFirstStep());
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::Coin), coins + barnCoins);
    Play(100.f, [this] { return player->Fighting(); });
    for (const char* label : {"UILobby/Farm", "UIFarmingFragmentBarn/Harvest"})
        EXPECT_TRUE(Tapped(label)) << label << " in " << testing::PrintToString(player->Taps());
    EXPECT_EQ(player->Spent().harvests, 1);
    EXPECT_TRUE(player->Fallbacks().empty()) << testing::PrintToString(player->Fallbacks());
}

// After its world the player stays in the lobby while the farm's first hour runs out
// before it means to leave, harvests the barn through its page and only then ends the
// start; with less time in hand it leaves at once. The calendar clock follows the frames.
class AutoPlayFarmStayTest : public AutoPlayTest {
protected:
    void TearDown() override {
        AutoPlayTest::TearDown();
        engine::WallClock::Set(nullptr);
    }
    // The second start's world played by a player that may stay `stay` seconds of the
    // clock, its farm started `farmAge` seconds before the start (as if the player had
    // been away); the seconds the clock moved from the world's end to the player's.
    double PlayWorldMayStay(std::int64_t stay, std::int64_t farmAge = 0) {
        Settings settings;
        settings.worldStages = 2;
        settings.gameTime = 90;
        PlayShortWorldAndRestart(settings, stay);
        if (HasFatalFailure()) return -1;
        const std::int64_t start = clock->UtcMilliseconds();
        lines.clear();
        double worldEnd = -1;
        for (int i = 0; i < 60 * 5400 && !player->Done(); ++i) {
            Frames(1);
            clock->SetUtcMilliseconds(start + std::llround((i + 1) * 1000.0 / 60.0));
            if (!farm && (farm = KV::SingletonHub::Instance().Find<KV::Farming>()))
                farm->FarmHarvestTimePoint = std::min(farm->FarmHarvestTimePoint, start / 1000) - farmAge;
            player->Step();
            if (worldEnd < 0 && player->WorldCompleted()) worldEnd = (i + 1) / 60.0;
        }
        EXPECT_TRUE(player->Done()) << testing::PrintToString(lines);
        end = clock->UtcMilliseconds() / 1000;
        return worldEnd < 0 ? -1 : (clock->UtcMilliseconds() - start) / 1000.0 - worldEnd;
    }
    std::int64_t StartsTapped() const {
        return std::count(player->Taps().begin(), player->Taps().end(), std::string("UILobby/Start_Container_UILobby"));
    }

    KV::Farming* farm = nullptr;
    std::int64_t end = 0;
};

TEST_F(AutoPlayFarmStayTest, WithTheFarmsFirstHourInHandThePlayerStaysAndHarvestsAfterItsWorld) {
    // The farm's first hour runs out ten minutes into the start.
    const double stayed = PlayWorldMayStay(3600, 3000);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(lines.empty());
    const std::string& world = lines.back();
    EXPECT_TRUE(Starts(world, "world 2: completed, 2 stages won; ")) << world;
    EXPECT_NE(world.find("; 1 harvest, "), std::string::npos) << world;
    EXPECT_EQ(player->Spent().harvests, 1);
    ASSERT_TRUE(farm);
    // The barn was paid out once its first hour was over, and the farm starts again then.
    EXPECT_GT(stayed, 300.0);
    EXPECT_TRUE(farm->isInFarmingFirstStep());
    EXPECT_GE(farm->FarmHarvestTimePoint, end - 60);
    for (const char* label : {"UILobby/Farm", "UIFarmingFragmentBarn/Harvest"})
        EXPECT_TRUE(Tapped(label)) << label << " in " << testing::PrintToString(player->Taps());
    // It stayed: no new run was started, and it left before the time it had in hand.
    EXPECT_EQ(StartsTapped(), 1);
    EXPECT_TRUE(player->Fallbacks().empty()) << testing::PrintToString(player->Fallbacks());
}

TEST_F(AutoPlayFarmStayTest, WithoutTheFarmsFirstHourInHandThePlayerLeavesWithItsWorld) {
    const double stayed = PlayWorldMayStay(600);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("; 0 harvests, "), std::string::npos) << lines.back();
    EXPECT_GE(stayed, 0.0);
    // At once: only the world end's own pages (its rewards, a package to choose, the
    // settlement and the treasure) pass before it leaves, seconds and not the minutes a stay takes.
    const auto& taps = player->Taps();
    EXPECT_LT(stayed, 15.0) << "last taps: "
                           << testing::PrintToString(std::vector<std::string>(
                                  taps.end() - std::min<std::ptrdiff_t>(12, std::ssize(taps)), taps.end()));
    EXPECT_EQ(StartsTapped(), 1);
}

// The troops waiting on the deploy bench: the short world's first battle deploys with
// a troop pushed onto the bench, which the player takes from there.
class AutoPlayBenchTest : public AutoPlayTest {
protected:
    static KV::IBattleController* Controller() {
        KV::IBattleModel* battle = KV::Model::Battle();
        return battle ? battle->Controller() : nullptr;
    }
    // Plays to the first deployment and puts a troop on the bench; its stage.
    engine::GameObject* DeployWithBenchTroop() {
        Settings settings;
        settings.worldStages = 2;
        BootStage(settings);
        Play(100.f, [] { return Controller() && Controller()->DeployCachedDataDic(); });
        KV::IBattleController* controller = Controller();
        if (!controller || !controller->DeployCachedDataDic()) return nullptr;
        controller->PushNewCacheUnit(BenchUnit, true);
        for (auto& [place, entry] : *controller->DeployCachedDataDic())
            if (entry && entry->Key == BenchUnit) return place;
        return nullptr;
    }
    // Lets the bench slide in where the camera shows it, between the field and the HUD.
    void LetBenchSlideIn() { Frames(90); }
    // Then takes it away behind the near edge of the screen, where no finger reaches it.
    void MoveBenchAway(engine::GameObject& stage) {
        engine::Transform* platform = stage.transform().parent();
        platform->SetPosition(platform->position() + glm::vec3(0.f, 0.f, -40.f));
    }
    // On the bench as the fight's start saved it.
    static bool OnBench(std::int32_t unitId) {
        return KV::Model::SaveObject().TroopDeployControllerCache.find("|" + std::to_string(unitId) + ":") !=
               std::string::npos;
    }
    // The unit's figures on the battlefield (the bench shows none once the fight runs).
    static int OnField(std::int32_t unitId) {
        int units = 0;
        KV::Singleton<KV::Hub<KV::AUnit>>::Dock().DoForeach(std::function<void(KV::AUnit&)>(
            [&units, unitId](KV::AUnit& unit) { units += unit.VO().ID == unitId ? 1 : 0; }));
        return units;
    }
    int Gestures(const std::string& label) const {
        return static_cast<int>(std::count(player->Taps().begin(), player->Taps().end(), label));
    }
    // The world's line of a run stopped now.
    std::string WorldLine() {
        player->ReportUnfinished();
        return lines.back();
    }

    void ExpectPlacedByTheGame(bool inView, bool pickable, int gestures);

    // Not in the first battle's default line-up, so its cells are the dragged troop's.
    static constexpr std::int32_t BenchUnit = 1030;
};

TEST_F(AutoPlayBenchTest, ABenchTroopIsDraggedOntoTheFieldThroughTheInput) {
    engine::GameObject* stage = DeployWithBenchTroop();
    ASSERT_TRUE(stage);
    LetBenchSlideIn();
    Play(60.f, [this] { return player->Fighting(); });
    ASSERT_TRUE(player->Fighting()) << testing::PrintToString(player->Taps());
    // The first deployment benches what the deploy resource does not cover, and a called
    // troop may wait there too: every one of them is dragged, none placed by the game.
    EXPECT_GE(Gestures("UIBattleSetter/BenchTroop"), 1) << testing::PrintToString(player->Taps());
    EXPECT_FALSE(OnBench(BenchUnit));
    EXPECT_GT(OnField(BenchUnit), 0);
    const std::string world = WorldLine();
    EXPECT_EQ(world.find(" 0 troops dragged from the bench, "), std::string::npos) << world;
    EXPECT_NE(world.find(" 0 direct calls, "), std::string::npos) << world;
    ExpectTapsOnly();
}

// A troop no finger can drag is placed by the game's placement after `gestures` tries.
void AutoPlayBenchTest::ExpectPlacedByTheGame(bool inView, bool pickable, int gestures) {
    engine::GameObject* stage = DeployWithBenchTroop();
    ASSERT_TRUE(stage);
    LetBenchSlideIn();
    if (!inView) MoveBenchAway(*stage);
    if (!pickable) stage->SetLayer(0);
    Play(60.f, [this] { return player->Fighting(); });
    ASSERT_TRUE(player->Fighting()) << testing::PrintToString(player->Taps());
    // The other bench troops are dragged as usual.
    EXPECT_GE(Gestures("UIBattleSetter/BenchTroop"), gestures) << testing::PrintToString(player->Taps());
    EXPECT_FALSE(OnBench(BenchUnit));
    EXPECT_GT(OnField(BenchUnit), 0);
    const std::string world = WorldLine();
    // The game's placement is a direct call of the player, counted on the world's line.
    EXPECT_EQ(world.find(" 0 direct calls, "), std::string::npos) << world;
    ExpectTapsOnly();
}

TEST_F(AutoPlayBenchTest, ABenchOffTheScreenIsPlacedByTheGameWithoutAGesture) {
    ExpectPlacedByTheGame(false, true, 0);
}

TEST_F(AutoPlayBenchTest, AStageNoPressPicksIsPlacedByTheGameAfterThreeGestures) {
    ExpectPlacedByTheGame(true, false, KV::BenchDrag::Tries);
}

// The tutorial lays its guidance mask over the screen around the control it points at
// (after a refused tower drop, the call button): the bench under it waits for the
// player to follow the guide, and its troop is dragged once the mask is gone, not
// placed by the game's own call.
TEST_F(AutoPlayBenchTest, ABenchTroopUnderTheTutorialsGuidanceWaitsAndIsDraggedOnceTheMaskIsGone) {
    engine::GameObject* stage = DeployWithBenchTroop();
    ASSERT_TRUE(stage);
    LetBenchSlideIn();
    // This test's own finger and bench drag, stepped as the player steps them.
    player.reset();
    KV::ScreenTapper tapper;
    KV::BenchDrag bench;
    KV::IBattleController* controller = Controller();
    KV::IBattleManager* manager = KV::Model::Battle() ? KV::Model::Battle()->Manager() : nullptr;
    ASSERT_TRUE(controller && manager);
    auto benched = [controller] {
        int troops = 0;
        for (auto& [place, entry] : *controller->DeployCachedDataDic()) troops += entry && entry->Key >= 1 ? 1 : 0;
        return troops;
    };
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (!tapper.Busy()) bench.Step(*controller, *manager, tapper);
        }
    };
    const int waiting = benched();
    ASSERT_GE(waiting, 1);
    engine::GameObject* mask = KV::WQUIRoot::Instance()->rectGuidance.get();
    ASSERT_TRUE(mask);
    mask->SetActive(true);
    Frames(2);
    engine::Vector2 at;
    ASSERT_TRUE(KV::ScreenTapper::WorldPoint(stage->transform().position(), at));
    ASSERT_TRUE(KV::ScreenTapper::UnderGuide(at));

    // Longer than the bench is given to come to rest: the troops wait all the while.
    step(static_cast<int>((KV::BenchDrag::SettleLimit + 2.f) * 60.f));
    EXPECT_EQ(bench.placed, 0);
    EXPECT_EQ(bench.dragged, 0);
    EXPECT_EQ(benched(), waiting);
    EXPECT_TRUE(tapper.Record().empty());

    mask->SetActive(false);
    step(600);
    EXPECT_EQ(bench.placed, 0);
    EXPECT_EQ(bench.dragged, waiting) << testing::PrintToString(tapper.Record());
    EXPECT_EQ(benched(), 0);
}

// The shipped world 1 played by the automatic player: placements fill up with troops
// in the first battles, and the buildings the rewards bring come later. No deployment
// takes a creature off the field to make room for them: every kind of creature that
// stood on the field during the deployment still stands there when the fight starts,
// and no troop waits on the bench then (like troops merge into one instead); and yet
// the buildings reach the field.
TEST_F(AutoPlayTest, MakingRoomForBuildingsNeverTakesACreatureOffTheField) {
    seed = 1;
    Boot();
    player = std::make_unique<AutoPlayer>([this](const std::string& line) { lines.push_back(line); });
    const auto kinds = [] {
        std::set<std::int32_t> standing;
        for (const auto& [id, unit] : Manager()->ActiveUnits())
            if (unit && unit->Side() == KV::Combater::Player && unit->UType() == KV::UnitType::Creature)
                standing.insert(unit->VO().ID);
        return standing;
    };
    const auto benched = [] {
        int troops = 0;
        KV::IBattleController* controller = KV::Model::Battle()->Controller();
        if (auto* bench = controller ? controller->DeployCachedDataDic() : nullptr)
            for (auto& [place, entry] : *bench) troops += entry && entry->Key >= 1 ? 1 : 0;
        return troops;
    };
    const auto buildings = [] {
        int standing = 0;
        for (const auto& [id, unit] : Manager()->ActiveUnits())
            if (unit && unit->Side() == KV::Combater::Player &&
                (unit->UType() == KV::UnitType::Tower || unit->UType() == KV::UnitType::Wall))
                ++standing;
        return standing;
    };
    int deployments = 0;
    int mostBuildings = 0;
    std::set<std::int32_t> seen;
    bool fighting = false;
    for (int i = 0; i < 60 * 600 && deployments < 6 && !player->Done(); ++i) {
        Frames(1);
        player->Step();
        KV::IBattleManager* manager = Manager();
        if (!manager || manager->State() == KV::BattleManagerMode::Default) continue;
        if (manager->IsStartFight()) {
            if (!fighting) {
                const std::set<std::int32_t> now = kinds();
                for (std::int32_t kind : seen)
                    EXPECT_TRUE(now.contains(kind)) << kind << " left the field in deployment " << deployments;
                EXPECT_EQ(benched(), 0) << "deployment " << deployments;
                mostBuildings = std::max(mostBuildings, buildings());
            }
            fighting = true;
            seen.clear();
            continue;
        }
        if (fighting) ++deployments;
        fighting = false;
        const std::set<std::int32_t> now = kinds();
        seen.insert(now.begin(), now.end());
    }
    EXPECT_GE(deployments, 5) << testing::PrintToString(lines);
    EXPECT_GT(mostBuildings, 0);
}

// The shipped first stage played twice from fresh data folders with the same seed, each
// time in a fresh process (a child of this one): the same lines and the same field at
// the end of the fight, so that a change meant only to make the game faster cannot
// change how it plays.
class AutoPlayReplayTest : public AutoPlayTest {
protected:
    // The field: every unit's record, hit points and position (rounded to 1/100).
    static std::string Digest() {
        KV::IBattleManager* manager = Manager();
        if (!manager) return {};
        std::string out;
        for (const auto& [id, unit] : manager->ActiveUnits()) {
            auto* u = dynamic_cast<KV::AUnit*>(unit);
            if (!u) continue;
            const glm::vec3 p = u->Position();
            auto r = [](float v) { return std::to_string(std::lround(v * 100.f)); };
            out += std::to_string(id) + ":" + std::to_string(u->VO().ID) + ":" + std::to_string(u->CurHP()) + "@" + r(p.x) +
                   "," + r(p.y) + "," + r(p.z) + ";";
        }
        return out;
    }

    // Plays to the first fight's result; its lines, the number of fight frames and the
    // last field seen with units on it, one per line of the text. The calendar clock
    // follows the frames from a fixed moment, as in a headless run of the game, so that
    // what the pages count down on it does not depend on the load.
    std::string PlayFirstFight(unsigned seed) {
        constexpr std::int64_t start = 1767268800000;  // 2026-01-01 12:00 UTC
        auto clock = std::make_shared<engine::ManualWallClock>(start, 0);
        engine::WallClock::Set(clock);
        testing_support::TempDir folder;
        app::AppOptions options;
        options.headless = true;
        options.seed = seed;
        options.dataDir = folder.Path().string();
        options.contentDir = (testing_support::SourceDir() / "content").string();
        app::PrepareProcess(options);
        app::StartGame();
        std::vector<std::string> played;
        player = std::make_unique<AutoPlayer>([&played](const std::string& line) { played.push_back(line); });
        std::string digest;
        int fightFrames = 0;
        for (int i = 0; i < 60 * 600 && !player->Done() && played.empty(); ++i) {
            Frames(1);
            clock->SetUtcMilliseconds(start + std::llround((i + 1) * 1000.0 / 60.0));
            player->Step();
            if (!player->Fighting()) continue;
            ++fightFrames;
            if (std::string now = Digest(); !now.empty()) digest = std::move(now);
        }
        std::string out;
        for (const std::string& line : played) out += line + "\n";
        return out + "fight frames: " + std::to_string(fightFrames) + "\nfield: " + digest + "\n";
    }

    // The play in a child process, which writes it to a file and ends.
    std::string PlayInChild(unsigned seed) {
        const std::filesystem::path file = content.Path() / ("play-" + std::to_string(++plays_) + ".txt");
        return testing_support::PlayInChild(file, [this, seed] { return PlayFirstFight(seed); });
    }

private:
    int plays_ = 0;
};

TEST_F(AutoPlayReplayTest, TheSameSeedPlaysTheFirstStageTheSameWayTwice) {
    const std::string first = PlayInChild(1);
    const std::string second = PlayInChild(1);
    EXPECT_TRUE(Starts(first, "battle 1-1: won in ")) << first;
    EXPECT_EQ(first.find("field: \n"), std::string::npos) << first;
    EXPECT_EQ(first, second);
}

} // namespace
