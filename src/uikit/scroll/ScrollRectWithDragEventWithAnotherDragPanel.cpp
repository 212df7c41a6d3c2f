/*
 * Gives a scroll view two sources of drags, its own pointer events and those of a relay on a
 * child, and brings both through the same three handlers. Awake makes the link, and Update watches
 * the position separately, so movement without a drag is noticed too.
 */
#include "uikit/scroll/ScrollRectWithDragEventWithAnotherDragPanel.h"

#include "core/media/GameObjectExtension.h"
#include "engine/scene/GameObject.h"
#include "uikit/scroll/HorizontalPositionReport.h"

namespace KV {

using engine::PointerEventData;

void ScrollRectWithDragEventWithAnotherDragPanel::Awake() {
    ScrollRect::Awake();
    engine::Transform* handle = transform().Find("Handle");
    // Without the child the view still scrolls by its own drags.
    if (!handle) return;
    // The qualified name is needed because the member UIDragTrigger hides the class of that name
    // here.
    auto* relay = GameObjectExtension::GetOrAddComponent<::KV::UIDragTrigger>(&handle->gameObject(), true);
    UIDragTrigger = relay;
    if (!relay) return;
    // The relay may outlive this view: each forward checks that the view still exists.
    engine::Ref<ScrollRectWithDragEventWithAnotherDragPanel> self(this);
    relay->onEvenBeginDrag += [self](engine::GameObject*, PointerEventData& e) {
        if (auto* view = self.get()) view->OnBeginDrag(e);
    };
    relay->onEvenDrag += [self](engine::GameObject*, PointerEventData& e) {
        if (auto* view = self.get()) view->OnDrag(e);
    };
    relay->onEvenEndDrag += [self](engine::GameObject*, PointerEventData& e) {
        if (auto* view = self.get()) view->OnEndDrag(e);
    };
}

void ScrollRectWithDragEventWithAnotherDragPanel::OnBeginDrag(PointerEventData& e) {
    ScrollRect::OnBeginDrag(e);
    onBeginDrag.Invoke(e);
}

void ScrollRectWithDragEventWithAnotherDragPanel::OnDrag(PointerEventData& e) {
    // Scrolling first lets onDrag listeners read the position after this event.
    ScrollRect::OnDrag(e);
    onDrag.Invoke(e);
}

void ScrollRectWithDragEventWithAnotherDragPanel::OnEndDrag(PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    onEndDrag.Invoke(e);
}

void ScrollRectWithDragEventWithAnotherDragPanel::Update() {
    ReportHorizontalPosition(horizontalNormalizedPosition(), lastHorizontalNormalizedPosition,
                             onHorizontalNormalizedPositionCallBack);
}

} // namespace KV
