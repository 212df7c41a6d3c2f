// Whole battles run headless without frame pacing, through the game's own start-up
// and the automatic player: game seconds simulated per wall second.
//  - BM_FirstStage/<seed>: the first stage of world 1 with the default line-up, from
//    the start of the fight to its end (boot and deployment are not timed), seeds 1-5.
//  - BM_StressStage/<units>/<bullets>: the same battle with that many units placed on
//    the field (half troops, half monsters, made to outlast the run) and that many
//    bullets kept in flight between them; each iteration is one frame of 1/60 s. The
//    sizes show how the cost grows with the units.
// Every case counts game seconds per wall second and milliseconds per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "Boot.h"
#include "app/autoplay/AutoPlayer.h"
#include "battle/combat/ABullet.h"
#include "battle/combat/BulletFactory.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/creatures/ACreature.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Application.h"
#include "engine/core/WallClock.h"
#include "engine/core/Log.h"
#include "support/FrameworkTest.h"
#include "ui/framework/page/WQUIPage.h"
#include "ui/framework/root/WQUIRoot.h"

namespace {

using namespace KV;

constexpr float kFrame = 1.f / 60.f;
// A start-up, the node start and the deployment take a few seconds of game time.
constexpr int kMaxSetUpFrames = 60 * 60;
constexpr int kMaxBattleFrames = 60 * 60 * 20;

// One start of the game on a fresh data folder, played by the automatic player. As in
// a headless run of the game, the calendar clock follows the frames: the pages that
// time taps (a double click) see the game's time, not how fast the machine runs it.
struct Game {
    testing_support::TempDir data;
    std::unique_ptr<AutoPlayer> player;
    std::shared_ptr<engine::ManualWallClock> clock;
    std::int64_t clockStart = 0;
    std::int64_t frames = 0;

