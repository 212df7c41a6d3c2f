/*
 * Drives the scene graph through two Application hooks. The update hook destroys delayed targets
 * that are due, updates components and advances the load queue by one step; the end-of-frame hook
 * runs late updates and frees what was buried. Loading makes a scene, then clones the children of
 * its template into the scene's root list. Destroying and freeing are separate steps, joined by
 * the two graveyard lists that FlushDestroyed empties.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
std::unique_ptr<SceneManager>& Slot() {
    // The application loop is made first so that it outlives the scene manager,
    // which unhooks from it when it goes at exit.
    (void)Application::Instance();
    static std::unique_ptr<SceneManager> slot;
    return slot;
}

// Drops references whose target is gone and keeps the order of the others, so components keep
// their call order. It runs after the update loops, not inside them, because erasing would shift
// the indices they use.
template <typename T>
void Compact(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r.Exists(); }), list.end());
}
} // namespace

SceneManager& SceneManager::Instance() {
    auto& slot = Slot();
    // The slot is empty on first use and again after Reset(), so a new manager can be built later
    // in the same process.
    if (!slot) slot.reset(new SceneManager());
    return *slot;
}

void SceneManager::Reset() {
    auto& slot = Slot();
    if (!slot) return;
    SceneManager& sm = *slot;
    sm.loads_.clear();
    sm.handlers_.clear();
    // Destroy everything with its hooks while the manager still stands.
    std::vector<Scene*> all;
    for (auto& s : sm.scenes_) all.push_back(s.get());
    all.push_back(sm.persistent_.get());
    for (Scene* s : all) {
        while (!s->roots_.empty()) {
            // If Destroy leaves the root count unchanged, the last entry is popped here, so the
            // loop still comes to an end.
            std::size_t before = s->roots_.size();
            Object::Destroy(s->roots_.back().get());
            if (s->roots_.size() == before) s->roots_.pop_back();
        }
    }
    // unique_ptr::reset empties the slot before it deletes, so a destructor that calls Instance()
    // during the delete would build a new manager. Flushing first frees buried objects while the
    // slot is still filled.
    sm.FlushDestroyed();
    slot.reset();
}

SceneManager::SceneManager() {
    // The persistent scene has handle 0 and stays outside scenes_, so a single-mode load does not
    // unload it.
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    // An unnamed scene is active from the start, because GetActiveScene() dereferences active_
    // without a test.
    active_ = &MakeScene("");
    auto& app = Application::Instance();
    hooks_.push_back(app.AddUpdate(FrameOrder::Scene, [this] { FrameUpdate(); }));
    hooks_.push_back(app.AddEndOfFrame(EndOfFrameOrder, [this] { FrameEnd(); }));
}

SceneManager::~SceneManager() {
    // The hooks capture this, so they are removed before any member is torn down.
    for (int id : hooks_) Application::Instance().Remove(id);
    graveyardObjects_.clear();
    graveyardComponents_.clear();
    scenes_.clear();
    persistent_.reset();
}

// Scenes are held by pointer, so the returned reference stays valid when scenes_ grows.
Scene& SceneManager::MakeScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, nextHandle_++));
    return *scenes_.back();
}

Scene& SceneManager::GetActiveScene() { return *active_; }

// Matches by address, not by name. The persistent scene is not in scenes_, so it is refused with
// the error below.
void SceneManager::SetActiveScene(Scene& scene) {
    for (auto& s : scenes_) {
        if (s.get() == &scene) {
            active_ = &scene;
            return;
        }
    }
    log::Error("SceneManager.SetActiveScene: \"{}\" is not a loaded scene", scene.name());
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

// Loaded scenes may share a name; the one loaded first wins. The persistent scene is tried last.
Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_) {
        if (s->name() == name) return s.get();
    }
    if (persistent_ && persistent_->name() == name) return persistent_.get();
    return nullptr;
}

Scene& SceneManager::PersistentScene() { return *persistent_; }

// ---- loading ----

void SceneManager::Populate(Scene& scene) {
    // No source and a source that returns null end the same way: the scene stays loaded but empty.
    // The shared pointer keeps the template alive while it is cloned.
    std::shared_ptr<const GameObject> tmpl = source_ ? source_(scene.name()) : nullptr;
    if (!tmpl) {
        log::Error("SceneManager: scene \"{}\" has no template; it loads empty", scene.name());
        return;
    }
    Transform& root = tmpl->transform();
    for (int i = 0; i < root.childCount(); ++i) Object::InstantiateInScene(root.GetChild(i)->gameObject(), scene);
}

// Does nothing for a scene that is not in scenes_, which includes the persistent one.
void SceneManager::UnloadScene(Scene& scene) {
    if (std::none_of(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == &scene; })) return;
    while (!scene.roots_.empty()) {
        std::size_t before = scene.roots_.size();
        Object::Destroy(scene.roots_.back().get());
        if (scene.roots_.size() == before) scene.roots_.pop_back();
    }
    scene.loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == &scene; });
    // Ownership moves to a local, so the handlers below still get a valid Scene, though it has
    // left the list and has no roots.
    std::unique_ptr<Scene> gone = std::move(*it);
    scenes_.erase(it);
    // Falls back to the earliest loaded scene that remains, or to a new unnamed one, so active_
    // does not point at the scene about to be freed.
    if (active_ == gone.get()) active_ = scenes_.empty() ? &MakeScene("") : scenes_.front().get();
    // The copy lets a handler add or remove handlers during the round; such changes count from the
    // next round.
    auto snapshot = handlers_;
    for (auto& h : snapshot) {
        if (h.unloaded) h.unloaded(*gone);
    }
}

Scene& SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // Listed before the new scene is made, so single mode does not unload it too. Loading B while
    // A is loaded gives old = [A] and scenes_ = [A, B], then [B].
    std::vector<Scene*> old = LoadedScenes();
    Scene& scene = MakeScene(name);
    if (mode == LoadSceneMode::Single) {
        // Set before the old scenes go, so UnloadScene has no need to choose another active scene.
        // Additive mode leaves the active scene as it was.
        active_ = &scene;
        for (Scene* s : old) UnloadScene(*s);
    }
    Populate(scene);
    auto snapshot = handlers_;
    for (auto& h : snapshot) {
        if (h.loaded) h.loaded(scene, mode);
    }
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    loads_.push_back(Load{name, mode, false, 0, op});
    return op;
}

// The name is checked here and looked up again when the request's turn comes. If the scene has
// gone by then, nothing is unloaded and the operation still completes.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    bool known = false;
    for (auto& s : scenes_) known = known || s->name() == name;
    if (!known) {
        log::Warning("SceneManager.UnloadSceneAsync: no loaded scene \"{}\"", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    loads_.push_back(Load{name, LoadSceneMode::Additive, true, 0, op});
    return op;
}

// Only the front request moves, which keeps request order. A load held back by
// allowSceneActivation also holds back everything queued behind it, unloads included.
void SceneManager::StepLoads() {
    if (loads_.empty()) return;
    Load& head = loads_.front();
    if (head.unload) {
        // Taken off the queue first, so handlers that queue more requests find it without the one
        // in progress.
        Load done = std::move(head);
        loads_.pop_front();
        if (Scene* s = GetSceneByName(done.name); s && s != persistent_.get()) UnloadScene(*s);
        done.op->Complete();
        return;
    }
    // With loadFrames = 2 the progress is 0.45, then 0.9, and the third step makes the scene. Zero
    // or a negative count is treated as 1.
    int steps = std::max(loadFrames, 1);
    if (head.frames < steps) {
        ++head.frames;
        head.op->SetProgress(0.9f * static_cast<float>(head.frames) / static_cast<float>(steps));
        return;
    }
    if (!head.op->allowSceneActivation) return;
    Load done = std::move(head);
    loads_.pop_front();
    LoadScene(done.name, done.mode);
    done.op->Complete();
}

// Both kinds of handler share one list and one id counter, so RemoveHandler needs only the id. The
// unused function stays empty, and is tested for before each call.
int SceneManager::AddSceneLoaded(LoadedHandler handler) {
    handlers_.push_back(Handler{nextHandler_, std::move(handler), {}});
    return nextHandler_++;
}

int SceneManager::AddSceneUnloaded(UnloadedHandler handler) {
    handlers_.push_back(Handler{nextHandler_, {}, std::move(handler)});
    return nextHandler_++;
}

void SceneManager::RemoveHandler(int id) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [id](const Handler& h) { return h.id == id; }),
                    handlers_.end());
}

// ---- objects ----

GameObject* SceneManager::Clone(const GameObject& original, Scene* scene, Transform* parent, int placement,
                                const Vector3* position, const Quaternion* rotation) {
    if (!original.IsAlive() || original.destroying_) {
        log::Error("Object.Instantiate: \"{}\" is destroyed", original.name());
        return nullptr;
    }
    if (parent && (parent->gameObject().IsTemplate() || !parent->IsAlive())) {
        log::Error("Object.Instantiate: \"{}\" cannot go under a template or destroyed parent; made a root",
                   original.name());
        parent = nullptr;
    }
    CloneMap map;
    std::vector<Component*> made;
    // A std::function rather than a plain lambda, so that the body can call itself by name for the
    // children.
    std::function<std::unique_ptr<GameObject>(const GameObject&)> copyTree = [&](const GameObject& src) {
        std::unique_ptr<GameObject> copy = GameObject::CreateTemplate(src.name_);
        copy->tag_ = src.tag_;
        copy->layer_ = src.layer_;
        copy->activeSelf_ = src.activeSelf_;
        map.Add(&src, copy.get());
        for (std::size_t i = 0; i < src.components_.size(); ++i) {
            const Component& sc = *src.components_[i];
            if (sc.destroyed_) continue;
            std::unique_ptr<Component> cc = sc.Clone();
            cc->owner_ = copy.get();
            map.Add(&sc, cc.get());
            made.push_back(cc.get());
            // Slot 0 holds the transform. The new object already has one there, so it is replaced,
            // not appended; transform_ is set before the move empties cc.
            if (i == 0) {
                copy->transform_ = static_cast<Transform*>(cc.get());
                copy->components_.front() = std::move(cc);
            } else {
                copy->components_.push_back(std::move(cc));
            }
        }
        copy->ComponentsChanged();
        for (auto& child : src.children_) {
            if (child->destroying_) continue;
            std::unique_ptr<GameObject> cc = copyTree(*child);
            cc->parent_ = copy.get();
            copy->children_.push_back(std::move(cc));
        }
        return copy;
    };
    std::unique_ptr<GameObject> copy = copyTree(original);
    // Runs once the whole tree is copied, so the map also holds objects that come later in the
    // tree than the component using it.
    for (Component* c : made) c->OnCloned(map);

    GameObject* go = copy.get();
    copy->PrepareLive();
    Vector3 worldPos = original.transform().position();
    Quaternion worldRot = original.transform().rotation();
    if (parent) {
        GameObject& p = parent->gameObject();
        go->parent_ = &p;
        p.children_.push_back(std::move(copy));
    } else {
        Scene& target = scene ? *scene : GetActiveScene();
        go->scene_ = &target;
        target.roots_.push_back(std::move(copy));
    }
    Transform& t = go->transform();
    // Placement 2 alone reads position and rotation, so they may be null otherwise. A copy made as
    // a root takes the original's world placement even with 0: local (1,0,0) under an unrotated,
    // unscaled parent at (5,0,0) becomes (6,0,0). Scale stays the copied local one.
    if (placement == 2) {
        t.SetPosition(*position);
        t.SetRotation(*rotation);
    } else if (placement == 1 || !parent) {
        t.SetPosition(worldPos);
        t.SetRotation(worldRot);
    }
    // A root counts as having an active parent. This comes last, when the copy is already linked
    // and placed.
    go->RefreshActive(go->parent_ ? go->parent_->activeInHierarchy_ : true);
    return go;
}

void SceneManager::RegisterCallbacks(Component& component) {
    if (component.wantsUpdate_) updaters_.emplace_back(&component);
    if (component.wantsLateUpdate_) lateUpdaters_.emplace_back(&component);
}

// Takes ownership without freeing, so an object destroyed during its own callback stays allocated
// until FlushDestroyed(). Null is ignored.
void SceneManager::Bury(std::unique_ptr<GameObject> go) {
    if (go) graveyardObjects_.push_back(std::move(go));
}

void SceneManager::Bury(std::unique_ptr<Component> component) {
    if (component) graveyardComponents_.push_back(std::move(component));
}

// Stores an absolute time: a delay of 2 asked at time 10 is due in the first update at 12 or
// later.
void SceneManager::DestroyLater(Ref<Object> target, float delay) {
    delayed_.push_back(Delayed{std::move(target), Time::time() + delay});
}

void SceneManager::FlushDestroyed() {
    // Freeing may run destructors that bury more; loop until quiet.
    while (!graveyardObjects_.empty() || !graveyardComponents_.empty()) {
        // The lists move to locals, so destructors that bury more add to the members, not to a
        // vector being cleared.
        auto objects = std::move(graveyardObjects_);
        auto components = std::move(graveyardComponents_);
        graveyardObjects_.clear();
        graveyardComponents_.clear();
        components.clear();
        objects.clear();
    }
}

// ---- frames ----

void SceneManager::FrameUpdate() {
    if (!delayed_.empty()) {
        float now = Time::time();
        // Due entries leave delayed_ before any Destroy runs, so a hook that calls DestroyLater
        // cannot upset this iteration.
        std::vector<Delayed> due;
        for (auto it = delayed_.begin(); it != delayed_.end();) {
            if (it->due <= now) {
                due.push_back(std::move(*it));
                it = delayed_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& d : due) {
            Object* target = d.target.get();
            if (!target) continue;
            if (auto* go = dynamic_cast<GameObject*>(target))
                Object::Destroy(go);
            else if (auto* c = dynamic_cast<Component*>(target))
                Object::Destroy(c);
        }
    }
    // The count is fixed up front, so components registered during an Update() wait for the next
    // frame. Indexing survives a reallocation, and the second bound covers a list that shrinks.
    std::size_t n = updaters_.size();
    for (std::size_t i = 0; i < n && i < updaters_.size(); ++i) {
        Component* c = updaters_[i].get();
        if (c && c->live_) c->Update();
    }
    Compact(updaters_);
    // Runs after the update loop, so components of a scene made here get their first Update() in
    // the next frame at the earliest.
    StepLoads();
}

void SceneManager::FrameEnd() {
    std::size_t n = lateUpdaters_.size();
    for (std::size_t i = 0; i < n && i < lateUpdaters_.size(); ++i) {
        Component* c = lateUpdaters_[i].get();
        if (c && c->live_) c->LateUpdate();
    }
    Compact(lateUpdaters_);
    // Follows the late updates, so objects destroyed during them are freed in the same frame.
    FlushDestroyed();
}

} // namespace engine
