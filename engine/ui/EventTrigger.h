/*
 * Relays UI events to callbacks that can be set at run time. Each handler override passes its
 * event with the matching kind to Run, which calls the entries of that kind in triggers. Because
 * the class implements all these interfaces, an active trigger counts as a handler for every one
 * of them even with no entries, so an event sent up the hierarchy stops at its object and does not
 * reach handlers above.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Receives every pointer, drag and selection event of its object and hands each to the
// callbacks listed for its kind. Its handlers are virtual so that a derived relay can
// take the events itself.
class EventTrigger : public ComponentOf<EventTrigger, UIBehaviour>,
                     public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                     public IPointerUpHandler, public IPointerClickHandler, public IInitializePotentialDragHandler,
                     public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IDropHandler,
                     public IScrollHandler, public IUpdateSelectedHandler, public ISelectHandler,
                     public IDeselectHandler, public IMoveHandler, public ISubmitHandler, public ICancelHandler {
public:
    enum class EventTriggerType {
        PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll, UpdateSelected,
        Select, Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel,
    };
    // One kind of event with its list of listeners.
    struct Entry {
        EventTriggerType eventID;
        UIEvent<BaseEventData&> callback;
    };
    // Add keeps to one entry per kind when it fills the list alone. Entries put in directly may
    // repeat a kind, and Run then calls them all in list order.
    std::vector<Entry> triggers;

    // Adds a callback for one kind of event.
    void Add(EventTriggerType type, std::function<void(BaseEventData&)> callback);

    // Callbacks take the base type, so one that needs the position or button must cast to
    // PointerEventData. That holds for the pointer, drag, drop and scroll kinds.
    void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Run(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
    // Handling drags makes this object the drag target of a press on it or below it, unless a
    // nearer object handles them.
    void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Run(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Run(EventTriggerType::Scroll, e); }
    void OnUpdateSelected(BaseEventData& e) override { Run(EventTriggerType::UpdateSelected, e); }
    // A press on or below this object keeps it selected, if it already is, as long as no nearer
    // object handles select.
    void OnSelect(BaseEventData& e) override { Run(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Run(EventTriggerType::Deselect, e); }
    void OnMove(BaseEventData& e) override { Run(EventTriggerType::Move, e); }
    void OnSubmit(BaseEventData& e) override { Run(EventTriggerType::Submit, e); }
    void OnCancel(BaseEventData& e) override { Run(EventTriggerType::Cancel, e); }

private:
    void Run(EventTriggerType type, BaseEventData& e);
};

} // namespace engine
