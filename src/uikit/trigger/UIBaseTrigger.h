#pragma once
#include <limits>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "uikit/trigger/UIHandler.h"

namespace KV {

// The trigger of a touchable UI object: receives the UI toolkit's pointer and
// selection events for its object and relays each to the handler lists screens
// fill. Clicks within `ThroughTime` of the last single click count as double clicks,
// timed on the game's real-time clock (which runs with the frames, so a run driven at
// a fixed step times them the same however fast the machine is); a single click with
// `onClick` subscribers plays the click sound.
class UIBaseTrigger : public engine::ComponentOf<UIBaseTrigger, engine::UIBehaviour>,
                      public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerUpHandler,
                      public engine::ISelectHandler,
                      public engine::IDeselectHandler,
                      public engine::IUpdateSelectedHandler {
public:
    using VoidDelegate = UIHandler<engine::GameObject*>;
    using EventDelegate = UIHandler<engine::GameObject*, engine::PointerEventData&>;
    using BaseEventDelegate = UIHandler<engine::GameObject*, engine::BaseEventData&>;

    static constexpr const char* ClickSound = "SE_UI_Decide";
    // Before every moment: the first click is always a single click.
    static constexpr double NeverClicked = -std::numeric_limits<double>::infinity();

    UIBaseTrigger() = default;
    // A copy keeps the settings; handlers are not copied.
    UIBaseTrigger(const UIBaseTrigger& other);
    void Load(const nlohmann::json& properties) override;

    // The trigger on the object, added when there is none (null for a null object).
    static UIBaseTrigger* Get(engine::GameObject* go);

    VoidDelegate onClick, onSilenceClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDeselect,
        onScroll, onDoubleClick;
    EventDelegate onEvenClick, onEvenDown, onEvenEnter, onEvenExit, onEvenUp, onEvenScroll, onEvenDoubleClick;
    BaseEventDelegate onEvenSelect, onEventDeselect, onEvenUpdateSelect;

    // The double-click window in seconds.
    float ThroughTime = 0.5f;
    // Real time in seconds since start-up of the last single click.
    double OnClickTime = NeverClicked;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;
    void OnUpdateSelected(engine::BaseEventData& eventData) override;
    // Drops the handlers of every list except onSilenceClick, onDeselect and onEventDeselect.
    virtual void ClearAllEvents();

protected:
    engine::GameObject* go() { return &gameObject(); }
};

} // namespace KV
