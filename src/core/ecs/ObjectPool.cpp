/*
 * Routes each request to the pool filed under a class, or tries the filed pools in turn when only
 * an id is known. A class without a pool gives false or does nothing; pools are made by GetPool in
 * the header, not here.
 */
#include "core/ecs/ObjectPool.h"

namespace KV {

ObjectPool::ObjectPool() {
    // Objects disposed during the last frame are freed before this one starts.
    OnBeforeUpdate = [this] {
        for (auto& [type, pool] : allPool) pool->FreeDisposed();
    };
}

void ObjectPool::RegisterPool(std::type_index type, std::unique_ptr<IPool> pool) {
    // The first pool filed for a class stays, so references handed out by GetPool keep pointing at
    // it.
    allPool.try_emplace(type, std::move(pool));
}

IPool* ObjectPool::FindPool(std::type_index type) const {
    const auto* pool = allPool.get(type);
    return pool ? pool->get() : nullptr;
}

bool ObjectPool::RecycleObj(std::uint64_t id) {
    for (auto& [type, pool] : allPool)
        if (pool->RecycleObj(id)) return true;
    return false;
}

bool ObjectPool::RecycleObj(std::uint64_t id, std::type_index type) {
    IPool* pool = FindPool(type);
    return pool && pool->RecycleObj(id);
}

bool ObjectPool::RecycleObject(std::uint64_t id, std::type_index type) {
    return Singleton<ObjectPool>::Dock().RecycleObj(id, type);
}

bool ObjectPool::RecycleAllOfType(std::type_index type) {
    IPool* pool = FindPool(type);
    return pool && pool->RecycleAll();
}

bool ObjectPool::RecycleAll() {
    for (auto& [type, pool] : allPool)
        if (!pool->RecycleAll()) return false;
    return true;
}

void ObjectPool::Release(std::type_index type) {
    if (IPool* pool = FindPool(type)) pool->Release();
}

void ObjectPool::Release() {
    for (auto& [type, pool] : allPool) pool->Release();
}

void ObjectPool::ReleaseCached(std::type_index type) {
    if (IPool* pool = FindPool(type)) pool->ReleaseCache();
}

void ObjectPool::OnDispose() {
    ASingleton::OnDispose();
    // Release empties the pools but leaves them filed; the objects' memory goes at the next
    // FreeDisposed or with the pools.
    Release();
}

} // namespace KV
