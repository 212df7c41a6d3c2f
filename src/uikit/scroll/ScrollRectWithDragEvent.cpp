/*
 * Holds the begin-drag position in DragVector until the drag ends, then turns it into the
 * movement.
 */
#include "uikit/scroll/ScrollRectWithDragEvent.h"

namespace KV {

void ScrollRectWithDragEvent::OnBeginDrag(engine::PointerEventData& e) {
    ScrollRect::OnBeginDrag(e);
    DragVector = e.position;
    onBeginDrag.Invoke(e);
}

void ScrollRectWithDragEvent::OnDrag(engine::PointerEventData& e) {
    ScrollRect::OnDrag(e);
    onDrag.Invoke(e);
}

void ScrollRectWithDragEvent::OnEndDrag(engine::PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    onEndDrag.Invoke(e);
    // From (100, 50) to (160, 40) gives (60, -10); onEndDrag listeners above still saw the start.
    DragVector = e.position - DragVector;
    onEndVectorDrag.Invoke(e, DragVector);
}

} // namespace KV
