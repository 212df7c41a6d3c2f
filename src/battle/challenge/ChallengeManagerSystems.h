#pragma once
#include "battle/challenge/BattleManager.h"
#include "core/ecs/ASystem.h"

namespace KV {

// The framework systems of the challenge battle manager: its set-up when the pool
// hands it out, its per-frame step and its save point when the application pauses.
struct ChallengeManagerAwakeSystem : ASystem<BattleManager> {
    ChallengeManagerAwakeSystem() : ASystem(CEvent::Awake) {}
    void Run(BattleManager& o, const Action&) override { o.OnAwake(); }
};
struct ChallengeManagerUpdateSystem : ASystem<BattleManager> {
    ChallengeManagerUpdateSystem() : ASystem(CEvent::Update) {}
    void Run(BattleManager& o, const Action&) override { o.OnUpdate(); }
};
struct ChallengeManagerAppPauseSystem : ASystem<BattleManager> {
    ChallengeManagerAppPauseSystem() : ASystem(CEvent::AppPause) {}
    void Run(BattleManager& o, const Action&) override { o.OnAppPause(); }
};

struct ChallengeManagerSystems {
    // Marks the systems; run once at start-up.
    static void Register();
};

} // namespace KV
