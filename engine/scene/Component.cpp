/*
 * Carries a component through its life: Refresh compares the wanted state with the awake and live
 * flags and calls the hooks that close the gap, and RunDestroy ends it. Each flag changes before
 * its hook runs, so a hook that leads back here does not run twice.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// Owner and the awake, live, destroyed and watching flags keep their defaults, so a copy wakes
// anew on its own object.
Component::Component(const Component& other)
    : Object(other),
      kinds_(other.kinds_),
      enabled_(other.enabled_),
      wantsUpdate_(other.wantsUpdate_),
      wantsLateUpdate_(other.wantsLateUpdate_) {}

Component::~Component() { WatchPlacement(false); }

void Component::WatchPlacement(bool on) {
    // Without an owner this does nothing, so a call from a constructor has no effect.
    if (watchesPlacement_ == on || !owner_) return;
    watchesPlacement_ = on;
    auto& watchers = owner_->placementWatchers_;
    if (on) {
        watchers.push_back(this);
    } else {
        auto it = std::find(watchers.begin(), watchers.end(), this);
        if (it != watchers.end()) watchers.erase(it);
    }
}

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

void Component::SetEnabled(bool value) {
    if (!IsEnableable() || enabled_ == value) return;
    enabled_ = value;
    if (owner_ && !owner_->isTemplate_) Refresh();
}

void Component::Load(const nlohmann::json&) {}

void Component::OnCloned(const CloneMap&) {}

void Component::Refresh() {
    if (!owner_ || owner_->isTemplate_ || destroyed_) return;
    bool active = owner_->activeInHierarchy_;
    if (active && !awake_) {
        awake_ = true;
        Awake();
        // Awake() may have destroyed this component or deactivated its object, so both are checked
        // again before enabling.
        if (destroyed_ || !IsAlive()) return;
        active = owner_->activeInHierarchy_;
    }
    bool want = active && awake_ && (enabled_ || !IsEnableable());
    if (want && !live_) {
        live_ = true;
        OnEnable();
    } else if (!want && live_) {
        live_ = false;
        OnDisable();
    }
}

void Component::RunDestroy() {
    if (destroyed_) return;
    if (live_) {
        live_ = false;
        OnDisable();
    }
    destroyed_ = true;
    WatchPlacement(false);
    if (owner_) owner_->ComponentsChanged();
    if (awake_) OnDestroy();
    MarkDestroyed();
}

} // namespace engine
