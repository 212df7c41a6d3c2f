#pragma once
#include "battle/manager/BattleManagerNew.h"
#include "core/ecs/ASystem.h"

namespace KV {

// The framework systems of the normal battle manager: its set-up when the pool hands
// it out, its per-frame step and its save point when the application pauses.
struct BattleManagerNewAwakeSystem : ASystem<BattleManagerNew> {
    BattleManagerNewAwakeSystem() : ASystem(CEvent::Awake) {}
    void Run(BattleManagerNew& o, const Action&) override { o.OnAwake(); }
};
struct BattleManagerNewUpdateSystem : ASystem<BattleManagerNew> {
    BattleManagerNewUpdateSystem() : ASystem(CEvent::Update) {}
    void Run(BattleManagerNew& o, const Action&) override { o.OnUpdate(); }
};
struct BattleManagerNewAppPauseSystem : ASystem<BattleManagerNew> {
    BattleManagerNewAppPauseSystem() : ASystem(CEvent::AppPause) {}
    void Run(BattleManagerNew& o, const Action&) override { o.OnAppPause(); }
};

struct BattleManagerSystems {
    // Marks the systems; run once at start-up.
    static void Register();
};

} // namespace KV
