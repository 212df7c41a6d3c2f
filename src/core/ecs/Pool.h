/*
 * Keeps every object of one class in a single owning map and tracks the parked ones by id in a
 * stack. Create pops that stack or makes an object, and HandBack pushes the id again or disposes
 * of the object when the stack is full. Delayed hand-backs run through timers that carry the id
 * and end in the same HandBack. Disposal has two steps: the object leaves the map and gets
 * OnDispose at once, but its memory waits for FreeDisposed.
 */
#pragma once
#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/collections/OrderedMap.h"
#include "core/ecs/CEvent.h"
#include "core/ecs/EventSystem.h"
#include "core/ecs/IPool.h"
#include "core/ecs/IPoolObject.h"
#include "core/hub/qo_Timer.h"

namespace KV {

// The pool of one concrete class T: owns every T it made, hands them out (new or
// reused, last parked first) and takes them back, parking at most CacheCount.
// Handing out registers the object with the framework events and raises Create (new
// objects only) and Awake; handing back raises Dormancy and unregisters it.
template <PoolObject T>
class Pool final : public IPoolOf<T> {
public:
    using typename IPoolOf<T>::PreEnable;

    Pool() = default;
    // Pending timer callbacks capture this pool, so they must not outlive it.
    ~Pool() override { CancelPending(); }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    T& Create(const PreEnable& preEnableCallback = {}) override;
    bool RecycleObj(T& go) override;
    bool RecycleObj(std::uint64_t id) override;
    void RecycleObj(T& go, float time) override { RecycleObj(go.InstanceID(), time); }
    void RecycleObj(std::uint64_t id, float time);
    bool RecycleAll() override;
    void Release() override;
    void Release(T& go) override;
    void ReleaseCache() override;
    int Count() const override { return static_cast<int>(u_pool.size()); }
    void FreeDisposed() override { disposed_.clear(); }

    // Takes `num` objects out and hands them all back, the last taken first.
    void PreLoad(int num);

    int ParkedCount() const { return static_cast<int>(a_pool.size()); }
    bool Owns(std::uint64_t id) const override { return u_pool.contains(id); }
    bool IsPending(std::uint64_t id) const { return recycleMap.contains(id); }

    // Limits the parked objects, not the ones handed out; a change takes effect at the next
    // hand-back.
    int CacheCount = 20;

private:
    bool HandBack(T& obj, std::uint64_t id);
    void Dispose(std::uint64_t id);
    void CancelDelayed(std::uint64_t id);
    void CancelPending();
    void FireDelayed(std::uint64_t id);

