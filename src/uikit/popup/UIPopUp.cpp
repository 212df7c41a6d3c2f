/*
 * Runs one shared popup page: Awake looks up the parts in the template, the setters switch single
 * parts on, and timers, tweens or buttons end them. The box, the tip and the two bubbles share the
 * page through their on-marks: a part that ends drops its own mark first, then closes the page if
 * no other mark is up, or else hides just itself. The info panel and the context tips close the
 * page without asking the marks. Both bubbles run through the same code, with a Bubble record
 * pointing at the fields of its side.
 */
#include "uikit/popup/UIPopUp.h"

#include <algorithm>

#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "uikit/root/MainCameraView.h"
#include "uikit/root/UIScreenPoint.h"
#include "uikit/root/WQUIRoot.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

// An empty reference means nothing to do in these helpers, so callers can pass parts that the
// template did not have.
void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (engine::GameObject* g = go.get()) g->SetActive(value);
}

void SetActive(const engine::Ref<engine::Transform>& t, bool value) {
    if (engine::Transform* tf = t.get()) tf->gameObject().SetActive(value);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* l = label.get()) l->SetText(text);
}

std::string Language(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

} // namespace

UIPopUp::UIPopUp()
    : TWQUIPage(UIType::PopUp, UIMode::NeedBack, UICollider::Normal, UISType::Normal, UIExceptable::False) {}

UIPopUp::~UIPopUp() {
    for (engine::TweenPtr* t : {&bubbleLeftTween, &bubbleRightTween, &bufferInfoTw})
        if (*t) (*t)->Kill();
    if (tipMoveTween) tipMoveTween->Kill();
}

// A missing part is logged and comes back as null; the callers skip it, and the rest of the page
// is still built.
engine::GameObject* UIPopUp::Child(const char* path) const {
    engine::Transform* t = transform() ? transform()->Find(path) : nullptr;
    if (!t) engine::log::Error("[UI] UIPopUp: the template has no \"{}\".", path);
    return t ? &t->gameObject() : nullptr;
}

void UIPopUp::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    BGGO = Child("BG");
    SetActive(BGGO, false);
    waiting = Child("Waiting");
    SetActive(waiting, false);
    if (engine::GameObject* box = Child("PopFrame")) {
        boxTF_B = &box->transform();
        if (auto* t = box->transform().Find("Text01")) text01_B = t->gameObject().GetComponent<engine::Text>();
        box->SetActive(false);
    }
    if (UIBaseTrigger* option = Trigger(E_UITrigger::Option01_PopFrame_UIPopUp)) {
        option01_ = &option->gameObject();
        option01_Text_B = option->gameObject().GetComponentInChildren<engine::Text>(true);
        option->onClick += [this](engine::GameObject*) { OnOption01(); };
    }
    if (UIBaseTrigger* option = Trigger(E_UITrigger::Option02_PopFrame_UIPopUp)) {
        option02_Text_B = option->gameObject().GetComponentInChildren<engine::Text>(true);
        option->onClick += [this](engine::GameObject*) { OnOption02(); };
    }
    if (engine::GameObject* tips = Child("Tips")) {
        Tips1 = tips->GetComponent<engine::Text>();
        // Tips start one unit above the authored position; this stored point is also where a
        // finished tip is put back.
        tips_oPos = tips->transform().position() + engine::Vector3(0.f, 1.f, 0.f);
        tips->SetActive(false);
    }
    BuildBubble(left_, "BubbleMessageLeft", true);
    BuildBubble(right_, "BubbleMessageRight", false);
    if (engine::GameObject* panel = Child("Buffers")) {
        bufferInfoTF = &panel->transform();
        // Collapsed from the start, so that the first showing grows from nothing.
        panel->transform().SetLocalScale(engine::Vector3(0.f));
        bufferNamePref = Child("Buffers/Name");
        bufferPropertyPref = Child("Buffers/info");
        bufferInfoTw = engine::Tweens::Scale(panel->transform(), engine::Vector3(1.f, 1.f, 0.f), 0.2f);
        SetActive(bufferNamePref, false);
        SetActive(bufferPropertyPref, false);
        panel->SetActive(false);
    }
    if (engine::GameObject* panel = Child("ContextTips")) contextTipsTf = &panel->transform();
    changeLanguageBg = Child("LanguageChanging");
    SetActive(changeLanguageBg, false);
}

