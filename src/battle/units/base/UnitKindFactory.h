#pragma once
#include <functional>
#include <typeinfo>

#include "battle/units/base/AUnit.h"
#include "core/ecs/Hub.h"
#include "core/hub/SingletonHub.h"

namespace KV {

// The factory of one kind of unit (camps, towers, walls, monsters, environment pieces,
// warriors, deliver units): it picks the concrete class from the record and keeps the
// kind's pools. UnitFactory dispatches to the kinds filed with it.
class UnitKindFactory {
public:
    using BeforeInit = std::function<void(AUnit&)>;

    virtual ~UnitKindFactory() = default;
    // The unit of the record, or none for a record the kind does not know.
    virtual AUnit* Build(const UnitVO& vo, const BeforeInit& beforeInit) = 0;
    // Hands the unit back to its pool by instance id and concrete class.
    virtual void Recycle(AUnit& unit) { Singleton<Hub<AUnit>>::Dock().Recycle(unit.InstanceID(), typeid(unit)); }
    // Drops the parked units of the kind's classes.
    virtual void ReleaseCache() = 0;
    // Hands back every live unit of the kind and releases its pools.
    virtual void Release() = 0;

protected:
    // Takes a T from its pool; `beforeInit` runs before Init.
    template <typename T>
    static T* Make(const UnitVO& vo, const BeforeInit& beforeInit) {
        return &Singleton<Hub<AUnit>>::Dock().Create<T>([&](T& unit) {
            if (beforeInit) beforeInit(unit);
            unit.Init(vo);
        });
    }
    template <typename T>
    static void ReleaseCacheOf() {
        if (Pool<T>* pool = Singleton<ObjectPool>::Dock().FindPool<T>()) pool->ReleaseCache();
    }
    template <typename T>
    static void ReleaseOf() {
        Singleton<Hub<AUnit>>::Dock().Release<T>();
    }
};

} // namespace KV
