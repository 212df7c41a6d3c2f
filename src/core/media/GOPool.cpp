/*
 * Reuses GameObjects by name instead of making and destroying them each time. For a name, u_pool
 * lists the objects made and a_pool stacks those ready for reuse, so a parked object is in both.
 * The ProvideObj forms pop from a_pool or make a new object; a returned object waits in
 * recycleList until Update parks and deactivates it. The static forms work on the one docked pool.
 * The name is the only key, so two templates of the same name share their objects.
 */
#include "core/media/GOPool.h"

#include <algorithm>

#include "core/helpers/Utils.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace KV {
using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

GOPool::GOPool() {
    OnUpdate = [this] { Update(); };
}

void GOPool::OnInit() {
    ASingleton::OnInit();
    a_pool.reserve(3);
    u_pool.reserve(3);
    Root();
}

void GOPool::OnDispose() {
    Release();
    ASingleton::OnDispose();
}

// Makes the root again if it has been destroyed, so callers should ask here instead of keeping the
// reference. The root is marked to outlive scene loads, along with the idle objects under it.
Transform& GOPool::Root() {
    if (!poolObj.Exists()) {
        GameObject* root = GameObject::Create("GameObjectPool");
        Object::DontDestroyOnLoad(root);
        poolObj = Ref<GameObject>(root);
    }
    return poolObj->transform();
}

Transform& GOPool::PoolParentTF() { return Singleton<GOPool>::Dock().Root(); }

// The index finds an object by address. An address can be used again after a destruction, so a
// newer object overwrites the older entry. A null is listed but not indexed.
void GOPool::List::emplace_back(GameObject* go) {
    items_.emplace_back(go);
    if (go) index_.insert_or_assign(static_cast<const void*>(go), items_.back());
}

void GOPool::List::Forget(const Item& item) {
    // A destroyed object's place may hold a newer object by now: only its own entry goes.
    auto it = index_.find(item.Key());
    if (it != index_.end() && it->second == item) index_.erase(it);
}

void GOPool::List::pop_back() {
    Forget(items_.back());
    items_.pop_back();
}

// item must not refer to an element of this list: remove_if moves elements while it still compares
// with item. ReleaseCache passes a copy.
void GOPool::List::Remove(const Item& item) {
    Forget(item);
    items_.erase(std::remove_if(items_.begin(), items_.end(), [&](const Item& r) { return r == item; }), items_.end());
}

void GOPool::List::clear() {
    items_.clear();
    index_.clear();
}

bool GOPool::List::Holds(const GameObject* go) const {
    if (!go) return false;
    auto it = index_.find(static_cast<const void*>(go));
    // An index entry can outlive its object, so the live object behind it is compared as well.
    return it != index_.end() && it->second.get() == go;
}

// ---- static forms ----

GameObject* GOPool::Create(const GameObject* go, bool transformInherit, GOCallback first, GOCallback init) {
    return Singleton<GOPool>::Dock().ProvideObj(go, transformInherit, first, init);
}

GameObject* GOPool::Create(const GameObject* go, Transform* transform, GOCallback first) {
    return Singleton<GOPool>::Dock().ProvideObj(go, transform, first);
}

GameObject* GOPool::Create(const std::string& name, Transform* transform, GOCallback first) {
    return Singleton<GOPool>::Dock().ProvideObj(name, transform, first);
}

GameObject* GOPool::Create(const GameObject* go, const Vector3& pos, const Vector3& scale,
                           const engine::Quaternion& rotate, Transform* transform, GOCallback first, GOCallback init) {
    return Singleton<GOPool>::Dock().ProvideObj(go, pos, scale, rotate, transform, first, init);
}

// Objects already parked count: with 2 parked and num 3, one more is made. They go back in
// reverse, so that A, B, C end up stacked C, B, A and A is handed out first.
void GOPool::PreLoad(const GameObject* go, int num) {
    if (!go || num < 1) return;
    GOPool& self = Singleton<GOPool>::Dock();
    std::vector<Ref<GameObject>> made;
    for (int i = 0; i < num; ++i) made.emplace_back(self.ProvideObj(go, false, {}, {}));
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        if (GameObject* g = it->get()) self.RecycleObj(g);
    }
}

bool GOPool::Recycle(GameObject* go) { return Singleton<GOPool>::Dock().RecycleObj(go); }

// A null argument empties the whole pool; any other releases everything that shares the object's
// name, not just that object.
void GOPool::Release(GameObject* go) {
    GOPool& self = Singleton<GOPool>::Dock();
    if (go)
        self.ReleaseGO(go);
    else
        self.ReleasePool();
}

