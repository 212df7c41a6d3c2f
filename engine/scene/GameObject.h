#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Component;
class Scene;
class Transform;

namespace detail {
// One address per type asked for: the key of the per-type look-ups below.
template <typename T>
struct ComponentKey {
    static constexpr char tag = 0;
};
} // namespace detail

// A scene object: a name, an active flag, a layer, a tag, a transform and components.
// Live objects are owned by their parent (or, as roots, by their scene); templates are
// detached trees owned by whoever made them (the resource store) and never run hooks.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new root object of the active scene (or a child of `parent`), active.
    static GameObject* Create(std::string name = "GameObject");
    static GameObject* Create(std::string name, Transform* parent);
    // A detached template object: components on it never run their hooks.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name);
    // Puts a detached template object under this template object, as the last child.
    void AddTemplateChild(std::unique_ptr<GameObject> child);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and under active parents. For templates: as if placed.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    int layer() const { return layer_; }
    // 0 to 31; other values are refused with a log line.
    void SetLayer(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() const { return *transform_; }
    // The scene the object's root lives in; null for templates.
    Scene* scene() const;
    bool IsTemplate() const { return isTemplate_; }

    // Components. The transform is always the first.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    // Adds a made component (from the registry); answers it, or null when refused.
    Component* AddComponent(std::unique_ptr<Component> component);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetOrAddComponent();
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Depth-first from this object, parents before children.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t index) const;

    // The first active object of the loaded scenes with this name, or at this path of
    // names from a root ("Canvas/Panel/Text").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    // Active objects with the tag, in scene order (scenes in load order, the persistent
    // scene last; each hierarchy depth-first).
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class Component;
    friend class Object;
    friend class Scene;
    friend class SceneManager;
    friend class CloneMap;

    explicit GameObject(std::string name, bool isTemplate);

    Component* Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Component> transform);
    // Recomputes active-in-hierarchy below and including this object, running hooks.
    void RefreshActive(bool parentActive);
    void RefreshComponents();
    // Takes this object out of its owner (parent or scene root list).
    std::unique_ptr<GameObject> Detach();
    GameObject* Root();
    // Turns a freshly cloned (template-flagged) tree into live objects, not yet active.
    void PrepareLive();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    // The first live component of a kind, found once by a cast test and then kept until
    // the component list changes (a component added, replaced or destroyed): repeated
    // look-ups of a kind cost a short scan of pointer keys, also when the object has none.
    struct Lookup {
        const void* key;
        void* hit;               // the component as a T*, or null
        std::uint32_t index;     // its place in the component list
    };
    static constexpr std::size_t MaxLookups = 16;
    template <typename T>
    Lookup LookUp() const;
    void ComponentsChanged() const { lookups_.clear(); }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool destroying_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;  // the first component
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Scene* scene_ = nullptr;  // for roots of a scene
    mutable std::vector<Lookup> lookups_;
    // Components told of changes of the world placement (Component::WatchPlacement).
    std::vector<Component*> placementWatchers_;
    void TellPlacementWatchers();
};

} // namespace engine

#include "engine/scene/Component.h"

namespace engine {

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T*>(AddComponent(std::unique_ptr<Component>(std::move(made))));
}

template <typename T>
GameObject::Lookup GameObject::LookUp() const {
    const void* key = &detail::ComponentKey<T>::tag;
    for (const Lookup& l : lookups_)
        if (l.key == key) return l;
    if (lookups_.size() >= MaxLookups) lookups_.clear();
    Lookup found{key, nullptr, 0};
    for (std::size_t i = 0; i < components_.size(); ++i) {
        const auto& c = components_[i];
        if (c && !c->destroyed_) {
            if (T* hit = dynamic_cast<T*>(c.get())) {
                found.hit = static_cast<void*>(hit);
                found.index = static_cast<std::uint32_t>(i);
                break;
            }
        }
    }
    lookups_.push_back(found);
    return found;
}

template <typename T>
T* GameObject::GetComponent() const {
    return static_cast<T*>(LookUp<T>().hit);
}

template <typename T>
T* GameObject::GetOrAddComponent() {
    if (T* found = GetComponent<T>()) return found;
    return AddComponent<T>();
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    const Lookup first = LookUp<T>();
    if (!first.hit) return out;
    out.push_back(static_cast<T*>(first.hit));
    for (std::size_t i = first.index + 1; i < components_.size(); ++i) {
        const auto& c = components_[i];
        if (c && !c->destroyed_) {
            if (auto* hit = dynamic_cast<T*>(c.get())) out.push_back(hit);
        }
    }
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (firstOnly) {
        if (T* hit = GetComponent<T>()) {
            out.push_back(hit);
            return;
        }
    } else {
        for (T* hit : GetComponents<T>()) out.push_back(hit);
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* at = this; at; at = at->parent_) {
        if (!includeInactive && !at->activeInHierarchy_) continue;
        if (T* hit = at->GetComponent<T>()) return hit;
    }
    return nullptr;
}

} // namespace engine
