#pragma once
#include "core/ecs/ASystem.h"
#include "core/ecs/EvenSystemAttribute.h"

namespace KV {

// The framework systems of a battle manager: its set-up when the pool hands it out
// (OnAwake), its per-frame step (OnUpdate) and its save point when the application
// pauses (OnAppPause). Register marks them; run once at start-up.
template <typename Manager>
struct ManagerSystems {
    struct Awake : ASystem<Manager> {
        Awake() : ASystem<Manager>(CEvent::Awake) {}
        void Run(Manager& o, const typename ASystem<Manager>::Action&) override { o.OnAwake(); }
    };
    struct Update : ASystem<Manager> {
        Update() : ASystem<Manager>(CEvent::Update) {}
        void Run(Manager& o, const typename ASystem<Manager>::Action&) override { o.OnUpdate(); }
    };
    struct AppPause : ASystem<Manager> {
        AppPause() : ASystem<Manager>(CEvent::AppPause) {}
        void Run(Manager& o, const typename ASystem<Manager>::Action&) override { o.OnAppPause(); }
    };

    static void Register() {
        EvenSystemAttribute::Mark<Awake>();
        EvenSystemAttribute::Mark<Update>();
        EvenSystemAttribute::Mark<AppPause>();
    }
};

} // namespace KV
