#include "tutorial/GuideNode.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "tutorial/Guidance.h"
#include "tutorial/GuideTriggerListener.h"

namespace KV {

GuideNode::GuideNode(engine::GameObject* target, GuideNodeType type, GuideNodeOprateType oprateType)
    : nodeType(type), guideNodeOprateType(oprateType), go(target) {
    guiderTrigger = GuideTriggerListener::GetListener(target);
    if (auto* event = OperateEvent()) *event += TickHandler(this, &GuideNode::SuccessCallback);
}

GuideNode::~GuideNode() = default;

UIHandler<engine::GameObject*>* GuideNode::OperateEvent() {
    GuideTriggerListener* l = guiderTrigger.get();
    if (!l) return nullptr;
    switch (guideNodeOprateType) {
    case GuideNodeOprateType::Click: return &l->onClick;
    case GuideNodeOprateType::Down: return &l->onDown;
    case GuideNodeOprateType::Drag: return &l->onDrag;
    case GuideNodeOprateType::DragEnter: return &l->onEnter;
    case GuideNodeOprateType::Exit: return &l->onExit;
    case GuideNodeOprateType::Up: return &l->onUp;
    case GuideNodeOprateType::Press: return &l->onPress;
    case GuideNodeOprateType::PressUp: return &l->onPressUp;
    }
    return nullptr;
}

GuideNode* GuideNode::Add(std::unique_ptr<GuideNode> node) {
    child = std::move(node);
    child->parent = this;
    return child.get();
}

void GuideNode::SuccessCallback(engine::GameObject* target) {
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
    if (guideNodeOprateType == GuideNodeOprateType::DragEnter && parent)
        if (GuideTriggerListener* up = parent->guiderTrigger.get())
            up->onUp += TickHandler(this, &GuideNode::FailureCallback);
}

void GuideNode::RemoveTickFailureTrigger(const TickHandler& handler) {
    TickFailureAction.Remove(handler);
    if (guideNodeOprateType == GuideNodeOprateType::DragEnter && parent)
        if (GuideTriggerListener* up = parent->guiderTrigger.get())
            up->onUp -= TickHandler(this, &GuideNode::FailureCallback);
}

void GuideNode::SetMarkt(Guidance* mask) {
    if (!mask) return;
    engine::GameObject* target = go.get();
    mask->Init(target ? target->GetComponent<engine::Image>() : nullptr);
    mask->ShrinkBeginEvent = BeginCall;
    mask->ShrinkEndEvent = EndCall;
    mask->gameObject().SetActive(true);
}

void GuideNode::SetMarktEvent(Callback beginCall, Callback endCall) {
    BeginCall = std::move(beginCall);
    EndCall = std::move(endCall);
}

void GuideNode::SetTrgger(bool on) {
    if (GuideTriggerListener* l = guiderTrigger.get()) l->SetEnabled(on);
}

void GuideNode::Clear() {
    if (child) child->Clear();
    OnClear();
    if (GuideTriggerListener* l = guiderTrigger.get()) {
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
