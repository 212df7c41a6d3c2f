#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.h"

namespace engine {

class CloneMap;

// Kinds of component that hot paths pick out of an object's components without a cast
// test. The base class of a kind sets its bit in its constructor and copies keep it; a
// library that needs a kind of its own adds a bit here.
enum class ComponentKind : std::uint32_t {
    UiBehaviour = 1u << 0,  // engine::UIBehaviour and everything derived from it
};

// Base of every component. A component belongs to exactly one scene object; it is
// made by AddComponent (or a template) and destroyed with its object or by Destroy.
//
// Hooks, in the order they come: Awake (once, when the object is first active in the
// hierarchy), OnEnable / OnDisable (each time the component starts or stops being
// enabled on an active object), OnDestroy (once, if Awake ran). Components that call
// WantUpdate() / WantLateUpdate() in their constructor get Update() every frame and
// LateUpdate() at the end of every frame while enabled and active.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    bool HasOwner() const { return owner_ != nullptr; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Components that can be switched off (every kind but the transform).
    virtual bool IsEnableable() const { return true; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    template <typename T>
    T* GetComponent() const;

    // Whether this component is of that kind (see ComponentKind).
    bool Is(ComponentKind kind) const { return (kinds_ & static_cast<std::uint32_t>(kind)) != 0; }

    // A copy of this component with its settings, not yet on any object.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Reads the component's settings from its entry in a template. Unknown keys are
    // ignored; a value of the wrong kind throws (the loader reports it).
    virtual void Load(const nlohmann::json& properties);
    // After a whole tree was cloned: point references into the source tree at the
    // matching objects of the copy.
    virtual void OnCloned(const CloneMap& map);

protected:
    Component() = default;
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    void AddKind(ComponentKind kind) { kinds_ |= static_cast<std::uint32_t>(kind); }
    // While watched, OnWorldPlacementChanged() tells when the world placement of the
    // object may have changed: its transform or a parent's moved, turned, scaled or
    // changed parent. It comes once per change after the placement was last read (the
    // transform works it out anew on the next read), so a watcher reads the placement
    // each time it is told. The notice comes in the middle of a change: a watcher only
    // takes note, it changes no object.
    void WatchPlacement(bool on);
    virtual void OnWorldPlacementChanged() {}
    void WantUpdate() { wantsUpdate_ = true; }
    void WantLateUpdate() { wantsLateUpdate_ = true; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Object;

    // Brings the hooks in line with the current state of the component and its object.
    void Refresh();
    void RunDestroy();

    GameObject* owner_ = nullptr;
    std::uint32_t kinds_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool destroyed_ = false;
    bool wantsUpdate_ = false;
    bool wantsLateUpdate_ = false;
    bool watchesPlacement_ = false;
};

// Fills in Clone() from the deriving class's copy constructor:
//   class Spinner : public ComponentOf<Spinner> { ... };
template <typename Derived, typename Base = Component>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using Base::Base;
};

} // namespace engine

#include "engine/scene/GameObject.h"

template <typename T>
T* engine::Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
