/*
 * Adds drag relaying on top of the click, press and selection handling inherited from
 * UIBaseTrigger, whose go() supplies the object passed to handlers.
 */
#pragma once
#include "engine/ui/EventInterfaces.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {

// A trigger that also relays the three drag events of its object.
class UIDragTrigger : public engine::ComponentOf<UIDragTrigger, UIBaseTrigger>,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    UIDragTrigger() = default;
    // The drag lists are not named here, so they start empty in a copy, and its handlers must be
    // subscribed anew.
    UIDragTrigger(const UIDragTrigger& other) : ComponentOf(other) {}

    VoidDelegate onDrag, onBeginDrag, onEndDrag;
    EventDelegate onEvenDrag, onEvenBeginDrag, onEvenEndDrag;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void ClearAllEvents() override;
};

} // namespace KV
