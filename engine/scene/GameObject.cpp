/*
 * Builds and changes the object tree, in which an object owns its children and components and a
 * scene owns the roots. Creation, SetActive and reparenting of templates lead to RefreshActive,
 * which works out the active flag from the parent's, refreshes the object's own components, then
 * goes down to the children. Templates share this structure but run no component hooks until
 * PrepareLive turns them into live objects. The static searches walk the loaded scenes and then
 * the persistent one.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject::GameObject(std::string name, bool isTemplate) : name_(std::move(name)), isTemplate_(isTemplate) {
    auto t = std::make_unique<Transform>();
    t->owner_ = this;
    transform_ = t.get();
    // The transform is the first component from the start; ReplaceTransform() relies on finding it
    // at the front.
    components_.push_back(std::move(t));
    activeInHierarchy_ = isTemplate_;  // a template reads as if placed
}

GameObject::~GameObject() {
    // Children first, then components (the transform last).
    children_.clear();
    // Emptied in the body, since a component that watches placement takes itself off its owner's
    // watcher list in its destructor.
    while (!components_.empty()) {
        ComponentsChanged();
        components_.pop_back();
    }
    ComponentsChanged();
}

GameObject* GameObject::Create(std::string name) { return Create(std::move(name), nullptr); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> made(new GameObject(std::move(name), false));
    GameObject* go = made.get();
    if (parent && !parent->gameObject().isTemplate_ && !parent->gameObject().destroying_) {
        GameObject& p = parent->gameObject();
        go->parent_ = &p;
        p.children_.push_back(std::move(made));
        go->RefreshActive(p.activeInHierarchy_);
    } else {
        if (parent) log::Error("GameObject.Create: \"{}\" cannot go under a template or destroyed parent; made a root", go->name_);
        Scene& scene = SceneManager::Instance().GetActiveScene();
        go->scene_ = &scene;
        scene.roots_.push_back(std::move(made));
        // The constructor left the object inactive, so this call finds a change and refreshes its
        // transform.
        go->RefreshActive(true);
    }
    return go;
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), true));
}

// The scene is read from the root, so a child follows its root without a pointer of its own. Null
// when the root is in no scene.
Scene* GameObject::scene() const {
    const GameObject* at = this;
    while (at->parent_) at = at->parent_;
    return at->scene_;
}

GameObject* GameObject::Root() {
    GameObject* at = this;
    while (at->parent_) at = at->parent_;
    return at;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // A root has no parent to ask: it counts as under an active one when it is a template or in a
    // scene, so a detached live object stays inactive.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : (isTemplate_ || scene() != nullptr));
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log::Error("GameObject.SetLayer: layer {} of \"{}\" is outside 0..31; kept {}", layer, name_, layer_);
        return;
    }
    layer_ = layer;
}

Component* GameObject::ComponentAt(std::size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (destroying_) {
        log::Error("GameObject.AddComponent: \"{}\" is destroyed", name_);
        return nullptr;
    }
    // An object has exactly one transform, so a new one takes the old one's place instead of
    // joining the list.
    if (dynamic_cast<Transform*>(component.get())) {
        Component* t = component.get();
        ReplaceTransform(std::move(component));
        return t;
    }
    return Attach(std::move(component));
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    ComponentsChanged();
    if (!isTemplate_) {
        SceneManager::Instance().RegisterCallbacks(*c);
        // On an active object, Awake() and OnEnable() run before the caller gets the pointer back,
        // so settings those hooks need must be in the component before it is added.
        c->Refresh();
    }
    return c;
}

void GameObject::ReplaceTransform(std::unique_ptr<Component> made) {
    auto* fresh = static_cast<Transform*>(made.get());
    fresh->owner_ = this;
    // Copied while transform() still returns the old one.
    fresh->CopyPlacement(transform());
    std::unique_ptr<Component> old = std::move(components_.front());
    components_.front() = std::move(made);
    transform_ = fresh;
    ComponentsChanged();
    old->MarkDestroyed();
    // Makes a later Refresh() or RunDestroy() of the old transform do nothing.
    old->destroyed_ = true;
    if (!isTemplate_) {
        SceneManager::Instance().RegisterCallbacks(*fresh);
        fresh->Refresh();
        SceneManager::Instance().Bury(std::move(old));
    }
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroying_;
    if (now == activeInHierarchy_) return;  // nothing below can change either
    // Set before the components are refreshed, because Component::Refresh() reads it.
    activeInHierarchy_ = now;
    if (!isTemplate_) RefreshComponents();
    // Walked by index with the size read each time, since hooks may add children. The current flag
    // is passed rather than the local one, as a hook may have switched this object meanwhile.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void GameObject::RefreshComponents() {
    // Hooks may add or remove components: walk a snapshot.
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(components_.size());
    for (auto& c : components_) snapshot.emplace_back(c.get());
    for (auto& ref : snapshot) {
        // Checked one by one, as an earlier hook may have destroyed it. Components added meanwhile
        // are refreshed by Attach().
        if (Component* c = ref.get()) c->Refresh();
    }
}

std::unique_ptr<GameObject> GameObject::Detach() {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_) {
        list = &parent_->children_;
    } else if (scene_) {
        list = &scene_->roots_;
    }
    // A template without a parent, or an object already detached, is in no list and gives null.
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    if (it == list->end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the object. The caller now owns
    // the subtree and has to settle its active flag, which is left as it was.
    std::unique_ptr<GameObject> self = std::move(*it);
    list->erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    transform().MarkWorldDirty(true);
    return self;
}

void GameObject::TellPlacementWatchers() {
    // A watcher must not call WatchPlacement() on this object from the notice: that would change
    // the list being walked.
    for (Component* c : placementWatchers_) c->OnWorldPlacementChanged();
}

void GameObject::AddTemplateChild(std::unique_ptr<GameObject> child) {
    if (!child) return;
    if (!isTemplate_ || !child->isTemplate_ || child->parent_ || child->scene_) {
        log::Error("GameObject.AddTemplateChild: \"{}\" and \"{}\" must both be detached templates", name_, child->name_);
        return;
    }
    GameObject* c = child.get();
    c->parent_ = this;
    children_.push_back(std::move(child));
    c->transform().MarkWorldDirty(true);
    c->transform().OnHierarchyChanged(nullptr);
    // Re-derive the "as if placed" flags of the subtree under this parent.
    bool wanted = activeInHierarchy_ && c->activeSelf_;
    // For example, a new template reads as active; put under an inactive parent, wanted is false,
    // and RefreshActive(false) clears the flag on it and on its active children.
    if (wanted != c->activeInHierarchy_) {
        c->activeInHierarchy_ = !wanted;
        c->RefreshActive(activeInHierarchy_);
    }
}

void GameObject::PrepareLive() {
    isTemplate_ = false;
    // Leaves the whole tree inactive, so that a later RefreshActive(true) finds a change and runs
    // the hooks. None run here.
    activeInHierarchy_ = false;
    for (auto& c : components_) SceneManager::Instance().RegisterCallbacks(*c);
    for (auto& child : children_) child->PrepareLive();
}

namespace {
void CollectScenes(std::vector<Scene*>& out) {
    SceneManager& sm = SceneManager::Instance();
    out = sm.LoadedScenes();
    // The persistent scene comes last, so on equal names an object in a loaded scene is found
    // first.
    out.push_back(&sm.PersistentScene());
}

// For "A/B/C" only a root named "A" matches, and "B/C" is then looked up from its transform.
// Without a slash the root itself is the answer.
GameObject* FindByPath(GameObject* root, std::string_view path) {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    if (root->name() != head) return nullptr;
    if (slash == std::string_view::npos) return root;
    Transform* t = root->transform().Find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
}

GameObject* FindDeepActive(GameObject* at, std::string_view name) {
    // An inactive object hides its whole subtree, since nothing below it can be active. Otherwise
    // a parent is tested before its children, depth first.
    if (!at->activeInHierarchy()) return nullptr;
    if (at->name() == name) return at;
    for (int i = 0; i < at->transform().childCount(); ++i) {
        if (GameObject* hit = FindDeepActive(&at->transform().GetChild(i)->gameObject(), name)) return hit;
    }
    return nullptr;
}

void CollectTagged(GameObject* at, std::string_view tag, std::vector<GameObject*>& out) {
    if (!at->activeInHierarchy()) return;
    if (at->CompareTag(tag)) out.push_back(at);
    for (int i = 0; i < at->transform().childCount(); ++i) CollectTagged(&at->transform().GetChild(i)->gameObject(), tag, out);
}
} // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    std::vector<Scene*> scenes;
    CollectScenes(scenes);
    // Decided before the leading slash is dropped, so "/Door" matches only a root named Door,
    // while "Door" is searched for at any depth.
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    for (Scene* s : scenes) {
        for (GameObject* root : s->GetRootGameObjects()) {
            GameObject* hit = isPath ? FindByPath(root, nameOrPath) : FindDeepActive(root, nameOrPath);
            // The path lookup does not test for activity itself, so an inactive hit is passed over
            // here and the search goes on with the next root.
            if (hit && hit->activeInHierarchy()) return hit;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // Collects all matches to return one, so it costs as much as the full search.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Scene*> scenes;
    CollectScenes(scenes);
    // Matches come scene by scene, parents before their children, which decides what FindWithTag()
    // returns.
    std::vector<GameObject*> out;
    for (Scene* s : scenes) {
        for (GameObject* root : s->GetRootGameObjects()) CollectTagged(root, tag, out);
    }
    return out;
}

} // namespace engine