void GOPool::Release(const std::string& goName) { Singleton<GOPool>::Dock().ReleaseGO(goName); }

void GOPool::ReleasePoolCache() { Singleton<GOPool>::Dock().ReleaseCache(); }

// ---- taking ----

GameObject* GOPool::GetFormAPool(const std::string& name) {
    auto it = a_pool.find(name);
    if (it == a_pool.end()) return nullptr;
    List& stack = it->second;
    while (!stack.empty()) {
        Ref<GameObject> top = stack.back();
        stack.pop_back();
        if (GameObject* g = top.get()) return g;
    }
    return nullptr;
}

void GOPool::Register(const std::string& name) {
    u_pool.try_emplace(name);
    a_pool.try_emplace(name);
}

// RecycleObj looks an object up by its current name, so the name set here must stay unchanged
// while the object is out. first runs once per object, when it is made; init, where a form has it,
// runs each time one is handed out.
GameObject* GOPool::Made(GameObject* made, const std::string& name, const GOCallback& first) {
    made->SetName(name);
    if (!u_pool.count(name)) Register(name);
    u_pool[name].emplace_back(made);
    if (first) first(made);
    return made;
}

GameObject* GOPool::ProvideObj(const GameObject* go, bool transformInherit, const GOCallback& first,
                              const GOCallback& init) {
    if (!go) {
        engine::log::Error("Object pool: the template is empty");
        return nullptr;
    }
    GameObject* obj = GetFormAPool(go->name());
    if (!obj) {
        Transform* parent = transformInherit ? nullptr : &Root();
        obj = Made(Object::Instantiate(*go, engine::math::Zero(), engine::math::Identity(), parent), go->name(), first);
    }
    if (init) init(obj);
    Transform& t = obj->transform();
    // Without transformInherit nothing needs to change, as new and parked objects are both under
    // Root already.
    if (transformInherit) t.SetParent(go->IsTemplate() ? nullptr : go->transform().parent());
    t.SetPosition(engine::math::Zero());
    t.SetRotation(engine::math::Identity());
    t.SetLocalScale(engine::math::One());
    obj->SetActive(true);
    return obj;
}

GameObject* GOPool::ProvideObj(const GameObject* go, Transform* transform, const GOCallback& first) {
    if (!go) {
        engine::log::Error("Object pool: the template is empty");
        return nullptr;
    }
    GameObject* obj = GetFormAPool(go->name());
    if (!obj) obj = Made(Object::Instantiate(*go, transform ? transform : &Root()), go->name(), first);
    Transform& t = obj->transform();
    if (transform) t.SetParent(transform);
    t.SetLocalPosition(engine::math::Zero());
    t.SetLocalRotation(engine::math::Identity());
    t.SetLocalScale(engine::math::One());
    obj->SetActive(true);
    return obj;
}

GameObject* GOPool::ProvideObj(const std::string& name, Transform* transform, const GOCallback& first) {
    GameObject* obj = GetFormAPool(name);
    // There is no template here: a new object starts empty, with only its name.
    if (!obj) obj = Made(GameObject::Create(name, transform ? transform : &Root()), name, first);
    Transform& t = obj->transform();
    if (transform) t.SetParent(transform);
    t.SetLocalPosition(engine::math::Zero());
    t.SetLocalRotation(engine::math::Identity());
    t.SetLocalScale(engine::math::One());
    obj->SetActive(true);
    return obj;
}

GameObject* GOPool::ProvideObj(const GameObject* go, const Vector3& pos, const Vector3& scale,
                              const engine::Quaternion& rotate, Transform* transform, const GOCallback& first,
                              const GOCallback& init) {
    if (!go) {
        engine::log::Error("Object pool: the template is empty");
        return nullptr;
    }
    GameObject* obj = GetFormAPool(go->name());
    if (!obj) obj = Made(Object::Instantiate(*go, pos, rotate, &Root()), go->name(), first);
    // Runs before the pose is written, so a position, rotation or scale set by init is
    // overwritten.
    if (init) init(obj);
    Transform& t = obj->transform();
    t.SetPosition(pos);
    t.SetRotation(rotate);
    t.SetLocalScale(scale);
    t.SetParent(transform ? transform : &Root(), true);
    obj->SetActive(true);
    return obj;
}

// ---- handing back ----

bool GOPool::RecycleObj(GameObject* go) { return go ? RecycleObj(go->name(), go) : false; }

