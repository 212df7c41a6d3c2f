#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/collections/MapVisit.h"
#include "core/collections/OrderedMap.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/TypeName.h"
#include "engine/core/Log.h"

namespace KV {

// The live (handed-out) entities whose common base class is M, by concrete class and
// instance id. Creation and hand-back go through the pool service; the hub keeps the
// registry entries around those calls. The walks run over the live tables: an action
// that adds or removes entities of a table being walked stops the walk with
// CollectionModifiedError.
template <typename M>
class Hub : public TSingleton<Hub<M>> {
public:
    using Condition = std::function<bool(M&)>;

    // The first entity (any class, in table order) for which `condition` holds.
    bool Find(M*& outEntity, const Condition& condition) const {
        outEntity = nullptr;
        if (!condition) return false;
        for (const auto& [type, table] : m_EntityPool)
            for (const auto& [id, e] : table->entities)
                if (condition(*e)) {
                    outEntity = e;
                    return true;
                }
        return false;
    }
    // The first table that holds id i decides: true when `condition` is missing or holds.
    bool Find(std::uint64_t i, M*& outEntity, const Condition& condition = {}) const {
        outEntity = nullptr;
        for (const auto& [type, table] : m_EntityPool) {
            if (M* const* e = table->entities.get(i)) {
                if (condition && !condition(**e)) return false;
                outEntity = *e;
                return true;
            }
        }
        return false;
    }
    template <typename T>
    bool Find(std::uint64_t i, M*& outEntity, const Condition& condition = {}) const {
        outEntity = nullptr;
        const Table* table = TableOf(typeid(T));
        if (!table) return false;
        M* const* e = table->entities.get(i);
        if (!e || (condition && !condition(**e))) return false;
        outEntity = *e;
        return true;
    }

    template <typename T>
    int GetCount() const {
        const Table* table = TableOf(typeid(T));
        return table ? static_cast<int>(table->entities.size()) : 0;
    }
    template <typename T>
    int GetHubCount() const {
        return GetCount<T>();
    }
    int GetAllHubCount() const {
        int n = 0;
        for (const auto& [type, table] : m_EntityPool) n += static_cast<int>(table->entities.size());
        return n;
    }

    template <typename T>
    void DoForeach(const std::function<void(T&)>& action) {
        std::shared_ptr<Table> table = Held(typeid(T));
        if (!table) return;
        VisitMap(table->entities, [&](const std::uint64_t&, M* e) { action(static_cast<T&>(*e)); });
    }
    void DoForeach(const std::function<void(M&)>& action) {
        VisitMap(m_EntityPool, [&](const std::type_index&, const std::shared_ptr<Table>& slot) {
            std::shared_ptr<Table> table = slot;
            VisitMap(table->entities, [&](const std::uint64_t&, M* e) { action(*e); });
        });
    }
    bool DoForeachTrueBreak(const std::function<bool(M&)>& action) {
        return VisitMap(m_EntityPool, [&](const std::type_index&, const std::shared_ptr<Table>& slot) {
            std::shared_ptr<Table> table = slot;
            return VisitMap(table->entities, [&](const std::uint64_t&, M* e) { return action(*e); });
        });
    }
    template <typename T>
    bool DoForeachTrueBreak(const std::function<bool(T&)>& action) {
        std::shared_ptr<Table> table = Held(typeid(T));
        if (!table) return false;
        return VisitMap(table->entities, [&](const std::uint64_t&, M* e) { return action(static_cast<T&>(*e)); });
    }

