#pragma once
#include <memory>
#include <typeindex>
#include <vector>

#include "core/collections/OrderedMap.h"
#include "core/hub/AObject.h"
#include "core/hub/SingletonHub.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KV {

// A link table of one engine component class.
class IMonoMap {
public:
    virtual ~IMonoMap() = default;
    virtual bool IsRegister(const AObject& id) const = 0;
    virtual void Release() = 0;
};

// Links engine components found on scene objects (the game links box colliders) to the
// framework object that owns them, so that a hit component leads back to its owner.
// Owners unlink their scene objects before they go.
class MonoMap : public TSingleton<MonoMap> {
public:
    template <typename Tmono>
    class MonoObjMap : public IMonoMap {
    public:
        MonoObjMap() : Mono_ID_Map(20), ID_Mono_Map(20) {}

        // A component keeps its first owner; the owner's list takes it in any case.
        void Register(AObject& id, engine::GameObject& object, bool isContainChild) {
            std::vector<Tmono*> found = Collect(object, isContainChild);
            for (auto it = found.rbegin(); it != found.rend(); ++it) {
                Tmono* mono = *it;
                Link* link = Mono_ID_Map.get(mono);
                if (link && !link->mono) Mono_ID_Map.erase(mono);  // a stale entry of a destroyed component
                Mono_ID_Map.try_emplace(mono, Link{engine::Ref<Tmono>(mono), &id});
                ID_Mono_Map[&id].push_back(engine::Ref<Tmono>(mono));
            }
        }
        // Unmaps every such component of the object, whoever owns it, and drops the owner's list.
        void LogOff(AObject& id, engine::GameObject* object) {
            if (!object) return;
            std::vector<Tmono*> found = Collect(*object, true);
            if (found.empty()) return;
            for (auto it = found.rbegin(); it != found.rend(); ++it) Mono_ID_Map.erase(*it);
            ID_Mono_Map.erase(&id);
        }
        AObject* LocateComponent(Tmono* mono) const {
            const Link* link = Mono_ID_Map.get(mono);
            return link && link->mono ? link->owner : nullptr;
        }
        const std::vector<engine::Ref<Tmono>>* GetAllMonos(const AObject& id) const {
            return ID_Mono_Map.get(const_cast<AObject*>(&id));
        }
        bool IsRegister(const AObject& id) const override { return ID_Mono_Map.contains(const_cast<AObject*>(&id)); }
        void Release() override {
            Mono_ID_Map.clear();
            ID_Mono_Map.clear();
        }

    private:
        struct Link {
            engine::Ref<Tmono> mono;
            AObject* owner;
        };
        static std::vector<Tmono*> Collect(engine::GameObject& object, bool withChildren) {
            if (!withChildren) {
                Tmono* one = object.GetComponent<Tmono>();
                return one ? std::vector<Tmono*>{one} : std::vector<Tmono*>{};
            }
            return object.GetComponentsInChildren<Tmono>(true);
        }

        OrderedMap<Tmono*, Link> Mono_ID_Map;
        OrderedMap<AObject*, std::vector<engine::Ref<Tmono>>> ID_Mono_Map;
    };

    void OnInit() override {}

    template <typename Tmono>
    void Register(AObject& id, engine::GameObject* _Object, bool isContainChild) {
        if (!_Object) return;
        Table<Tmono>(true)->Register(id, *_Object, isContainChild);
    }
    template <typename Tmono>
    void LogOff(AObject& id, engine::GameObject* _Object) {
        if (auto* t = Table<Tmono>(false)) t->LogOff(id, _Object);
    }
    template <typename Tmono>
    AObject* LocateComponent(Tmono* mono) {
        auto* t = Table<Tmono>(false);
        return t && mono ? t->LocateComponent(mono) : nullptr;
    }
    // The owner's components (a component destroyed since reads as empty), or nullptr.
    template <typename Tmono>
    const std::vector<engine::Ref<Tmono>>* GetAllMonos(const AObject& id) {
        auto* t = Table<Tmono>(false);
        return t ? t->GetAllMonos(id) : nullptr;
    }
    bool IsRegister(const AObject& id) const {
        for (const auto& [type, table] : monoMaps)
            if (table->IsRegister(id)) return true;
        return false;
    }
    // Empties the whole table of Tmono (the argument only picks the class).
    template <typename Tmono>
    void Release(Tmono* = nullptr) {
        if (auto* t = Table<Tmono>(false)) t->Release();
    }
    void ReleaseAll() {
        for (auto& [type, table] : monoMaps) table->Release();
        monoMaps.clear();
    }
    void OnDispose() override {
        ReleaseAll();
        ASingleton::OnDispose();
    }

private:
    template <typename Tmono>
    MonoObjMap<Tmono>* Table(bool make) {
        auto* slot = monoMaps.get(typeid(Tmono));
        if (!slot) {
            if (!make) return nullptr;
            slot = &monoMaps.try_emplace(typeid(Tmono), std::make_unique<MonoObjMap<Tmono>>()).first->second;
        }
        return static_cast<MonoObjMap<Tmono>*>(slot->get());
    }

    OrderedMap<std::type_index, std::unique_ptr<IMonoMap>> monoMaps;
};

} // namespace KV
