/*
 * Relays begin, move and end of a drag to paired handler lists, the object-only list first.
 * Clearing is virtual, so a call through a UIBaseTrigger pointer empties the drag lists as well as
 * the inherited ones.
 */
#include "uikit/trigger/UIDragTrigger.h"

namespace KV {

void UIDragTrigger::OnDrag(engine::PointerEventData& e) {
    onDrag.Invoke(go());
    onEvenDrag.Invoke(go(), e);
}

void UIDragTrigger::OnBeginDrag(engine::PointerEventData& e) {
    onBeginDrag.Invoke(go());
    onEvenBeginDrag.Invoke(go(), e);
}

void UIDragTrigger::OnEndDrag(engine::PointerEventData& e) {
    onEndDrag.Invoke(go());
    onEvenEndDrag.Invoke(go(), e);
}

void UIDragTrigger::ClearAllEvents() {
    UIBaseTrigger::ClearAllEvents();
    for (VoidDelegate* d : {&onDrag, &onBeginDrag, &onEndDrag}) d->Clear();
    for (EventDelegate* d : {&onEvenDrag, &onEvenBeginDrag, &onEvenEndDrag}) d->Clear();
}

} // namespace KV