    // Hands out a T; it is in the hub before its Create and Awake systems run, and
    // `PreAction` has set it up by then.
    template <typename T>
    T& Create(const std::function<void(T&)>& PreAction = {}) {
        static_assert(std::is_base_of_v<M, T>, "Hub<M> holds classes derived from M");
        return Singleton<ObjectPool>::Dock().Create<T>([this, &PreAction](T& e) {
            Register<T>(e);
            if (PreAction) PreAction(e);
        });
    }
    // An id already present keeps its entry.
    template <typename T>
    void Register(T& entity) {
        auto& slot = m_EntityPool[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<Table>(Table{{}, TypeNameOf<T>()});
        slot->entities.try_emplace(entity.InstanceID(), static_cast<M*>(&entity));
    }

    template <typename T>
    void Recycle(T& go) {
        Recycle(go.InstanceID(), typeid(T));
    }
    template <typename T>
    void Recycle(std::uint64_t id) {
        Recycle(id, typeid(T));
    }
    // Hands the entity back through the pool service, then forgets it; the entity is
    // still in the hub while its Dormancy systems run.
    void Recycle(std::uint64_t id, const std::type_info& type) {
        std::shared_ptr<Table> table = Held(type);
        if (!table || !table->entities.contains(id)) {
            engine::log::Info("Entity Actor not exist {} {}", id, SimpleTypeName(type));
            return;
        }
        Singleton<ObjectPool>::Dock().RecycleObj(id, type);
        table->entities.erase(id);
    }

    void RecycleAll() {
        ForEachTable([](ObjectPool&, const std::type_index&) {});
    }
    // Hands back every live entity and releases the pool of every class in the hub.
    void ReleaseAll() {
        ForEachTable([](ObjectPool& pools, const std::type_index& type) {
            if (IPool* pool = pools.FindPool(type)) pool->Release();
        });
    }
    // Disposes the parked objects of every class in the hub; live entities stay.
    void ReleaseCache() {
        std::vector<std::type_index> types;
        for (const auto& [type, table] : m_EntityPool) types.push_back(type);
        ObjectPool& pools = Singleton<ObjectPool>::Dock();
        for (const auto& type : types)
            if (IPool* pool = pools.FindPool(type)) pool->ReleaseCache();
    }
    template <typename T>
    void Release() {
        std::shared_ptr<Table> table = Held(typeid(T));
        ObjectPool& pools = Singleton<ObjectPool>::Dock();
        if (table) {
            for (std::uint64_t id : Ids(*table)) pools.RecycleObj(id, typeid(T));
            table->entities.clear();
        }
        pools.Release<T>();
        m_EntityPool.erase(typeid(T));
    }

    void OnDispose() override {
        RecycleAll();
        m_EntityPool.clear();
        ASingleton::OnDispose();
    }

private:
    struct Table {
        OrderedMap<std::uint64_t, M*> entities;
        std::string name;
    };

    const Table* TableOf(std::type_index type) const {
        const auto* slot = m_EntityPool.get(type);
        return slot ? slot->get() : nullptr;
    }
    std::shared_ptr<Table> Held(std::type_index type) const {
        const auto* slot = m_EntityPool.get(type);
        return slot ? *slot : nullptr;
    }
    static std::vector<std::uint64_t> Ids(const Table& table) {
        std::vector<std::uint64_t> ids;
        ids.reserve(table.entities.size());
        for (const auto& [id, e] : table.entities) ids.push_back(id);
        return ids;
    }
    // Hands back every entity of every table by id, runs `after` for the class, empties
    // the table; then forgets all tables. Works on copies, so Dormancy systems may use the hub.
    template <typename After>
    void ForEachTable(After after) {
        std::vector<std::pair<std::type_index, std::shared_ptr<Table>>> tables;
        for (const auto& [type, table] : m_EntityPool) tables.emplace_back(type, table);
        ObjectPool& pools = Singleton<ObjectPool>::Dock();
        for (auto& [type, table] : tables) {
            for (std::uint64_t id : Ids(*table)) pools.RecycleObj(id, type);
            after(pools, type);
            table->entities.clear();
        }
        m_EntityPool.clear();
    }

    OrderedMap<std::type_index, std::shared_ptr<Table>> m_EntityPool;
};

} // namespace KV
