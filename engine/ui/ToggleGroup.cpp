/*
 * Keeps the list of registered toggles and enforces the single choice among them. A toggle that
 * turns on calls NotifyToggleOn, which switches the rest off, and the first late update after
 * enabling repairs the starting state.
 */
#include "engine/ui/ToggleGroup.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Load(const nlohmann::json& p) { allowSwitchOff = p.value("allowSwitchOff", allowSwitchOff); }

// Builds a fresh list without dead references, so callers can loop over it while listeners
// register or unregister toggles.
std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_) {
        if (auto* t = r.get()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto* t : toggles()) {
        if (t == toggle) return;
    }
    // Registration order decides which toggle counts as first.
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& r) { return !r.get() || r.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (auto* t : toggles()) {
        if (t == toggle || !t->isOn_) continue;
        // Writes the field directly instead of going through Set, so the group is not notified
        // again and `sendCallback` alone decides about listeners.
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto* t : toggles()) {
        if (t->isOn()) out.push_back(t);
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Set refuses to turn off the last toggle while this is false, so it is raised for the loop
    // and then restored.
    allowSwitchOff = true;
    for (auto* t : toggles()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::LateUpdate() {
    if (checked_) return;
    checked_ = true;
    EnsureValidState();
}

void ToggleGroup::EnsureValidState() {
    auto all = toggles();
    if (!allowSwitchOff && !AnyTogglesOn() && !all.empty()) all.front()->SetIsOn(true);
    auto on = ActiveToggles();
    // The first one on stays: with B and C on out of A, B and C, C goes off silently.
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOnWithoutNotify(false);
}

} // namespace engine
