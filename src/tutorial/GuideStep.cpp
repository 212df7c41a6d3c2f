/*
 * Carries out a step's plan. The guide calls SetMark before Enter, and each acts at once or
 * through its own timer; ShowHint then fills the overlay page. Exit cancels what is still waiting
 * and undoes the block and the text canvas order.
 */
#include "tutorial/GuideStep.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/Guidance.h"
#include "tutorial/GuideKey.h"
#include "tutorial/UIGuide.h"

namespace KV {

GuideStep::GuideStep(engine::GameObject* target, Plan plan, GuideNodeOperateType operateType, GuideNodeType nodeType)
    : GuideNode(target, nodeType, operateType), plan_(plan) {
    if (plan_.delayHand || plan_.delayMask) delayTime = Delay;
    if (plan_.block) {
        // GuideNode::SetMark hands this to the mask as its shrink-end event; it lifts the block
        // that Enter puts up.
        EndCall = [this] {
            if (UIGuide* page = WQUIPage::GetPage<UIGuide>()) page->ShowMark(false);
            SetTrigger(true);
        };
    }
}

// The timer callbacks capture `this`, so none may outlive the step.
GuideStep::~GuideStep() { CancelTimers(); }

void GuideStep::CancelTimers() {
    markHandle.Cancel();
    guideHandle.Cancel();
}

void GuideStep::OnClear() { CancelTimers(); }

void GuideStep::SetMark(Guidance* mask) {
    if (!plan_.delayMask) {
        GuideNode::SetMark(mask);
        return;
    }
    // Held as a Ref because the mask may be gone when the delay ends; `go` is tested for the same
    // reason, as Clear resets it.
    engine::Ref<Guidance> kept(mask);
    qo_Timer::In(delayTime, [this, kept] {
        markHandle.Cancel();
        if (go) GuideNode::SetMark(kept.get());
    }, &markHandle);
}

void GuideStep::Enter() {
    if (plan_.raiseOnEnter) GuideKey::Raise(plan_.raiseOnEnter);
    if (plan_.block) {
        if (UIGuide* page = WQUIPage::GetOrShow<UIGuide>()) page->ShowMark(true);
        // With the listener off, a click on the target cannot complete the step yet.
        SetTrigger(false);
    }
    if (!plan_.delayHand) {
        ShowHint();
        return;
    }
    qo_Timer::In(delayTime, [this] {
        guideHandle.Cancel();
        if (go) ShowHint();
    }, &guideHandle);
}

void GuideStep::ShowHint() {
    engine::GameObject* target = go.get();
    UIGuide* page = WQUIPage::GetOrShow<UIGuide>();
    if (!target || !page) return;
    if (plan_.hand)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&target->transform())) page->ShowClickGuide(rect);
    if (plan_.text) {
        // A target at (2, 3) with offset (0, 4) puts the text at (2, 7).
        engine::Vector3 at = target->transform().position();
        page->ShowText(plan_.text, engine::Vector2(at.x + plan_.textAt.x, at.y + plan_.textAt.y));
    }
    if (plan_.textCanvas) page->SetTextCanvas(plan_.textCanvas);
    if (plan_.setOnShow) GuideKey::Set(plan_.setOnShow, 1);
    if (plan_.log) engine::log::Debug("{}", plan_.log);
}

void GuideStep::Exit() {
    // Leaving 0.3 s into the 0.5 s delay must not let the hand or mask appear afterwards.
    CancelTimers();
    // GetPage is used here rather than GetOrShow, so leaving does not open the overlay.
    if (plan_.textCanvas)
        if (UIGuide* page = WQUIPage::GetPage<UIGuide>()) page->SetTextCanvas(TextCanvasDefault);
    if (plan_.closeOnExit) WQUIPage::ClosePage<UIGuide>();
    if (plan_.block) SetTrigger(true);
    if (plan_.raiseOnExit) GuideKey::Raise(plan_.raiseOnExit);
}

} // namespace KV
