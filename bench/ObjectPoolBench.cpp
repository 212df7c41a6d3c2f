// Taking, updating and handing back pooled framework objects through their pool and
// their class's dispatcher, one fixed-step frame per iteration.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/ecs/ASystem.h"
#include "core/ecs/EvenSystemAttribute.h"
#include "core/ecs/EventSystem.h"
#include "core/ecs/FrameworkType.h"
#include "core/ecs/IPoolObject.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/AObject.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace {
using namespace KV;

struct ABolt : AObject, IPoolObject {
    KV_FRAMEWORK_PARENT(ABolt, AObject)
    bool active = false;
    float x = 0.f, speed = 1.f;
    int awakes = 0;
    bool Active() const override { return active; }
    void SetActive(bool a) override { active = a; }
};
struct FireBolt : ABolt {
    KV_FRAMEWORK_PARENT(FireBolt, ABolt)
};

struct ABoltAwakeSystem : ASystem<ABolt> {
    ABoltAwakeSystem() : ASystem(CEvent::Awake) {}
    void Run(ABolt& b, const Action&) override { ++b.awakes; }
};
struct ABoltUpdateSystem : ASystem<ABolt> {
    ABoltUpdateSystem() : ASystem(CEvent::Update) {}
    void Run(ABolt& b, const Action&) override { b.x += b.speed * engine::Time::deltaTime(); }
};
struct FireBoltUpdateSystem : ASystem<FireBolt> {
    FireBoltUpdateSystem() : ASystem(CEvent::Update) {}
    void Run(FireBolt& b, const Action&) override { b.speed *= 1.0001f; }
};
struct ABoltDormancySystem : ASystem<ABolt> {
    ABoltDormancySystem() : ASystem(CEvent::Dormancy) {}
    void Run(ABolt& b, const Action&) override { b.x = 0.f; }
};

void Fresh() {
    SingletonHub::DestroyInstance();
    qo_Timer::Reset();
    engine::Application::Instance().Reset();
    engine::Time::Reset();
    EvenSystemAttribute::Mark<ABoltAwakeSystem>();
    EvenSystemAttribute::Mark<ABoltUpdateSystem>();
    EvenSystemAttribute::Mark<FireBoltUpdateSystem>();
    EvenSystemAttribute::Mark<ABoltDormancySystem>();
}

// Each frame: take n objects, one frame (the Update pass serves them), hand all back.
// Only 20 stay parked per class, so most of each frame's objects are made anew.
void BM_TakeUpdateHandBack(benchmark::State& state) {
    Fresh();
    const int n = static_cast<int>(state.range(0));
    ObjectPool& pools = Singleton<ObjectPool>::Dock();
    std::vector<FireBolt*> taken(static_cast<std::size_t>(n));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) taken[static_cast<std::size_t>(i)] = &pools.Create<FireBolt>();
        engine::Application::Instance().Frame(1.f / 60.f);
        for (FireBolt* b : taken) pools.RecycleObj(*b);
    }
    state.SetItemsProcessed(state.iterations() * n);
    Fresh();
}
BENCHMARK(BM_TakeUpdateHandBack)->Arg(10000)->Unit(benchmark::kMillisecond);

// As above with the parking cap raised to n: every object is reused, none made.
void BM_TakeUpdateHandBackReused(benchmark::State& state) {
    Fresh();
    const int n = static_cast<int>(state.range(0));
    ObjectPool& pools = Singleton<ObjectPool>::Dock();
    pools.GetPool<FireBolt>().CacheCount = n;
    std::vector<FireBolt*> taken(static_cast<std::size_t>(n));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) taken[static_cast<std::size_t>(i)] = &pools.Create<FireBolt>();
        engine::Application::Instance().Frame(1.f / 60.f);
        for (FireBolt* b : taken) pools.RecycleObj(*b);
    }
    state.SetItemsProcessed(state.iterations() * n);
    Fresh();
}
BENCHMARK(BM_TakeUpdateHandBackReused)->Arg(10000)->Unit(benchmark::kMillisecond);

// The Update pass alone over n live objects.
void BM_UpdatePass(benchmark::State& state) {
    Fresh();
    const int n = static_cast<int>(state.range(0));
    ObjectPool& pools = Singleton<ObjectPool>::Dock();
    for (int i = 0; i < n; ++i) pools.Create<FireBolt>();
    for (auto _ : state) engine::Application::Instance().Frame(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * n);
    Fresh();
}
BENCHMARK(BM_UpdatePass)->Arg(10000)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
