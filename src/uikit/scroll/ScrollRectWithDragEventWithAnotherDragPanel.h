#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"
#include "uikit/trigger/UIDragTrigger.h"

namespace KV {

// A scroll view that can also be dragged through its child "Handle": the handle's drag
// relay feeds this view's own drag handlers, which raise their events after the view's
// handling. It also reports its horizontal position when it moved by 0.01 or more.
class ScrollRectWithDragEventWithAnotherDragPanel
    : public engine::ComponentOf<ScrollRectWithDragEventWithAnotherDragPanel, engine::ScrollRect> {
public:
    ScrollRectWithDragEventWithAnotherDragPanel() { WantUpdate(); }
    // A copy finds its own handle when it wakes.
    ScrollRectWithDragEventWithAnotherDragPanel(const ScrollRectWithDragEventWithAnotherDragPanel& other)
        : ComponentOf(other) {}

    // The drag relay on the child "Handle", or none.
    engine::Ref<::KV::UIDragTrigger> UIDragTrigger;
    engine::UIEvent<float> onHorizontalNormalizedPositionCallBack;
    float lastHorizontalNormalizedPosition = 0.f;
    engine::UIEvent<engine::PointerEventData&> onBeginDrag;
    engine::UIEvent<engine::PointerEventData&> onDrag;
    engine::UIEvent<engine::PointerEventData&> onEndDrag;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace KV
