#pragma once
#include "battle/map/MonsterFindEnemyTaskQueue.h"
#include "core/ecs/ASystem.h"

namespace KV {

// The framework systems of the target search queue: taken from its pool, each frame,
// application pause and continue, parked or released by its pool.
struct MonsterFindEnemyTaskQueueAwakeSystem : ASystem<MonsterFindEnemyTaskQueue> {
    MonsterFindEnemyTaskQueueAwakeSystem() : ASystem(CEvent::Awake) {}
    void Run(MonsterFindEnemyTaskQueue& o, const Action&) override { o.Init(); }
};
struct MonsterFindEnemyTaskQueueUpdateSystem : ASystem<MonsterFindEnemyTaskQueue> {
    MonsterFindEnemyTaskQueueUpdateSystem() : ASystem(CEvent::Update) {}
    void Run(MonsterFindEnemyTaskQueue& o, const Action&) override { o.OnUpdate(); }
};
struct MonsterFindEnemyTaskQueueDormancySystem : ASystem<MonsterFindEnemyTaskQueue> {
    MonsterFindEnemyTaskQueueDormancySystem() : ASystem(CEvent::Dormancy) {}
    void Run(MonsterFindEnemyTaskQueue& o, const Action&) override { o.OnDormancy(); }
};
struct MonsterFindEnemyTaskQueueAppPauseSystem : ASystem<MonsterFindEnemyTaskQueue> {
    MonsterFindEnemyTaskQueueAppPauseSystem() : ASystem(CEvent::AppPause) {}
    void Run(MonsterFindEnemyTaskQueue& o, const Action&) override { o.OnAppPause(); }
};
struct MonsterFindEnemyTaskQueueAppContinueSystem : ASystem<MonsterFindEnemyTaskQueue> {
    MonsterFindEnemyTaskQueueAppContinueSystem() : ASystem(CEvent::AppContinue) {}
    void Run(MonsterFindEnemyTaskQueue& o, const Action&) override { o.OnAppContinue(); }
};

// Marks the five systems; the start-up calls it with the other libraries' registrations.
struct TargetSearchSystems {
    static void Register();
};

} // namespace KV
