#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "core/collections/OrderedMap.h"
#include "core/ecs/IPool.h"
#include "core/ecs/Pool.h"
#include "core/hub/SingetonHub.h"

namespace KV {

// The pool service: one Pool<T> per concrete class, made on first use, kept in the
// order made. Handing back through the service always goes by instance id.
class ObjectPool : public TSingeton<ObjectPool> {
public:
    ObjectPool();

    // Files a pool under its class unless one is filed.
    void RegisterPool(std::type_index type, std::unique_ptr<IPool> pool);

    template <PoolObject T>
    T& Create(const std::function<void(T&)>& preEnbleCallback = {}) {
        return GetPool<T>().Create(preEnbleCallback);
    }

    // Every pool in filing order until one hands the id back.
    bool RecicleObj(std::uint64_t id);
    // The pool of that class hands the id back; false when the class has no pool.
    bool RecicleObj(std::uint64_t id, std::type_index type);
    static bool RecicleObject(std::uint64_t id, std::type_index type);
    template <PoolObject T>
    bool RecicleObj(std::uint64_t id) {
        return RecicleObj(id, typeid(T));
    }
    template <PoolObject T>
    bool RecicleObj(T& go) {
        return RecicleObj(go.InstanceID(), typeid(T));
    }
    // Hands back after `time` seconds of game time; nothing when T has no pool.
    template <PoolObject T>
    void RecicleObj(T& go, float time) {
        if (Pool<T>* pool = FindPool<T>()) pool->RecicleObj(go, time);
    }

    bool RecicleAllOfType(std::type_index type);
    template <PoolObject T>
    bool RecicleAllOfType() {
        return RecicleAllOfType(typeid(T));
    }
    // Every pool's RecicleAll in filing order, up to the first that owns nothing;
    // true when none owned nothing.
    bool RecicleAll();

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

    void OnDisppose() override;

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
    static T& Create(const std::function<void(T&)>& preEnbleCallback = {}) {
        return Singeton<ObjectPool>::Dock().Create<T>(preEnbleCallback);
    }
    static bool Recicle(T& obj) { return Singeton<ObjectPool>::Dock().RecicleObj<T>(obj); }
    static bool Recicle(std::uint64_t id) { return Singeton<ObjectPool>::Dock().RecicleObj<T>(id); }
    static void ReleaseAll() { Singeton<ObjectPool>::Dock().Release<T>(); }
    static void Release(T& go) { Singeton<ObjectPool>::Dock().Release<T>(go); }
};

} // namespace KV