// Splits the work between two objects: the root carries position and active state, its first child
// carries the scale. If either is missing there is no tween, and SetBubble then ignores messages
// for that side.
void UIPopUp::BuildBubble(Bubble& bubble, const char* path, bool alongX) {
    engine::GameObject* go = Child(path);
    if (!go) return;
    *bubble.tf = &go->transform();
    *bubble.text = go->GetComponentInChildren<engine::Text>(true);
    engine::Transform* body = go->transform().GetChild(0);
    if (body) {
        // Read before the tween collapses the body, since this is the scale to grow back to: an
        // authored 1.2 gives a run from 0 to 1.2.
        const engine::Vector3 authored = body->localScale();
        engine::ValueTweenPtr<float> grow = alongX ? engine::Tweens::ScaleX(*body, authored.x, BubbleGrowTime)
                                                   : engine::Tweens::ScaleY(*body, authored.y, BubbleGrowTime);
        grow->From(0.f);
        // One tween serves every showing, forwards to grow and backwards to shrink, so it has to
        // outlive its own completion.
        grow->SetAutoKill(false);
        // Paused before the callbacks are attached, so this first pause does not reach
        // BubbleNotice.
        grow->Pause();
        Bubble* b = &bubble;
        grow->OnPlay([this, b] { BubbleNotice(*b); });
        grow->OnPause([this, b] { BubbleNotice(*b); });
        *bubble.tween = grow;
    }
    go->SetActive(false);
}

void UIPopUp::Hide() {
    // Reset leaves the info panel's timer alone; without this it could fire later and close a page
    // that has been opened again.
    showBufferHandle.Cancel();
    WQUIPage::Hide();
    Reset();
}

void UIPopUp::Reset() {
    // The single-option box switches this button off and the double-option box does not switch it
    // on, so it is restored here.
    SetActive(option01_, true);
    isBoxOn_B = false;
    SetActive(boxTF_B, false);
    SetActive(BGGO, false);
    isTipsOn = false;
    curTipText.clear();
    // The box setters keep the present action when none is given; a leftover one would otherwise
    // run from a later box.
    option01Action_B = nullptr;
    option02Action_B = nullptr;
    if (engine::Text* tip = Tips1.get()) {
        tip->transform().SetPosition(tips_oPos);
        tip->gameObject().SetActive(false);
    }
    for (Bubble* b : {&left_, &right_}) {
        *b->on = false;
        SetActive(*b->tf, false);
        b->closeHandle->Cancel();
        b->swapHandle.Cancel();
        // Back to collapsed, so that the next bubble grows (and shows) again.
        if (auto& t = *b->tween) {
            // Rewinding can raise the pause callback at elapsed zero. With all marks down
            // BubbleNotice would then close the page from inside the reset, so the flag silences
            // it.
            resetting_ = true;
            t->Rewind();
            resetting_ = false;
        }
    }
    SetActive(waiting, false);
    SetActive(contextTipsTf, false);
    SetActive(changeLanguageBg, false);
}

void UIPopUp::CloseSelf() { WQUIPage::ClosePage(this); }

// ---- The box ----

std::string UIPopUp::ViewName() const {
    auto shown = [](const engine::GameObject* go) { return go && go->activeSelf(); };
    if (isBoxOn_B) return "Box";
    if (contextTipsTf && shown(&contextTipsTf->gameObject())) return "ContextTips";
    // A panel that is scaling away still counts here, because it is deactivated at the end of that
    // tween.
    if (bufferInfoTF && shown(&bufferInfoTF->gameObject())) return "ComponentInfo";
    if (isTipsOn) return "Tip";
    if (isBubbleLeftOn || isBubbleRightOn) return "Bubble";
    if (shown(waiting.get())) return "Waiting";
    return {};
}

void UIPopUp::ShowBox() {
    // Lets a button handler notice that its own action has opened another box.
    ++boxSerial_;
    isBoxOn_B = true;
    SetActive(boxTF_B, true);
    SetActive(BGGO, true);
    if (engine::Transform* box = boxTF_B.get()) {
        box->SetLocalScale(engine::Vector3(0.f));
        engine::Tweens::Scale(*box, 1.f, BoxGrowTime);
    }
}

