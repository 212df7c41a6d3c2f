/*
 * Judges the direction of a drag once, when it begins, and sends its later events the same way,
 * either to the handlers on the ancestors or to the base scroll view, until the end of the drag
 * clears the choice.
 */
#include "uikit/scroll/ScrollRectEx.h"

#include <cmath>

#include "core/media/InputSystem.h"
#include "uikit/scroll/HorizontalPositionReport.h"

namespace KV {

using engine::PointerEventData;

void ScrollRectEx::OnInitializePotentialDrag(PointerEventData& e) {
    // Both sides hear of the press, since the direction is not judged until the drag begins.
    DoForParents<engine::IInitializePotentialDragHandler>(
        [&e](engine::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    ScrollRect::OnInitializePotentialDrag(e);
}

void ScrollRectEx::OnBeginDrag(PointerEventData& e) {
    float dx = std::abs(e.delta.x);
    float dy = std::abs(e.delta.y);
    // In a view that scrolls only vertically, a delta of (5, 2) goes to the ancestors, while (2,
    // 5) or a tie stays here.
    routeToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
    if (horizontal) {
        routeToParent = false;
        ScrollRect::OnBeginDrag(e);
    } else if (routeToParent) {
        DoForParents<engine::IBeginDragHandler>([&e](engine::IBeginDragHandler& h) { h.OnBeginDrag(e); });
    } else {
        ScrollRect::OnBeginDrag(e);
    }
}

void ScrollRectEx::OnDrag(PointerEventData& e) {
    PosOnStartDrag = InputSystem::sPointerPosition();
    if (routeToParent)
        DoForParents<engine::IDragHandler>([&e](engine::IDragHandler& h) { h.OnDrag(e); });
    else
        ScrollRect::OnDrag(e);
}

void ScrollRectEx::OnEndDrag(PointerEventData& e) {
    if (routeToParent)
        DoForParents<engine::IEndDragHandler>([&e](engine::IEndDragHandler& h) { h.OnEndDrag(e); });
    else
        ScrollRect::OnEndDrag(e);
    // Cleared only after the end event is sent, since the branch above still reads it.
    routeToParent = false;
    if (OnEndDragCallBack) {
        engine::Vector3 moved = InputSystem::sPointerPosition() - PosOnStartDrag;
        OnEndDragCallBack(engine::Vector2(moved.x, moved.y));
    }
}

void ScrollRectEx::Update() {
    ReportHorizontalPosition(horizontalNormalizedPosition(), lastHorizontalNormalizedPosition,
                             OnHorizontalNormalizedPositionCallBack);
}

} // namespace KV
