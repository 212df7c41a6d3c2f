#pragma once
#include <functional>
#include <memory>

#include "core/collections/MulticastDelegate.h"
#include "uikit/trigger/UIHandler.h"
#include "engine/scene/Ref.h"
#include "tutorial/GuideTypes.h"

namespace engine {
class GameObject;
}

namespace KV {

class Guidance;
class GuideTriggerListener;

// One step of a guide: it works on one target object and is complete when the target
// reports the step's action through its listener. A step listens from the moment it is
// made; only while it is current does its guide hang handlers on it, so the success of
// a step that is not current only marks it. Steps own their child.
class GuideNode {
public:
    using TickHandler = Delegate<engine::GameObject*>;
    using Callback = std::function<void()>;

    GuideNode(engine::GameObject* go, GuideNodeType nodeType, GuideNodeOperateType guideNodeOperateType);
    virtual ~GuideNode();
    GuideNode(const GuideNode&) = delete;
    GuideNode& operator=(const GuideNode&) = delete;

    GuideNode* parent = nullptr;
    std::unique_ptr<GuideNode> child;
    GuideNodeType nodeType;
    GuideNodeOperateType guideNodeOperateType;
    engine::Ref<engine::GameObject> go;
    engine::Ref<GuideTriggerListener> guiderTrigger;
    MulticastDelegate<engine::GameObject*> TickSuccessAction;
    bool tickSuccessful = false;
    MulticastDelegate<engine::GameObject*> TickFailureAction;
    float delayTime = 0.f;
    Callback BeginCall, EndCall;

    // Makes `node` this step's child; returns it.
    GuideNode* Add(std::unique_ptr<GuideNode> node);

    virtual void SuccessCallback(engine::GameObject* target);
    virtual void FailureCallback(engine::GameObject* target);
    void AddTickSuccessTrigger(const TickHandler& handler);
    void RemoveTickSuccessTrigger(const TickHandler& handler);
    // A drag-into step also fails when the pointer that went down on its parent's
    // target is released first.
    virtual void AddTickFailureTrigger(const TickHandler& handler);
    virtual void RemoveTickFailureTrigger(const TickHandler& handler);
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    // Sets the mask on the target and shows it; nothing without a mask.
    virtual void SetMark(Guidance* mask);
    virtual void SetMarkEvent(Callback beginCall, Callback endCall);
    // Switches the target's listener on or off.
    void SetTrigger(bool on);
    // Clears the chain from this step down: the listeners lose the steps' handlers and
    // leave their targets; the steps forget their targets and parents. The steps
    // themselves stay with the guide until it is dropped.
    void Clear();

protected:
    // Drops what the step still has pending (its timers); Clear calls it.
    virtual void OnClear() {}

private:
    UIHandler<engine::GameObject*>* OperateEvent();
};

} // namespace KV
