#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

// The toggles of one choice: at most one of them is on, and unless switching off is
// allowed one always is (checked once its toggles have registered).
class ToggleGroup : public ComponentOf<ToggleGroup, UIBehaviour> {
public:
    void Load(const nlohmann::json& properties) override;

    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With switching off not allowed and none on, turns the first one on.
    void EnsureValidState();
    std::vector<Toggle*> toggles() const;

    ToggleGroup() { WantLateUpdate(); }
    ToggleGroup(const ToggleGroup&) = default;

protected:
    // Once its toggles have registered (the first late update after it is enabled).
    void LateUpdate() override;
    void OnEnable() override { checked_ = false; }

private:
    std::vector<Ref<Toggle>> toggles_;
    bool checked_ = false;
};

} // namespace engine
