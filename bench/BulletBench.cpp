// Bullets in flight against a field of units: 2,000 live bullets of four kinds (homing,
// arcing with an area strike, straight with a range, melee) against 300 units. Each
// iteration is one frame at 60 frames a second, after topping the bullets up again;
// 600 iterations make ten seconds of battle.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "battle/combat/BulletFactory.h"
#include "battle/combat/CombatSystems.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/tables/combat/SkillVODictionary.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "tests/battle/combat/CombatUnitFakes.h"

namespace {

using namespace KV;
using namespace KV::doubles;

constexpr int kBullets = 2000;
constexpr int kUnits = 300;
constexpr int kShooters = 20;
constexpr float kFrame = 1.f / 60.f;

struct Field {
    FakeCombatManager manager;
    FakeBattleModel battle{BattleType::NormalBattle};
    std::vector<std::unique_ptr<FakeCombatUnit>> units;
    std::mt19937 rng{7};
    std::vector<BulletVO> kinds;

    Field() {
        engine::log::SetLevel(spdlog::level::err);
        CombatSystems::Register();
        battle.manager = &manager;
        Model::Battle(&battle);
        SkillVODictionary& skills = Singleton<SkillVODictionary>::Dock();
        for (int i = 0; i < 2; ++i) engine::Application::Instance().Frame(kFrame);
        SkillVO hit;
        hit.ID = 1;
        hit.Type = 0;
        hit.Value = 10000;
        skills.m_MapSkillVO[1] = hit;

        std::uniform_real_distribution<float> x(-6.f, 6.f), z(0.f, 36.f);
        for (int i = 0; i < kUnits; ++i) {
            UnitVO vo;
            vo.ID = 7;
            vo.HP = 1000000000;
            vo.Type = 1;
            vo.HitRadius = 0.5f;
            vo.Terrestrial = 1;
            vo.RangeMax = 6.f;
            units.push_back(std::make_unique<FakeCombatUnit>(vo, i < kShooters ? Combater::Player : Combater::Enemy));
            units.back()->Place({x(rng), 0.f, i < kShooters ? z(rng) * 0.2f : z(rng)});
            manager.Add(*units.back());
        }
        auto record = [](std::int32_t type, std::int32_t shape, std::int32_t speed) {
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
        kinds.push_back(record(1, 3, 6));
        BulletVO arc = record(2, 3, 8);
        arc.RangeType = 1;
        arc.RangeValue = 1.f;
        kinds.push_back(arc);
        BulletVO line = record(3, 3, 8);
        line.SubType = 1;
        line.RangeMax = 8.f;
        kinds.push_back(line);
        BulletVO melee = record(0, 0, 0);
        melee.HitTime = 0.5f;
        kinds.push_back(melee);
    }
    ~Field() {
        BulletFactory::Release();
        units.clear();
        Model::Battle(nullptr);
        SingletonHub::DestroyInstance();
    }

    void TopUp() {
        std::uniform_int_distribution<int> shooter(0, kShooters - 1), target(kShooters, kUnits - 1);
        for (std::size_t n = BulletFactory::ActiveCount(); n < static_cast<std::size_t>(kBullets); ++n) {
            FakeCombatUnit& s = *units[static_cast<std::size_t>(shooter(rng))];
            FakeCombatUnit& t = *units[static_cast<std::size_t>(target(rng))];
            auto hit = UnitInterActiveObject::Get();
            hit->AttackerUniqueid = s.UniqueID();
            hit->TargetUniqueId = t.UniqueID();
            hit->Atk = 10;
            hit->ExecuteStartPos = ABullet::PivotPosition(&s);
            hit->ExecuteTargetPos = ABullet::PivotPosition(&t);
            glm::vec3 d = hit->ExecuteTargetPos - hit->ExecuteStartPos;
            d.y = 0.f;
            hit->ExecuteDir = glm::length(d) > 0.f ? glm::normalize(d) : glm::vec3(0.f, 0.f, 1.f);
            if (ABullet* b = BulletFactory::BuildBullet(kinds[n % kinds.size()], std::move(hit))) b->Shoot(0);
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
    for (const auto& u : field.units) hits += u->damages.size();
    state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.counters["live_bullets"] = static_cast<double>(BulletFactory::ActiveCount());
}
BENCHMARK(BM_BulletFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