void UIPopUp::SetDoubleOptionBox_B(const std::string& _text01, const std::shared_ptr<engine::Sprite>&,
                                   const std::string&, std::optional<std::string> _OptionText01,
                                   std::optional<std::string> _OptionText02, Action _Option1Action,
                                   Action _Option2Action) {
    // Before the page is built the call is dropped whole: neither texts nor actions are kept for
    // later.
    if (!Built()) return;
    SetText(text01_B, _text01);
    if (_OptionText01) SetText(option01_Text_B, *_OptionText01);
    if (_OptionText02) SetText(option02_Text_B, *_OptionText02);
    if (_Option1Action) option01Action_B = std::move(_Option1Action);
    if (_Option2Action) option02Action_B = std::move(_Option2Action);
    SetActive(waiting, false);
    ShowBox();
}

void UIPopUp::SetSingleOptionBox_B(const std::string& _text01, const std::shared_ptr<engine::Sprite>&,
                                   const std::string&, std::optional<std::string> _OptionText02,
                                   Action _Option2Action) {
    if (!Built()) return;
    SetActive(waiting, false);
    SetText(text01_B, _text01);
    if (_OptionText02) SetText(option02_Text_B, *_OptionText02);
    if (_Option2Action) option02Action_B = std::move(_Option2Action);
    // Leaves the second button as the one way to answer; its action is the one stored above.
    SetActive(option01_, false);
    ShowBox();
}

void UIPopUp::OnOption01() {
    const int serial = boxSerial_;
    // Runs a copy, because the action may set a new box or reset the page and so replace the
    // stored function while it is still executing.
    if (Action act = option01Action_B) act();
    if (boxSerial_ != serial) return;  // the action set a new box
    option01Action_B = nullptr;
    option02Action_B = nullptr;
    CloseBox_B();
}

void UIPopUp::OnOption02() {
    const int serial = boxSerial_;
    // Cleared before the second action runs, so that a new box opened by it without a first action
    // does not inherit this one.
    option01Action_B = nullptr;
    if (Action act = option02Action_B) act();
    // With serial 4 on entry, a box set by the action makes it 5; the new box then keeps its
    // actions and stays open.
    if (boxSerial_ != serial) return;
    option02Action_B = nullptr;
    CloseBox_B();
}

void UIPopUp::CloseBox_B() {
    if (!Built()) return;
    isBoxOn_B = false;
    // Something else is still showing, so the page must stay: the box goes with its background,
    // and its actions are dropped.
    if (isTipsOn || isBubbleLeftOn || isBubbleRightOn) {
        option01Action_B = nullptr;
        option02Action_B = nullptr;
        SetActive(boxTF_B, false);
        SetActive(BGGO, false);
        return;
    }
    CloseSelf();
}

// ---- The tip ----

void UIPopUp::SetTips(std::int32_t tipLanguageID) { SetTips(Language(tipLanguageID)); }

void UIPopUp::SetTips(const std::string& tip) {
    engine::Text* label = Tips1.get();
    if (!label) return;
    // Repeating the tip that is on screen does not restart it; a different text replaces it at
    // once.
    if (isTipsOn && curTipText == tip) return;
    isTipsOn = true;
    curTipText = tip;
    label->SetText(tip);
    label->gameObject().SetActive(true);
    // An earlier tip's sequence would end this one early.
    if (tipMoveTween) tipMoveTween->Kill();
    engine::Ref<engine::Text> ref(label);
    const engine::Vector3 start = tips_oPos;
    auto seq = engine::Tweens::Sequence();
    // The rise is relative and a killed tip can leave the label halfway up, so each run first goes
    // back to the start.
    seq->AppendCallback([ref, start] {
        if (engine::Text* l = ref.get()) l->transform().SetPosition(start);
    });
    // Takes no time but restores full opacity, which the previous tip's fade may have lowered.
    seq->Append(engine::Tweens::Fade(*label, 1.f, 0.f));
    auto rise = engine::Tweens::Move(label->transform(), engine::Vector3(0.f, 2.f, 0.f), 1.f);
    rise->SetRelative().SetEase(engine::Ease::OutQuad);
    seq->Append(rise);
    // Placed at 0.7 s and lasting 0.3 s, the fade ends together with the one-second rise.
    seq->Insert(0.7f, engine::Tweens::Fade(*label, 0.f, 0.3f));
    seq->OnComplete([this] { CloseTips(); });
    tipMoveTween = seq;
}

void UIPopUp::CloseTips() {
    isTipsOn = false;
    // With another part on, the page stays open and the label alone is put back and hidden.
    if (isBoxOn_B || isBubbleLeftOn || isBubbleRightOn) {
        curTipText.clear();
        if (engine::Text* label = Tips1.get()) {
            label->transform().SetPosition(tips_oPos);
            label->gameObject().SetActive(false);
        }
        return;
    }
    CloseSelf();
}

