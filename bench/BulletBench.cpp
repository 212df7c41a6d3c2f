// Bullets in flight against a field of real units from the unit factory: 2,000 live
// bullets of four kinds (homing, arcing with an area strike, straight with a range,
// melee) against 300 units with box colliders in the battle flow, armed as at the
// fight's start. Each iteration is one frame at 60 frames a second, after topping the
// bullets up again; 600 iterations make ten seconds of battle.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "battle/combat/bullets/BulletFactory.h"
#include "battle/combat/CombatSystems.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/base/UnitSystems.h"
#include "contracts/IRunningCellEffectMap.h"
#include "contracts/Services.h"
#include "core/hub/AFlow.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/tables/combat/SkillVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "tests/data/model/ModelFakes.h"
#include "tests/support/battle/FieldBattleManager.h"
#include "tests/support/battle/FixtureTables.h"
#include "tests/support/battle/FixtureUnits.h"
#include "tests/support/NullServices.h"

namespace {

using namespace KV;
using namespace KV::doubles;

constexpr int kBullets = 2000;
constexpr int kUnits = 300;
constexpr int kShooters = 20;
constexpr float kFrame = 1.f / 60.f;

class BenchBattleFlow : public AFlow {
public:
    BenchBattleFlow() : AFlow(GameState::BattleFlow) {}
};

// The bench's fight has no cell-effect map, as a fight whose map is not started.
class NoCellEffectMap final : public IRunningCellEffectMap {
public:
    ICellEffectMap* Current() override { return nullptr; }
};

struct Field {
    FieldBattleManager manager;
    FakeBattleModel battle{BattleType::NormalBattle};
    std::vector<FixtureTower*> units;
    std::mt19937 rng{7};
    std::vector<BulletVO> kinds;

    Field() {
        engine::log::SetLevel(spdlog::level::err);
        CombatSystems::Register();
        UnitSystems::Register();
        RegisterFixtureKinds();
        Services::Install<IRunningCellEffectMap>(std::make_unique<NoCellEffectMap>());
        // The bench's units grow with no progression, as a line-up of no levels.
        Services::Install<IUnitProgression>(std::make_unique<testing_support::NullUnitProgression>());
        AddUnitTemplate("FixtureBody", glm::vec3(0.6f));
        battle.manager = &manager;
        manager.JoinRun(&battle);
        manager.fighting = true;
        Model::Battle(&battle);
        FlowProcess::Jump<BenchBattleFlow>();
        for (int i = 0; i < 2; ++i) engine::Application::Instance().Frame(kFrame);
        SkillVO hit;
        hit.ID = 1;
        hit.Type = 0;
        hit.Value = 10000;
        // The skill table loads the packaged skills some frames after it is first asked
        // for, and that load replaces its entries: the bench's skill goes in after it.
        SkillVODictionary& skills = Singleton<SkillVODictionary>::Dock();
        for (int i = 0; i < 600 && !skills.IsLoad(); ++i) engine::Application::Instance().Frame(kFrame);
        skills.m_MapSkillVO[1] = hit;

        UnitVO& record = FixtureTables::Unit(7, UnitVO::FunctionTower, 1000000000);
        record.Type = 1;
        record.Terrestrial = 1;
        record.RangeMax = 6.f;
        std::uniform_real_distribution<float> x(-6.f, 6.f), z(0.f, 36.f);
        for (int i = 0; i < kUnits; ++i) {
            UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(7);
            vo.CombaterIdentity = static_cast<std::int32_t>(i < kShooters ? Combater::Player : Combater::Enemy);
            auto* unit = static_cast<FixtureTower*>(UnitFactory::BuildUnit(manager.Body(), vo));
            unit->SetActorPosition({x(rng), 0.f, i < kShooters ? z(rng) * 0.2f : z(rng)});
            manager.Add(*unit);
            units.push_back(unit);
        }
        // Armed as the fight's start arms them: a unit that was never armed (state None)
        // is no target, and no bullet would hit.
        manager.arm = [](IUnit& u) {
            if (auto* unit = dynamic_cast<AUnit*>(&u)) {
                unit->ActiveBuffTriggers();
                unit->SetState(UnitState::Idle);
            }
        };
        manager.StartFight();
        engine::Application::Instance().Frame(kFrame);
        auto bullet = [](std::int32_t type, std::int32_t shape, std::int32_t speed) {
            BulletVO vo;
            vo.ID = 900 + type;
            vo.Type = type;
            vo.AppearanceType = shape;
            vo.Speed = speed;
            vo.Size = 1.f;
            vo.Camp = 1;
            vo.Object = 1;
            vo.Skill = {1};
            return vo;
        };
        kinds.push_back(bullet(1, 3, 6));
        BulletVO arc = bullet(2, 3, 8);
        arc.RangeType = 1;
        arc.RangeValue = 1.f;
        kinds.push_back(arc);
        BulletVO line = bullet(3, 3, 8);
        line.SubType = 1;
        line.RangeMax = 8.f;
        kinds.push_back(line);
        BulletVO melee = bullet(0, 0, 0);
        melee.HitTime = 0.5f;
        kinds.push_back(melee);
    }
    ~Field() {
        BulletFactory::Release();
        UnitFactory::Release();
        Model::Battle(nullptr);
        SingletonHub::DestroyInstance();
    }

    void TopUp() {
        std::uniform_int_distribution<int> shooter(0, kShooters - 1), target(kShooters, kUnits - 1);
        for (std::size_t n = BulletFactory::ActiveCount(); n < static_cast<std::size_t>(kBullets); ++n) {
            FixtureTower& s = *units[static_cast<std::size_t>(shooter(rng))];
            FixtureTower& t = *units[static_cast<std::size_t>(target(rng))];
            auto hit = s.MakeHitRecord(&t);
            hit->Atk = 10;
            if (ABullet* b = BulletFactory::BuildBullet(s.Fight(), kinds[n % kinds.size()], std::move(hit))) b->Shoot(0);
        }
    }
};

void BM_BulletFrame(benchmark::State& state) {
    Field field;
    for (auto _ : state) {
        field.TopUp();
        engine::Application::Instance().Frame(kFrame);
    }
    std::size_t hits = 0;
    for (const FixtureTower* u : field.units) hits += u->hits.size();
    // Without hits the damage path is not measured at all; with 2,000 bullets in flight
    // many land every frame, so fewer than one a frame means the bullets miss.
    if (hits < static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("fewer bullet hits than frames: the damage path is hardly measured");
    state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.counters["live_bullets"] = static_cast<double>(BulletFactory::ActiveCount());
    const double frames = static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = benchmark::Counter(frames * kFrame, benchmark::Counter::kIsRate);
    state.counters["ms_per_frame"] = benchmark::Counter(frames / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BulletFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
