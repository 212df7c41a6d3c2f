/*
 * Runs routines for the hub, either directly through Start or in turn through a queue.
 * EnqueueCoroutine fills the queue and Update, bound to OnUpdate, starts the next entry once the
 * current one has ended. OnInit fills the cache of wait objects and starts the loop that raises
 * the end-of-frame event; OnDispose stops the routines before it drops what they use. The
 * subscriber list is global to the process and outlives the instance, while queue and cache belong
 * to the instance.
 */
#include "core/hub/YielderSystem.h"

#include <atomic>
#include <exception>
#include <vector>

#include "core/hub/HubSceneObject.h"
#include "core/hub/SingletonHub.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace KV {
namespace {
struct Subscriber {
    int id;
    YielderSystem::EndOfFrameCallback callback;
};
using SubscriberList = std::vector<Subscriber>;

// A published list is never changed: writers swap in a new copy, so a reader can walk its own
// snapshot without a lock.
std::atomic<std::shared_ptr<const SubscriberList>>& EndOfFrameEvent() {
    static std::atomic<std::shared_ptr<const SubscriberList>> list{std::make_shared<const SubscriberList>()};
    return list;
}
std::atomic<int> g_nextSubscriber{1};
} // namespace

YielderSystem::YielderSystem() {
    OnUpdate = [this] { Update(); };
}

YielderSystem::~YielderSystem() {
    // Routines running member code must not outlive the service.
    if (!engine::RoutineScheduler::HasInstance()) return;
    auto& scheduler = engine::RoutineScheduler::Instance();
    scheduler.Stop(updateCoroutine);
    scheduler.Stop(curExecuteIEnumerator);
}

void YielderSystem::OnInit() {
    ASingleton::OnInit();
    Enabled = true;
    endOfFrame = std::make_shared<engine::WaitForEndOfFrame>();
    fixedUpdate = std::make_shared<engine::WaitForFixedUpdate>();
    waitForSecondsYielders.clear();
    waitForSecondsYielders.reserve(100);
    // Keys match by exact float value: a request for 0.1f finds its entry, while a computed value
    // that differs in the last bit adds another.
    for (float s : {0.1f, 0.2f, 0.3f, 0.4f, 1.f, 2.f, 3.f, 4.f, 0.02f, 0.03f})
        waitForSecondsYielders.emplace(s, std::make_shared<engine::WaitForSeconds>(s));
    // updateCoroutine holds the StartCoroutine wrapper, not the loop; stopping it reaches the loop
    // through the wrapper's guard.
    updateCoroutine = Start(StartCoroutine(EndOfFrameLoop()));
}

void YielderSystem::OnDispose() {
    Stop(updateCoroutine);
    updateCoroutine = {};
    if (curExecuteIEnumerator.IsRunning()) Stop(curExecuteIEnumerator);
    curExecuteIEnumerator = {};
    // Routines still waiting are destroyed here without having run.
    CoroutineQueue.clear();
    endOfFrame.reset();
    fixedUpdate.reset();
    waitForSecondsYielders.clear();
    ASingleton::OnDispose();
}

engine::Coroutine YielderSystem::Start(engine::Routine routine) {
    return HubSceneObject::Routines().StartCoroutine(std::move(routine));
}

void YielderSystem::Stop(const engine::Coroutine& routine) {
    if (routine.IsEmpty()) return;
    engine::RoutineScheduler::Instance().Stop(routine);
}

engine::Routine YielderSystem::StartCoroutine(engine::Routine routine) {
    // Stopping this routine stops the one it started too.
    struct StopWithMe {
        engine::Coroutine started;
        ~StopWithMe() {
            if (engine::RoutineScheduler::HasInstance()) engine::RoutineScheduler::Instance().Stop(started);
        }
    } guard{Start(std::move(routine))};
    co_await guard.started;
}

void YielderSystem::EnqueueCoroutine(engine::Routine enumerator) {
    Singleton<YielderSystem>::Dock().CoroutineQueue.push_back(std::move(enumerator));
}