// ---- The bubbles ----

void UIPopUp::SetBubbleMessageLeft(const std::string& msg, const engine::Vector3& pos) { SetBubble(left_, msg, pos, false); }
void UIPopUp::SetBubbleMessageRight(const std::string& msg, const engine::Vector3& pos) { SetBubble(right_, msg, pos, true); }

// Handles two cases. A bubble that is off gets its text and position at once and grows; one that
// is on with another text shrinks first and comes back with the new one.
void UIPopUp::SetBubble(Bubble& bubble, const std::string& msg, const engine::Vector3& pos, bool right) {
    engine::Transform* tf = bubble.tf->get();
    engine::Text* label = bubble.text->get();
    engine::Tween* tween = bubble.tween->get();
    if (!tf || !label || !tween) return;
    Bubble* b = &bubble;
    // Ends a bubble in two steps: the mark drops now, and the object goes off when the shrink
    // reaches zero and BubbleNotice runs.
    auto close = [b] {
        *b->on = false;
        if (auto& t = *b->tween) t->PlayBackwards();
    };
    if (!*bubble.on) {
        *bubble.on = true;
        tf->SetPosition(pos);
        label->SetText(msg);
        // Starting from zero raises BubbleNotice, which activates the object according to the
        // mark; the mark therefore has to be set before this. A bubble caught while shrinking is
        // still active and simply grows again.
        tween->PlayForward();
        bubble.closeHandle->Cancel();
        qo_Timer::In(BubbleLife, close, bubble.closeHandle);
        return;
    }
    // The same text leaves the running close timer as it is, so repeats do not prolong the bubble.
    if (label->text() == msg) return;
    if (right) SetActive(waiting, false);
    // The mark stays up during the swap, so reaching zero neither deactivates the bubble nor
    // closes the page.
    tween->PlayBackwards();
    bubble.closeHandle->Cancel();
    // The shrink takes at most 0.3 s and the wait is 0.8 s, so text and position change while the
    // bubble is collapsed. It then closes 3 s later, 3.8 s after this call.
    qo_Timer::In(
        BubbleSwapDelay,
        [b, msg, pos, close] {
            if (engine::Transform* t = b->tf->get()) t->SetPosition(pos);
            SetText(*b->text, msg);
            if (auto& t = *b->tween) t->PlayForward();
            qo_Timer::In(BubbleSwapLife, close, b->closeHandle);
        },
        &bubble.swapHandle);
}

void UIPopUp::CloseBubbleMessageLeft() { CloseBubble(left_, right_); }
void UIPopUp::CloseBubbleMessageRight() { CloseBubble(right_, left_); }

void UIPopUp::CloseBubble(Bubble& bubble, const Bubble& other) {
    *bubble.on = false;
    // Another part keeps the page open, so this bubble shrinks away; its timer is cancelled
    // because the closing has already begun.
    if (isBoxOn_B || isTipsOn || *other.on) {
        bubble.closeHandle->Cancel();
        if (auto& t = *bubble.tween) t->PlayBackwards();
        return;
    }
    CloseSelf();
}

// Called whenever a bubble's tween starts or pauses, and acts just at the collapsed end. With the
// mark up it activates the object for growing; with it down it hides the object, clears the text
// and closes the page if nothing else is on.
void UIPopUp::BubbleNotice(Bubble& bubble) {
    engine::Tween* tween = bubble.tween->get();
    // A pause at the grown end has 0.3 s elapsed and is ignored; one at the end of a shrink has 0
    // and goes on.
    if (resetting_ || !tween || tween->Elapsed() > 0.f) return;
    SetActive(*bubble.tf, *bubble.on);
    if (*bubble.on) return;
    SetText(*bubble.text, "");
    if (!AnyOn()) CloseSelf();
}

// ---- Waiting, context tips ----

void UIPopUp::ShowWaiting() {
    if (engine::Transform* t = transform())
        for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject().SetActive(false);
    // Has to follow the loop, which has just switched off these two with the other children.
    SetActive(BGGO, true);
    SetActive(waiting, true);
}

void UIPopUp::ShowChangeLanguage() {
    ShowWaiting();
    // Comes after ShowWaiting, which would switch the backdrop off again.
    SetActive(changeLanguageBg, true);
}

