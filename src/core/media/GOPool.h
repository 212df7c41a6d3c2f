#pragma once
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/hub/ASingleton.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KV {

// Keeps scene objects made from templates for reuse, filed by the template's name.
// A handed-back object leaves the view at once (under the pool's root at the far
// position) and is deactivated and parked in the next update pass; the next request
// for the same name reuses the last parked one.
class GOPool : public TSingleton<GOPool> {
public:
    using GOCallback = std::function<void(engine::GameObject*)>;

    GOPool();

    // Form A: at world position zero, no rotation, scale one, under the pool's root (or,
    // with `transformInherit`, under the template's own parent).
    static engine::GameObject* Create(const engine::GameObject* go, bool transformInherit = false,
                                      GOCallback firstCreateCallback = {}, GOCallback initCallback = {});
    // Form B: under `transform` (or the root) at local position zero, no local rotation, scale one.
    static engine::GameObject* Create(const engine::GameObject* go, engine::Transform* transform,
                                      GOCallback firstCreateCallback = {});
    // Form C: an empty object of that name, placed as form B.
    static engine::GameObject* Create(const std::string& name, engine::Transform* transform = nullptr,
                                      GOCallback firstCreateCallback = {});
    // Form D: at a world position and rotation with a local scale, then under `transform`
    // (or the root) keeping its world placement.
    static engine::GameObject* Create(const engine::GameObject* go, const engine::Vector3& pos,
                                      const engine::Vector3& scale, const engine::Quaternion& rotate,
                                      engine::Transform* transform = nullptr, GOCallback firstCreateCallback = {},
                                      GOCallback initCallback = {});
    // Makes `num` objects of the template and hands them all back.
    static void PreLoad(const engine::GameObject* go, int num = 1);
    // True when the object was queued to be parked.
    static bool Recycle(engine::GameObject* go);
    // With an object: every object of its name; without: everything.
    static void Release(engine::GameObject* go = nullptr);
    static void Release(const std::string& goName);
    // Destroys the parked and pending objects; objects in use stay.
    static void ReleasePoolCache();
    static engine::Transform& PoolParentTF();

    engine::GameObject* ProvideObj(const engine::GameObject* go, bool transformInherit, const GOCallback& first,
                                  const GOCallback& init);
    engine::GameObject* ProvideObj(const engine::GameObject* go, engine::Transform* transform, const GOCallback& first);
    engine::GameObject* ProvideObj(const std::string& name, engine::Transform* transform, const GOCallback& first);
    engine::GameObject* ProvideObj(const engine::GameObject* go, const engine::Vector3& pos, const engine::Vector3& scale,
                                  const engine::Quaternion& rotate, engine::Transform* transform, const GOCallback& first,
                                  const GOCallback& init);
    bool RecycleObj(engine::GameObject* go);
    bool RecycleObj(const std::string& name, engine::GameObject* go);
    template <typename T>
    bool RecycleObj(T* component) {
        return component && RecycleObj(TypeNameOf<T>(), &component->gameObject());
    }
    void AddToRecycleList(engine::GameObject* go);
    engine::GameObject* GetFormAPool(const std::string& name);
    void Register(const std::string& name);
    void ReleaseGO(engine::GameObject* go);
    void ReleaseGO(const std::string& goName);
    void ReleasePool();
    void ReleaseCache();
    // Parks at once every listed object its stack does not hold yet; false when the
    // pool knows no name.
    bool RecycleAll();
    void Update();
    void OnInit() override;
    void OnDispose() override;

    // For diagnostics and tests.
    std::size_t ParkedCount(const std::string& name) const;
    std::size_t KnownCount(const std::string& name) const;
    std::size_t PendingCount() const { return recycleList.size(); }

private:
    // References in the order they were added, with an index that answers in O(1)
    // whether a live object is among them (a hand-back of one of thousands of bullets'
    // effects asks it each time).
    class List {
    public:
        using Item = engine::Ref<engine::GameObject>;
        bool empty() const { return items_.empty(); }
        std::size_t size() const { return items_.size(); }
        auto begin() const { return items_.begin(); }
        auto end() const { return items_.end(); }
        auto rbegin() const { return items_.rbegin(); }
        auto rend() const { return items_.rend(); }
        const Item& back() const { return items_.back(); }
        void emplace_back(engine::GameObject* go);
        void pop_back();
        // Takes out every entry of that object (also one that was destroyed).
        void Remove(const Item& item);
        void clear();
        bool Holds(const engine::GameObject* go) const;

    private:
        void Forget(const Item& item);
        std::vector<Item> items_;
        std::unordered_map<const void*, Item> index_;
    };
    engine::Transform& Root();
    engine::GameObject* Made(engine::GameObject* made, const std::string& name, const GOCallback& first);
    static bool Holds(const List& list, const engine::GameObject* go) { return list.Holds(go); }

    engine::Ref<engine::GameObject> poolObj;
    std::unordered_map<std::string, List> a_pool;
    std::unordered_map<std::string, List> u_pool;
    std::deque<engine::Ref<engine::GameObject>> recycleList;
    engine::Ref<engine::GameObject> tempRecycle;
};

} // namespace KV