    // Ids of parked objects; the back is the next one out.
    std::vector<std::uint64_t> a_pool;
    // The owner of the objects, keyed by instance id, which therefore must not change while an
    // object is here.
    OrderedMap<std::uint64_t, std::unique_ptr<T>> u_pool;
    // Spare timer handles, taken up again by the next delayed hand-back.
    std::vector<qo_Timer::Handle> handles;
    // Delayed hand-backs still to come, at most one per id.
    OrderedMap<std::uint64_t, qo_Timer::Handle> recycleMap;
    std::vector<std::unique_ptr<T>> disposed_;
    // Ids whose Dormancy is running now, so that HandBack can refuse a nested call.
    std::vector<std::uint64_t> handingBack_;
};

template <PoolObject T>
T& Pool<T>::Create(const PreEnable& preEnableCallback) {
    T* obj = nullptr;
    while (!obj && !a_pool.empty()) {
        const std::uint64_t id = a_pool.back();
        a_pool.pop_back();
        // An id without an owned object is skipped and the next one tried.
        if (auto* owned = u_pool.get(id)) obj = owned->get();
    }
    const bool isNew = obj == nullptr;
    if (obj) {
        obj->UpdateUniqueID();
    } else {
        auto made = std::make_unique<T>();
        obj = made.get();
        u_pool.try_emplace(obj->InstanceID(), std::move(made));
    }
    // The order matters: the object is registered and active before its events run, and the
    // callback comes before Create and Awake so that their systems see what it set up.
    EventSystem::Register<T>(*obj);
    obj->SetActive(true);
    if (preEnableCallback) preEnableCallback(*obj);
    if (isNew) EventSystem::Handle<T>(*obj, CEvent::Create);
    EventSystem::Handle<T>(*obj, CEvent::Awake);
    return *obj;
}

template <PoolObject T>
bool Pool<T>::RecycleObj(T& go) {
    // Only objects this pool made come back to it.
    if (u_pool.empty() || !go.Active()) return false;
    const std::uint64_t id = go.InstanceID();
    auto* owned = u_pool.get(id);
    // The address is compared too, so an object that merely carries the same id is refused.
    if (!owned || owned->get() != &go) return false;
    return HandBack(go, id);
}

template <PoolObject T>
bool Pool<T>::RecycleObj(std::uint64_t id) {
    if (u_pool.empty()) return false;
    auto* owned = u_pool.get(id);
    if (!owned || !(*owned)->Active()) return false;
    return HandBack(**owned, id);
}

template <PoolObject T>
bool Pool<T>::HandBack(T& obj, std::uint64_t id) {
    // A hand-back of the object from inside its own Dormancy is the same hand-back.
    if (std::find(handingBack_.begin(), handingBack_.end(), id) != handingBack_.end()) return false;
    handingBack_.push_back(id);
    // Cancelled first, or the timer could later hand back the object after it has been given out
    // again.
    CancelDelayed(id);
    // Dormancy systems still see the object active and registered; both end only afterwards.
    EventSystem::Handle<T>(obj, CEvent::Dormancy);
    EventSystem::Remove<T>(obj);
    obj.SetActive(false);
    std::erase(handingBack_, id);
    // A Dormancy system may have released the pool meanwhile.
    if (!u_pool.contains(id)) return true;
    // With CacheCount 20, the hand-back that finds 19 parked still parks its object, and the one
    // that finds 20 disposes of it.
    if (static_cast<int>(a_pool.size()) < CacheCount)
        a_pool.push_back(id);
    else
        Dispose(id);
    return true;
}

template <PoolObject T>
void Pool<T>::Dispose(std::uint64_t id) {
    auto* owned = u_pool.get(id);
    if (!owned) return;
    // Taken out of the map before OnDispose runs, so a call back into the pool from there no
    // longer finds the object.
    std::unique_ptr<T> obj = std::move(*owned);
    u_pool.erase(id);
    obj->OnDispose();
    disposed_.push_back(std::move(obj));
}

template <PoolObject T>
void Pool<T>::CancelDelayed(std::uint64_t id) {
    auto* pending = recycleMap.get(id);
    if (!pending) return;
    pending->Cancel();
    handles.push_back(*pending);
    recycleMap.erase(id);
}

template <PoolObject T>
void Pool<T>::CancelPending() {
    for (auto& [id, handle] : recycleMap) handle.Cancel();
}

template <PoolObject T>
void Pool<T>::RecycleObj(std::uint64_t id, float time) {
    if (time <= 0.f) {
        RecycleObj(id);
        return;
    }
    // A second delay replaces a pending one.
    CancelDelayed(id);
    qo_Timer::Handle handle;
    if (!handles.empty()) {
        handle = handles.back();
        handles.pop_back();
    }
    // The timer carries the id rather than a pointer: if the object has been released by then, the
    // lookup fails and nothing happens.
    qo_Timer::In(time, qo_Timer::ArgCallback([this](std::any& arg) { FireDelayed(std::any_cast<std::uint64_t>(arg)); }),
                 std::any(id), &handle);
    recycleMap.try_emplace(id, handle);
}

template <PoolObject T>
void Pool<T>::FireDelayed(std::uint64_t id) {
    // The entry goes before the hand-back, so CancelDelayed inside HandBack does not cancel the
    // timer that is firing.
    if (auto* pending = recycleMap.get(id)) {
        handles.push_back(*pending);
        recycleMap.erase(id);
    }
    RecycleObj(id);
}

template <PoolObject T>
bool Pool<T>::RecycleAll() {
    if (u_pool.empty()) return false;
    // Works on a copy of the ids, because handing back can dispose of objects and Dormancy systems
    // can change the map. Each id is looked up again for the same reason.
    std::vector<std::uint64_t> ids;
    ids.reserve(u_pool.size());
    for (auto& [id, obj] : u_pool) ids.push_back(id);
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        auto* owned = u_pool.get(*it);
        if (owned && (*owned)->Active()) HandBack(**owned, *it);
    }
    // Delays can also be pending for ids that were not handed out; they are dropped here.
    for (auto& [id, handle] : recycleMap) {
        handle.Cancel();
        handles.push_back(handle);
    }
    recycleMap.clear();
    return true;
}

template <PoolObject T>
void Pool<T>::Release() {
    CancelPending();
    handles.clear();
    recycleMap.clear();
    // The map is emptied before any Dormancy runs: a nested hand-back finds nothing, and objects
    // created meanwhile go into the fresh map and survive.
    OrderedMap<std::uint64_t, std::unique_ptr<T>> owned = std::move(u_pool);
    u_pool = {};
    a_pool.clear();
    for (auto& [id, obj] : owned) {
        if (obj->Active()) {
            EventSystem::Handle<T>(*obj, CEvent::Dormancy);
            EventSystem::Remove<T>(*obj);
            obj->SetActive(false);
        }
        obj->OnDispose();
        disposed_.push_back(std::move(obj));
    }
}

template <PoolObject T>
void Pool<T>::Release(T& go) {
    const std::uint64_t id = go.InstanceID();
    auto* owned = u_pool.get(id);
    if (!owned || owned->get() != &go) return;
    if (go.Active()) {
        CancelDelayed(id);
        EventSystem::Handle<T>(go, CEvent::Dormancy);
        EventSystem::Remove<T>(go);
        go.SetActive(false);
    } else {
        // A parked object has no Dormancy to raise, but its id must leave the stack before the
        // object goes.
        std::erase(a_pool, id);
    }
    Dispose(id);
}

template <PoolObject T>
void Pool<T>::ReleaseCache() {
    // Pending hand-backs are carried out now instead of later, so their objects are parked and
    // then disposed of with the rest. The ids are copied because CancelDelayed erases from
    // recycleMap.
    if (!recycleMap.empty()) {
        std::vector<std::uint64_t> pending;
        for (auto& [id, handle] : recycleMap) pending.push_back(id);
        for (std::uint64_t id : pending) {
            CancelDelayed(id);
            RecycleObj(id);
        }
        recycleMap.clear();
        handles.clear();
    }
    while (!a_pool.empty()) {
        const std::uint64_t id = a_pool.back();
        a_pool.pop_back();
        Dispose(id);
    }
}

template <PoolObject T>
void Pool<T>::PreLoad(int num) {
    // All are taken before one goes back, otherwise Create would return the same object again.
    // From an empty pool, PreLoad(3) makes A, B, C and parks C, B, A, so the next Create gives A.
    // Objects beyond CacheCount are disposed of.
    std::vector<T*> taken;
    for (int i = 0; i < num; ++i) taken.push_back(&Create());
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) RecycleObj(**it);
}

} // namespace KV
