#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "core/collections/OrderedMap.h"
#include "core/ecs/IPool.h"
#include "core/ecs/Pool.h"
#include "core/hub/SingletonHub.h"

namespace KV {

// The pool service: one Pool<T> per concrete class, made on first use, kept in the
// order made. Handing back through the service always goes by instance id.
class ObjectPool : public TSingleton<ObjectPool> {
public:
    ObjectPool();

    // Files a pool under its class unless one is filed.
    void RegisterPool(std::type_index type, std::unique_ptr<IPool> pool);

    template <PoolObject T>
    T& Create(const std::function<void(T&)>& preEnableCallback = {}) {
        return GetPool<T>().Create(preEnableCallback);
    }

    // Every pool in filing order until one hands the id back.
    bool RecycleObj(std::uint64_t id);
    // The pool of that class hands the id back; false when the class has no pool.
    bool RecycleObj(std::uint64_t id, std::type_index type);
    static bool RecycleObject(std::uint64_t id, std::type_index type);
    template <PoolObject T>
    bool RecycleObj(std::uint64_t id) {
        return RecycleObj(id, typeid(T));
    }
    template <PoolObject T>
    bool RecycleObj(T& go) {
        return RecycleObj(go.InstanceID(), typeid(T));
    }
    // Hands back after `time` seconds of game time; nothing when T has no pool.
    template <PoolObject T>
    void RecycleObj(T& go, float time) {
        if (Pool<T>* pool = FindPool<T>()) pool->RecycleObj(go, time);
    }

    bool RecycleAllOfType(std::type_index type);
    template <PoolObject T>
    bool RecycleAllOfType() {
        return RecycleAllOfType(typeid(T));
    }
    // Every pool's RecycleAll in filing order, up to the first that owns nothing;
    // true when none owned nothing.
    bool RecycleAll();

    void Release(std::type_index type);
    template <PoolObject T>
    void Release() {
        Release(typeid(T));
    }
    void Release();
    template <PoolObject T>
    void Release(T& obj) {
        if (Pool<T>* pool = FindPool<T>()) pool->Release(obj);
    }
    void ReleaseCached(std::type_index type);

    void OnDispose() override;

    template <PoolObject T>
    Pool<T>* FindPool() {
        return static_cast<Pool<T>*>(FindPool(typeid(T)));
    }
    IPool* FindPool(std::type_index type) const;
    template <PoolObject T>
    Pool<T>& GetPool() {
        if (Pool<T>* pool = FindPool<T>()) return *pool;
        auto made = std::make_unique<Pool<T>>();
        Pool<T>& ref = *made;
        RegisterPool(typeid(T), std::move(made));
        return ref;
    }
    std::size_t PoolCount() const { return allPool.size(); }

private:
    OrderedMap<std::type_index, std::unique_ptr<IPool>> allPool;
};

// Shortcuts for one class T, each on the pool service.
template <PoolObject T>
struct ObjectPoolOf {
    static T& Create(const std::function<void(T&)>& preEnableCallback = {}) {
        return Singleton<ObjectPool>::Dock().Create<T>(preEnableCallback);
    }
    static bool Recycle(T& obj) { return Singleton<ObjectPool>::Dock().RecycleObj<T>(obj); }
    static bool Recycle(std::uint64_t id) { return Singleton<ObjectPool>::Dock().RecycleObj<T>(id); }
    static void ReleaseAll() { Singleton<ObjectPool>::Dock().Release<T>(); }
    static void Release(T& go) { Singleton<ObjectPool>::Dock().Release<T>(go); }
};

} // namespace KV
