/*
 * Links one target's pointer events to the guide. The constructor hooks SuccessCallback to the
 * listener event that matches the operate type, and the callbacks pass the result to whatever
 * handlers the guide has hung on the step. Clear takes the links apart again.
 */
#include "tutorial/GuideNode.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "tutorial/Guidance.h"
#include "tutorial/GuideTriggerListener.h"

namespace KV {

GuideNode::GuideNode(engine::GameObject* target, GuideNodeType type, GuideNodeOperateType operateType)
    : nodeType(type), guideNodeOperateType(operateType), go(target) {
    // Without a listener nothing is hooked, and the step gets no success from its target.
    guiderTrigger = GuideTriggerListener::GetListener(target);
    if (auto* event = OperateEvent()) *event += TickHandler(this, &GuideNode::SuccessCallback);
}

GuideNode::~GuideNode() = default;

UIHandler<engine::GameObject*>* GuideNode::OperateEvent() {
    GuideTriggerListener* l = guiderTrigger.get();
    if (!l) return nullptr;
    switch (guideNodeOperateType) {
    case GuideNodeOperateType::Click: return &l->onClick;
    case GuideNodeOperateType::Down: return &l->onDown;
    case GuideNodeOperateType::Drag: return &l->onDrag;
    case GuideNodeOperateType::DragEnter: return &l->onEnter;
    case GuideNodeOperateType::Exit: return &l->onExit;
    case GuideNodeOperateType::Up: return &l->onUp;
    case GuideNodeOperateType::Press: return &l->onPress;
    case GuideNodeOperateType::PressUp: return &l->onPressUp;
    }
    return nullptr;
}

GuideNode* GuideNode::Add(std::unique_ptr<GuideNode> node) {
    child = std::move(node);
    // `node` must not be null, as its parent link is written here. A child added earlier is
    // destroyed by the assignment above.
    child->parent = this;
    return child.get();
}

void GuideNode::SuccessCallback(engine::GameObject* target) {
    // Set before the handlers run, so that a failure raised by them or by a later pointer release
    // is ignored in FailureCallback.
    tickSuccessful = true;
    TickSuccessAction.Invoke(target);
}

void GuideNode::FailureCallback(engine::GameObject* target) {
    if (tickSuccessful) return;
    TickFailureAction.Invoke(target);
}

void GuideNode::AddTickSuccessTrigger(const TickHandler& handler) { TickSuccessAction.Add(handler); }

void GuideNode::RemoveTickSuccessTrigger(const TickHandler& handler) { TickSuccessAction.Remove(handler); }

void GuideNode::AddTickFailureTrigger(const TickHandler& handler) {
    TickFailureAction.Add(handler);
    // The parent's target is where the drag begins. Releasing the pointer there before this step
    // succeeds raises FailureCallback, and the guide goes back to the parent step so the drag can
    // be tried again.
    if (guideNodeOperateType == GuideNodeOperateType::DragEnter && parent)
        if (GuideTriggerListener* up = parent->guiderTrigger.get())
            up->onUp += TickHandler(this, &GuideNode::FailureCallback);
}

void GuideNode::RemoveTickFailureTrigger(const TickHandler& handler) {
    TickFailureAction.Remove(handler);
    // Must test the same conditions as the add, and needs the parent link, so it has to run before
    // Clear resets `parent`.
    if (guideNodeOperateType == GuideNodeOperateType::DragEnter && parent)
        if (GuideTriggerListener* up = parent->guiderTrigger.get())
            up->onUp -= TickHandler(this, &GuideNode::FailureCallback);
}

void GuideNode::SetMark(Guidance* mask) {
    if (!mask) return;
    engine::GameObject* target = go.get();
    mask->Init(target ? target->GetComponent<engine::Image>() : nullptr);
    // The mask is shared by the guide's steps: assigning even empty callbacks removes those of the
    // previous step. They are set before the mask is shown.
    mask->ShrinkBeginEvent = BeginCall;
    mask->ShrinkEndEvent = EndCall;
    mask->gameObject().SetActive(true);
}

void GuideNode::SetMarkEvent(Callback beginCall, Callback endCall) {
    BeginCall = std::move(beginCall);
    EndCall = std::move(endCall);
}

void GuideNode::SetTrigger(bool on) {
    if (GuideTriggerListener* l = guiderTrigger.get()) l->SetEnabled(on);
}

void GuideNode::Clear() {
    if (child) child->Clear();
    // Pending work is dropped while the step still has its target and listener.
    OnClear();
    if (GuideTriggerListener* l = guiderTrigger.get()) {
        // Empties the lists whole, so handlers that other steps or code hung on the same listener
        // go too.
        for (auto* list : {&l->onClick, &l->onDown, &l->onDrag, &l->onEnter, &l->onExit, &l->onPress, &l->onPressUp,
                           &l->onUp})
            list->Clear();
    }
    GuideTriggerListener::RemoveListener(go.get());
    guiderTrigger = nullptr;
    go = nullptr;
    parent = nullptr;
}

} // namespace KV
