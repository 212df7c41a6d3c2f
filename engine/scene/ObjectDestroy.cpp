/*
 * Takes objects and components out of the scene, or moves them to the persistent one. Destroy runs
 * the hooks while the whole tree is still in place, then marks it dead, detaches it and hands
 * ownership to the SceneManager's graveyard. Memory therefore outlives the call, except in
 * DestroyImmediate, which frees the object itself.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    Transform& t = go->transform();
    for (int i = 0; i < t.childCount(); ++i) CollectTree(&t.GetChild(i)->gameObject(), out);
}
} // namespace

void Object::Destroy(GameObject* go, float delay) {
    if (!go || !go->IsAlive() || go->destroying_) return;
    if (go->isTemplate_) {
        log::Error("Object.Destroy: \"{}\" is a template; templates are released with their asset", go->name());
        return;
    }
    if (delay > 0.f) {
        // The queue gets a Ref, not a bare pointer, because the object may die before the delay
        // ends.
        SceneManager::Instance().DestroyLater(Ref<Object>(go), delay);
        return;
    }
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    // Flagged before any hook runs, so a hook that calls Destroy on an object of this tree returns
    // at once.
    for (GameObject* o : tree) o->destroying_ = true;
    std::vector<Component*> comps;
    for (GameObject* o : tree) {
        for (auto& c : o->components_) comps.push_back(c.get());
    }
    // All disables first, then all destroys, so that no hook sees a half-torn tree.
    for (Component* c : comps) {
        if (c->live_) {
            // Cleared before the call, so a nested pass cannot disable the component twice.
            c->live_ = false;
            c->OnDisable();
        }
    }
    for (Component* c : comps) c->RunDestroy();
    for (GameObject* o : tree) {
        o->activeInHierarchy_ = false;
        o->MarkDestroyed();
    }
    SceneManager::Instance().Bury(go->Detach());
}

void Object::Destroy(Component* component, float delay) {
    if (!component || !component->IsAlive() || component->destroyed_) return;
    GameObject& go = component->gameObject();
    if (component == &go.transform()) {
        log::Error("Object.Destroy: the transform of \"{}\" goes only with its object", go.name());
        return;
    }
    if (go.isTemplate_) {
        log::Error("Object.Destroy: a component of the template \"{}\" cannot be destroyed", go.name());
        return;
    }
    if (delay > 0.f) {
        SceneManager::Instance().DestroyLater(Ref<Object>(component), delay);
        return;
    }
    component->RunDestroy();
    // Searched after RunDestroy, so a list changed during that call leaves no stale iterator here.
    auto& list = go.components_;
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it == list.end()) return;
    std::unique_ptr<Component> gone = std::move(*it);
    list.erase(it);
    // The cached look-ups hold raw pointers and list indices, both outdated by the erase.
    go.ComponentsChanged();
    SceneManager::Instance().Bury(std::move(gone));
}

void Object::DestroyImmediate(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    Destroy(go);
    // Destroy has just buried the object; taking it back out frees it when `gone` leaves scope. A
    // refused template is not found here and stays untouched.
    auto& yard = SceneManager::Instance().graveyardObjects_;
    auto it = std::find_if(yard.begin(), yard.end(), [go](const auto& p) { return p.get() == go; });
    if (it == yard.end()) return;
    std::unique_ptr<GameObject> gone = std::move(*it);
    yard.erase(it);
}

void Object::DontDestroyOnLoad(GameObject* go) {
    if (!go || !go->IsAlive() || go->destroying_) return;
    if (go->isTemplate_) {
        log::Error("Object.DontDestroyOnLoad: \"{}\" is a template", go->name());
        return;
    }
    GameObject* root = go->Root();
    Scene& persistent = SceneManager::Instance().PersistentScene();
    if (root->scene_ == &persistent) return;
    std::unique_ptr<GameObject> self = root->Detach();
    if (!self) return;
    // Just the root's scene pointer needs changing, since children carry none of their own and
    // move along with their owner.
    root->scene_ = &persistent;
    persistent.roots_.push_back(std::move(self));
}

} // namespace engine
