#pragma once
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"

namespace KV {

// A scroll view that tells others about its drags: after its own handling each drag
// handler raises its event, and the end of a drag also reports the drag vector (the
// screen movement from the begin-drag position to the end-drag position).
class ScrollRectWithDragEvent : public engine::ComponentOf<ScrollRectWithDragEvent, engine::ScrollRect> {
public:
    ScrollRectWithDragEvent() = default;
    ScrollRectWithDragEvent(const ScrollRectWithDragEvent& other) : ComponentOf(other) {}

    engine::UIEvent<engine::PointerEventData&> onBeginDrag;
    engine::UIEvent<engine::PointerEventData&> onDrag;
    engine::UIEvent<engine::PointerEventData&> onEndDrag;
    engine::UIEvent<engine::PointerEventData&, engine::Vector2> onEndVectorDrag;
    // The screen position at begin-drag; the drag vector once the drag ended.
    engine::Vector2 DragVector{0.f};

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
};

} // namespace KV