    explicit Game(unsigned seed = 1) {
        Reset();
        engine::log::SetLevel(spdlog::level::err);
        const engine::SystemWallClock system;
        clockStart = system.UtcMilliseconds();
        clock = std::make_shared<engine::ManualWallClock>(clockStart, system.LocalOffsetSeconds(clockStart));
        engine::WallClock::Set(clock);
        app::AppOptions options;
        options.headless = true;
        options.seed = seed;
        options.dataDir = data.Path().string();
        options.contentDir = BASTION_CONTENT_DIR;
        app::PrepareProcess(options);
        app::StartGame();
        player = std::make_unique<AutoPlayer>([](const std::string&) {});
    }
    ~Game() {
        player.reset();
        engine::Application::Instance().Quit();
        Reset();
    }
    static void Reset() {
        testing_support::ResetProcessState();
        WQUIPage::ResetAll();
        WQUIRoot::ResetStatics();
    }
    void Frame() {
        engine::Application::Instance().Frame(kFrame);
        ++frames;
        clock->SetUtcMilliseconds(clockStart + std::llround(static_cast<double>(frames) * kFrame * 1000.0));
        player->Step();
    }
    // Frames until the fight runs; false when it never started.
    bool ReachFight() {
        for (int i = 0; i < kMaxSetUpFrames && !player->Fighting(); ++i) {
            Frame();
            if (player->Done()) return false;
        }
        return player->Fighting();
    }
    IBattleManager* Manager() const { return Model::Battle() ? Model::Battle()->Manager() : nullptr; }
};

// Game seconds per wall second and wall milliseconds per frame over the timed part.
void FrameCounters(benchmark::State& state, double frames) {
    state.counters["game_s_per_wall_s"] = benchmark::Counter(frames * static_cast<double>(kFrame), benchmark::Counter::kIsRate);
    state.counters["ms_per_frame"] =
        benchmark::Counter(frames / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FirstStage(benchmark::State& state) {
    double gameSeconds = 0.0;
    int battles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>(static_cast<unsigned>(state.range(0)));
        if (!game->ReachFight()) {
            state.SkipWithError("the fight did not start");
            break;
        }
        state.ResumeTiming();
        int frames = 0;
        // The first battle's fight, to its end (the player then goes on to the next stage).
        while (game->player->Fighting() && frames < kMaxBattleFrames) {
            game->Frame();
            ++frames;
        }
        state.PauseTiming();
        gameSeconds += frames * static_cast<double>(kFrame);
        battles += game->player->Fighting() ? 0 : 1;
        game.reset();
        state.ResumeTiming();
    }
    FrameCounters(state, gameSeconds / static_cast<double>(kFrame));
    state.counters["battle_game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["battles_ended"] = battles;
}
BENCHMARK(BM_FirstStage)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The stress field: troops of the line-up in the lower rows, monsters in the upper
// rows, all of them too strong to fall while the benchmark runs.
struct StressField {
    std::vector<AUnit*> troops, monsters;
    std::vector<BulletVO> bullets;
    std::mt19937 rng{7};
    std::size_t liveBullets;

    StressField(IBattleManager& manager, int unitCount, int bulletsInFlight)
        : liveBullets(static_cast<std::size_t>(bulletsInFlight)) {
        const int perSide = unitCount / 2;
        auto& units = Singleton<UnitVODictionary>::Dock();
        const std::vector<std::int32_t> troopIds{1010, 1030, 1100}, monsterIds{5001, 5002};
        for (std::int32_t id : troopIds) units.m_MapUnitVO[id].HP = 1'000'000'000;
        for (std::int32_t id : monsterIds) units.m_MapUnitVO[id].HP = 1'000'000'000;
        auto place = [&](const std::vector<std::int32_t>& ids, Combater side, std::int32_t firstRow,
                         std::vector<AUnit*>& into) {
            for (int i = 0; i < perSide; ++i) {
                const std::int32_t column = i % 14, row = firstRow + (i / 14) % 8;
                const glm::vec3 at = manager.LocationPosition(column, row) + glm::vec3(0.5f, 0.f, 0.75f);
                auto* unit = dynamic_cast<AUnit*>(
                    manager.BuildWarrior(ids[static_cast<std::size_t>(i) % ids.size()], at, static_cast<std::int32_t>(side)));
                if (unit) into.push_back(unit);
            }
        };
        place(troopIds, Combater::Player, 2, troops);
        place(monsterIds, Combater::Enemy, 13, monsters);
        for (std::int32_t id : troopIds)
            if (auto vo = Singleton<BulletVODictionary>::Dock().GetBulletInfoByID(units.GetUnitVOByID(id).Bullet))
                bullets.push_back(*vo);
    }
    void TopUp() {
        if (troops.empty() || monsters.empty() || bullets.empty()) return;
        std::uniform_int_distribution<std::size_t> shooter(0, troops.size() - 1), target(0, monsters.size() - 1);
        for (std::size_t n = BulletFactory::ActiveCount(); n < liveBullets; ++n) {
            AUnit& s = *troops[shooter(rng)];
            AUnit& t = *monsters[target(rng)];
            if (ABullet* b = BulletFactory::BuildBullet(bullets[n % bullets.size()], s.MakeHitRecord(&t))) b->Shoot(0);
        }
    }
};

void BM_StressStage(benchmark::State& state) {
    Game game;
    IBattleManager* manager = game.ReachFight() ? game.Manager() : nullptr;
    if (!manager) {
        state.SkipWithError("the fight did not start");
        return;
    }
    StressField field(*manager, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int frames = 0;
    for (auto _ : state) {
        field.TopUp();
        game.Frame();
        ++frames;
    }
    FrameCounters(state, frames);
    state.counters["units"] = static_cast<double>(manager->ActiveUnits().size());
    state.counters["live_bullets"] = static_cast<double>(BulletFactory::ActiveCount());
    state.counters["battle_running"] = game.player->Fighting() ? 1 : 0;
}
BENCHMARK(BM_StressStage)
    ->Args({100, 2000})
    ->Args({200, 2000})
    ->Args({325, 2000})
    ->Args({625, 2000})
    ->Args({325, 0})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
