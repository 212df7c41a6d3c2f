/*
 * Walks the chain one step at a time: the current step's success or failure handler calls back
 * into Execute, which leaves that step and enters its child or parent. When there is no further
 * step, the guide system calls back into Tag and Exit on this same object.
 */
#include "tutorial/GuideBase.h"

#include "engine/scene/GameObject.h"
#include "tutorial/Guidance.h"
#include "tutorial/GuideNode.h"
#include "tutorial/GuideSystem.h"

namespace KV {

GuideBase::GuideBase(GuideShapeType type, KV::GuideCode code) : guideType(type), guideCode_(code) {}

GuideBase::~GuideBase() = default;

GuideNode* GuideBase::Add(std::unique_ptr<GuideNode> node) {
    guideHead = std::move(node);
    return guideHead.get();
}

void GuideBase::Start() {
    curNode = guideHead.get();
    Execute(ExType::Next);
}

void GuideBase::Execute(ExType exType) {
    // executeIndex is 0 until the first entry, so Start enters the head instead of skipping it.
    // With A then B, Start enters A (index 1) and A's success enters B (index 2).
    if (curNode && executeIndex > 0) {
        curNode->Exit();
        curNode->RemoveTickFailureTrigger(GuideNode::TickHandler(this, &GuideBase::FailureTickCall));
        curNode->RemoveTickSuccessTrigger(GuideNode::TickHandler(this, &GuideBase::NextNodeCall));
        GuideNode* next = exType == ExType::Next ? curNode->child.get() : curNode->parent;
        if (!next) {
            End();
            return;
        }
        curNode = next;
    }
    if (!curNode) return;
    curNode->AddTickSuccessTrigger(GuideNode::TickHandler(this, &GuideBase::NextNodeCall));
    curNode->AddTickFailureTrigger(GuideNode::TickHandler(this, &GuideBase::FailureTickCall));
    GuideNode* entered = curNode;
    entered->SetMark(PickMask());
    entered->Enter();
    ++executeIndex;
}

Guidance* GuideBase::PickMask() {
    // One mask serves the whole guide. Another shape type leaves it null, and the steps then run
    // without a mask.
    if (Guidance* kept = maskPrefabs.get()) return kept;
    Guidance* mask = nullptr;
    if (guideType == GuideShapeType::Circle) mask = CircleGuidance::OfRoot();
    else if (guideType == GuideShapeType::Rect) mask = RectGuidance::OfRoot();
    maskPrefabs = mask;
    return mask;
}

void GuideBase::NextNodeCall(engine::GameObject*) { Execute(ExType::Next); }

void GuideBase::FailureTickCall(engine::GameObject*) { Execute(ExType::Last); }

void GuideBase::End() { GuideSystem::TagGuide(guideCode_); }

void GuideBase::Exit() {
    // With no current step, a late Execute does nothing.
    curNode = nullptr;
    if (Guidance* mask = maskPrefabs.get()) {
        mask->gameObject().SetActive(false);
        maskPrefabs = nullptr;
    }
    if (guideHead) guideHead->Clear();
}

} // namespace KV