engine::Routine YielderSystem::Wait(float time) {
    if (time <= 0.f) co_return;
    co_await Singleton<YielderSystem>::Dock().WaitObject(time);
}

std::shared_ptr<engine::WaitForSeconds> YielderSystem::WaitObject(float seconds) {
    if (!Enabled) return std::make_shared<engine::WaitForSeconds>(seconds);
    auto it = waitForSecondsYielders.find(seconds);
    if (it == waitForSecondsYielders.end())
        it = waitForSecondsYielders.emplace(seconds, std::make_shared<engine::WaitForSeconds>(seconds)).first;
    return it->second;
}

std::shared_ptr<engine::WaitForEndOfFrame> YielderSystem::EndOfFrame() {
    // The shared object is null before OnInit and after OnDispose, hence the second test.
    if (Enabled && endOfFrame) return endOfFrame;
    return std::make_shared<engine::WaitForEndOfFrame>();
}

std::shared_ptr<engine::WaitForFixedUpdate> YielderSystem::FixedUpdate() {
    if (Enabled && fixedUpdate) return fixedUpdate;
    return std::make_shared<engine::WaitForFixedUpdate>();
}

void YielderSystem::ClearWaitForSeconds() { waitForSecondsYielders.clear(); }

int YielderSystem::AddOnEndOfFrame(EndOfFrameCallback callback) {
    int id = g_nextSubscriber.fetch_add(1);
    auto& event = EndOfFrameEvent();
    std::shared_ptr<const SubscriberList> seen = event.load();
    for (;;) {
        auto next = std::make_shared<SubscriberList>(*seen);
        // The callback is copied, not moved, because a failed swap builds the list again from the
        // newer one that the exchange loaded into seen.
        next->push_back(Subscriber{id, callback});
        if (event.compare_exchange_weak(seen, std::shared_ptr<const SubscriberList>(std::move(next)))) return id;
    }
}

void YielderSystem::RemoveOnEndOfFrame(int id) {
    auto& event = EndOfFrameEvent();
    std::shared_ptr<const SubscriberList> seen = event.load();
    for (;;) {
        auto next = std::make_shared<SubscriberList>();
        for (const Subscriber& s : *seen) {
            if (s.id != id) next->push_back(s);
        }
        // Equal sizes mean that no entry had this id, so there is nothing to publish.
        if (next->size() == seen->size()) return;
        if (event.compare_exchange_weak(seen, std::shared_ptr<const SubscriberList>(std::move(next)))) return;
    }
}

void YielderSystem::RaiseEndOfFrame() {
    // Callbacks may subscribe or unsubscribe meanwhile; the snapshot stays as it is, so a change
    // takes effect at the next raise.
    std::shared_ptr<const SubscriberList> list = EndOfFrameEvent().load();
    for (const Subscriber& s : *list) {
        if (s.callback) s.callback();
    }
}

engine::Routine YielderSystem::EndOfFrameLoop() {
    for (;;) {
        co_await EndOfFrame();
        RaiseEndOfFrame();
        co_await engine::NextFrame{};
    }
}

engine::Routine YielderSystem::RunQueued(engine::Routine routine) {
    // A failing routine ends here, so that the queue behind it goes on.
    try {
        co_await std::move(routine);
    } catch (const std::exception& e) {
        engine::log::Error("YielderSystem: a queued routine failed: {}; the queue goes on", e.what());
    } catch (...) {
        engine::log::Error("YielderSystem: a queued routine failed; the queue goes on");
    }
    // Reached after success and after a caught failure alike; leaves the handle empty for the next
    // Update.
    curExecuteIEnumerator = {};
}

// Starts at most one routine per call. With A and B queued, A starts at the first call, and B at
// the first call that finds A ended.
void YielderSystem::Update() {
    if (curExecuteIEnumerator.IsRunning() || CoroutineQueue.empty()) return;
    engine::Routine next = std::move(CoroutineQueue.front());
    CoroutineQueue.pop_front();
    curExecuteIEnumerator = Start(RunQueued(std::move(next)));
}

} // namespace KV