void UIPopUp::ShowContextTips() {
    engine::Transform* panel = contextTipsTf.get();
    engine::GameObject* bg = BGGO.get();
    if (!panel || !bg) return;
    panel->gameObject().SetActive(true);
    bg->SetActive(true);
    UIBaseTrigger* trigger = GameObjectExtension::GetOrAddComponent<UIBaseTrigger>(bg, true);
    // The trigger stays on the background between showings; setting the handler instead of adding
    // one keeps a click from closing several times.
    trigger->onClick.Set([this](engine::GameObject*) { CloseSelf(); });
    std::string text;
    for (std::int32_t id : ContextTextIds) {
        if (!text.empty()) text += "\n\n";
        text += Language(id);
    }
    if (engine::Transform* label = panel->Find("Context"))
        if (auto* t = label->gameObject().GetComponent<engine::Text>()) t->SetText(text);
}

// ---- The component info panel ----

void UIPopUp::ShowBufferTips(std::int32_t compId, const engine::Vector3& pos) {
    engine::Transform* panel = bufferInfoTF.get();
    if (!panel) return;
    // Lines cloned for the previous component are removed, or they would pile up in the panel.
    for (auto& line : buffers)
        if (engine::GameObject* go = line.get()) engine::Object::Destroy(go);
    buffers.clear();

    panel->gameObject().SetActive(true);
    // A shrink still running from HideBufferPanel would deactivate the panel at its end, although
    // it has just been shown again.
    if (bufferInfoTw) bufferInfoTw->Kill();
    bufferInfoTw = engine::Tweens::Scale(*panel, engine::Vector3(1.f, 1.f, 0.f), BufferTipsScaleTime);

    const ComponentVO* record = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(compId);
    if (record) {
        // The quality indexes four colours, so it is held to 0 to 3: a 5 is shown as 3 and a -1 as
        // 0, with a warning.
        const std::size_t quality = static_cast<std::size_t>(std::clamp(record->Quality, 0, 3));
        if (record->Quality != static_cast<std::int32_t>(quality))
            engine::log::Warning("[UI] UIPopUp: component {} has the quality {}; shown as {}.", compId, record->Quality,
                                 quality);
        auto line = [this, panel](const engine::Ref<engine::GameObject>& prefab, const std::string& text) {
            if (!prefab) return;
            engine::GameObject* clone = GameObjectExtension::Clone(prefab.get(), panel);
            if (auto* label = clone->GetComponent<engine::Text>()) label->SetText(text);
            buffers.emplace_back(clone);
        };
        line(bufferNamePref, "<color=" + comNameCols[quality] + ">" + Language(record->Name) + "</color>");
        // Uses the first description entry; a component without any gets an empty line.
        line(bufferPropertyPref, record->Describe.empty() ? std::string() : Language(record->Describe.front()));
    }

    // Goes from world point to UI pixels to a point on the panel's rectangle. If a step fails, the
    // panel keeps its last position.
    if (std::optional<engine::Vector3> screen = MainCameraView::WorldToUIScreenPoint(pos)) {
        auto* rect = dynamic_cast<engine::RectTransform*>(panel);
        WQUIRoot* root = WQUIRoot::HasInstance() ? WQUIRoot::Instance() : nullptr;
        engine::Vector3 at{0.f};
        if (rect && UIScreenPoint::ScreenPointToWorldPointInRectangle(*rect, {screen->x, screen->y},
                                                                     root ? root->MainCanvas.get() : nullptr, at))
            panel->SetPosition(at);
    }

    // The handle lets Hide and CloseBufferTips call this off, so that it cannot close the page a
    // second time.
    qo_Timer::In(
        BufferTipsLife,
        [this] {
            HideBufferPanel();
            CloseSelf();
        },
        &showBufferHandle);
}

void UIPopUp::HideBufferPanel() {
    engine::Transform* panel = bufferInfoTF.get();
    if (!panel) return;
    if (bufferInfoTw) bufferInfoTw->Kill();
    engine::Ref<engine::Transform> ref(panel);
    auto out = engine::Tweens::Scale(*panel, engine::Vector3(0.f), BufferTipsScaleTime);
    // Holds a reference to the panel instead of the page, and checks it, as the panel may be gone
    // when the tween ends.
    out->OnComplete([ref] {
        if (engine::Transform* t = ref.get()) t->gameObject().SetActive(false);
    });
    // Kept so that the next showing, or the destructor, can stop the shrink.
    bufferInfoTw = out;
}

void UIPopUp::CloseBufferTips() {
    HideBufferPanel();
    showBufferHandle.Cancel();
    CloseSelf();
}

} // namespace KV
