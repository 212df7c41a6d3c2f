// Whole battles run headless without frame pacing, through the game's own start-up
// and the automatic player: game seconds simulated per wall second.
//  - BM_FirstStage/<seed>: the first stage of world 1 with the default line-up, from
//    the start of the fight to its end (boot and deployment are not timed), seeds 1-5.
//    The calendar clock follows the frames as in a headless run, so every repetition of
//    a seed plays the same fight: one that reports other lines stops with an error.
//  - BM_StressStage/<units>/<bullets>: the same battle with that many units placed on
//    the field (half troops, half monsters, made to outlast the run) and that many
//    bullets kept in flight between them; each iteration is one frame of 1/60 s. The
//    sizes show how the cost grows with the units.
// Every case counts game seconds per wall second and milliseconds per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "Boot.h"
#include "FrameWallClock.h"
#include "app/autoplay/AutoPlayer.h"
#include "battle/combat/bullets/ABullet.h"
#include "battle/combat/bullets/BulletFactory.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/creatures/ACreature.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "support/FrameworkTest.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/root/WQUIRoot.h"

namespace {

using namespace KV;

constexpr float kFrame = 1.f / 60.f;
// A start-up, the node start and the deployment take a few seconds of game time.
constexpr int kMaxSetUpFrames = 60 * 60;
constexpr int kMaxBattleFrames = 60 * 60 * 20;

// One start of the game on a fresh data folder, played by the automatic player, its
// calendar clock moved by the frames from the same start for every game of the process.
struct Game {
    testing_support::TempDir data;
    std::optional<app::FrameWallClock> clock;
    std::unique_ptr<AutoPlayer> player;
    std::vector<std::string> lines;

    explicit Game(unsigned seed = 1) {
        Reset();
        static const std::int64_t clockStart = app::FrameWallClock::StartBefore(kMaxSetUpFrames + kMaxBattleFrames, kFrame);
        clock.emplace(clockStart, kFrame);
        engine::log::SetLevel(spdlog::level::err);
        app::AppOptions options;
        options.headless = true;
        options.seed = seed;
        options.dataDir = data.Path().string();
        options.contentDir = BASTION_CONTENT_DIR;
        app::PrepareProcess(options);
        app::StartGame();
        player = std::make_unique<AutoPlayer>([this](const std::string& line) { lines.push_back(line); });
    }
    ~Game() {
        player.reset();
        engine::Application::Instance().Quit();
        Reset();
        clock.reset();
    }
    static void Reset() {
        testing_support::ResetProcessState();
        WQUIPage::ResetAll();
        WQUIRoot::ResetStatics();
    }
    void Frame() {
        engine::Application::Instance().Frame(kFrame);
        clock->Advance();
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
    // The units on the field: record, hit points and position (to 1/100), in field order.
    std::string Field() const {
        IBattleManager* manager = Manager();
        if (!manager) return {};
        std::string out;
        for (const auto& [id, unit] : manager->ActiveUnits()) {
            auto* u = dynamic_cast<AUnit*>(unit);
            if (!u) continue;
            const glm::vec3 p = u->Position();
            auto r = [](float v) { return std::to_string(std::lround(v * 100.f)); };
            out += std::to_string(u->VO().ID) + ":" + std::to_string(u->CurHP()) + "@" + r(p.x) + "," + r(p.y) + "," + r(p.z) + ";";
        }
        return out;
    }
};

// Game seconds per wall second and wall milliseconds per frame over the timed part.
void FrameCounters(benchmark::State& state, double frames) {
    state.counters["game_s_per_wall_s"] = benchmark::Counter(frames * static_cast<double>(kFrame), benchmark::Counter::kIsRate);
    state.counters["ms_per_frame"] =
        benchmark::Counter(frames / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The lines and the length of each seed's first fight in this process.
struct Fight {
    std::vector<std::string> lines;
    int frames = 0;
    std::string field;
    bool operator==(const Fight&) const = default;
};

void BM_FirstStage(benchmark::State& state) {
    static std::map<unsigned, Fight> played;
    const auto seed = static_cast<unsigned>(state.range(0));
    double gameSeconds = 0.0;
    int battles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>(seed);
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
        const std::string field = game->Field();
        gameSeconds += frames * static_cast<double>(kFrame);
        battles += game->player->Fighting() ? 0 : 1;
        // The fight's line comes with its result page.
        for (int i = 0; i < kMaxSetUpFrames && game->lines.empty() && !game->player->Done(); ++i) game->Frame();
        const Fight fight{game->lines, frames, field};
        game.reset();
        if (!(played.try_emplace(seed, fight).first->second == fight)) {
            state.SkipWithError("a repetition played another fight than the first one");
            break;
        }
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
            if (ABullet* b = BulletFactory::BuildBullet(s.Fight(), bullets[n % bullets.size()], s.MakeHitRecord(&t))) b->Shoot(0);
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
