#pragma once
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {

// A trigger that also tells long presses: once a press has been held longer than
// `PressLimit` (summed from game frame times) it raises press-in once, then pressing
// on every later frame, and press-up with the press's length when it is released.
class UIPressTrigger : public engine::ComponentOf<UIPressTrigger, UIBaseTrigger> {
public:
    using VoidPressDelegate = UIHandler<engine::GameObject*, float>;
    using EventPressDelegate = UIHandler<engine::GameObject*, float, engine::PointerEventData&>;

    UIPressTrigger() { WantUpdate(); }
    // A copy keeps the threshold; handlers and press state are not copied.
    UIPressTrigger(const UIPressTrigger& other);
    void Load(const nlohmann::json& properties) override;

    VoidPressDelegate onPressIn, onPressing, onPressUp;
    EventPressDelegate onEvenPressIn, onEvenPressing, onEvenPressUp;

    float PressingTime = 0.f;
    float PressDuration = 0.f;
    float PressLimit = 0.3f;
    float OldLimit = 0.f;
    engine::PointerEventData PressEven;
    bool IsPointerDown = false;
    bool IsPressIn = false;
    float Downtime = 0.f;
    float Uptime = 0.f;

    // Keeps the present threshold in OldLimit and uses `pressLimit`.
    void SetPressLimit(float pressLimit);
    void ResetPressLimit() { PressLimit = OldLimit; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void ClearAllEvents() override;

protected:
    void Update() override;
    // A press in progress ends without callbacks.
    void OnDisable() override;

private:
    void EndPress();
};

} // namespace KV
