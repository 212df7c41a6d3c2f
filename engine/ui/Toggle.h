#pragma once
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

// An on/off control; its graphic (a check mark) shows while it is on. In a group at
// most one toggle is on, and unless the group allows all off one always is.
class Toggle : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
    void Load(const nlohmann::json& properties) override;
    void OnCloned(const CloneMap& map) override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    UIEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    void InternalToggle();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    std::string groupPath_, graphicPath_;
};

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