// Returns true only when the object is queued. If the name has no known objects, the object is
// destroyed and false comes back; if the name is known but this object is not in its list, it is
// left untouched.
bool GOPool::RecycleObj(const std::string& name, GameObject* go) {
    if (!go || !go->IsAlive()) return false;
    auto it = u_pool.find(name);
    if (it == u_pool.end() || it->second.empty()) {
        Object::Destroy(go);
        engine::log::Warning("{}", "Object pool: a returned object is not in the pool, name: " + name + "; destroyed at once");
        return false;
    }
    if (!Holds(it->second, go)) return false;
    AddToRecycleList(go);
    return true;
}

void GOPool::AddToRecycleList(GameObject* go) {
    Transform& t = go->transform();
    t.SetParent(&Root(), true);
    t.SetPosition(Utils::max);
    recycleList.emplace_back(go);
}

void GOPool::Update() {
    while (!recycleList.empty()) {
        tempRecycle = recycleList.front();
        recycleList.pop_front();
        GameObject* go = tempRecycle.get();
        if (!go) continue;
        auto it = a_pool.find(go->name());
        if (it != a_pool.end()) {
            // An object queued twice is stacked once; two entries would hand it to two callers.
            if (!Holds(it->second, go)) it->second.emplace_back(go);
            go->SetActive(false);
        } else {
            Object::Destroy(go);
        }
    }
    tempRecycle.reset();
}

// Returns false only when no name is registered, not when nothing had to move. The queue can be
// cleared because its objects are found again through u_pool and parked here directly.
bool GOPool::RecycleAll() {
    recycleList.clear();
    if (u_pool.empty()) return false;
    for (auto& [name, list] : u_pool) {
        List& stack = a_pool[name];
        for (auto& ref : list) {
            GameObject* go = ref.get();
            if (!go || Holds(stack, go)) continue;
            go->transform().SetParent(&Root(), true);
            go->transform().SetPosition(Utils::max);
            go->SetActive(false);
            stack.emplace_back(go);
        }
    }
    return true;
}

// ---- releasing ----

void GOPool::ReleaseGO(GameObject* go) {
    if (go) ReleaseGO(go->name());
}

void GOPool::ReleaseGO(const std::string& goName) {
    auto list = u_pool.find(goName);
    if (list == u_pool.end()) return;
    // Each list leaves its map before its objects are destroyed, so a call back into the pool
    // during destruction does not change the list being walked.
    List objects = std::move(list->second);
    u_pool.erase(list);
    for (auto& r : objects) Object::Destroy(r.get());
    auto stack = a_pool.find(goName);
    if (stack != a_pool.end()) {
        List parked = std::move(stack->second);
        a_pool.erase(stack);
        for (auto& r : parked) Object::Destroy(r.get());
    }
}

// Destroys objects in use as well as parked ones, newest first within a name. a_pool is just
// cleared, since its objects are in u_pool and went with it.
void GOPool::ReleasePool() {
    recycleList.clear();
    for (auto& [name, list] : u_pool) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) Object::Destroy(it->get());
        list.clear();
    }
    u_pool.clear();
    a_pool.clear();
}

// Destroys idle objects and keeps those in use. Queued returns are stacked first so that they
// count as idle: of 5 known objects with 2 parked and 1 queued, 3 are destroyed and 2 remain. The
// names stay registered.
void GOPool::ReleaseCache() {
    while (!recycleList.empty()) {
        Ref<GameObject> pending = recycleList.front();
        recycleList.pop_front();
        GameObject* go = pending.get();
        if (!go) continue;
        auto it = a_pool.find(go->name());
        if (it == a_pool.end()) {
            Object::Destroy(go);  // its name was released meanwhile
            continue;
        }
        if (!Holds(it->second, go)) it->second.emplace_back(go);
    }
    for (auto& [name, stack] : a_pool) {
        List& list = u_pool[name];
        while (!stack.empty()) {
            Ref<GameObject> top = stack.back();
            stack.pop_back();
            GameObject* go = top.get();
            list.Remove(top);
            if (go) Object::Destroy(go);
        }
    }
}

// Objects still waiting in recycleList are not counted, nor are entries whose object is gone.
std::size_t GOPool::ParkedCount(const std::string& name) const {
    auto it = a_pool.find(name);
    if (it == a_pool.end()) return 0;
    return static_cast<std::size_t>(std::count_if(it->second.begin(), it->second.end(), [](const Ref<GameObject>& r) { return r.Exists(); }));
}

// Counts live objects in use, queued and parked alike.
std::size_t GOPool::KnownCount(const std::string& name) const {
    auto it = u_pool.find(name);
    if (it == u_pool.end()) return 0;
    return static_cast<std::size_t>(std::count_if(it->second.begin(), it->second.end(), [](const Ref<GameObject>& r) { return r.Exists(); }));
}

} // namespace KV
