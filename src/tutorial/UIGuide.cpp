/*
 * Drives the overlay page on which guides show pointing hands, frames, texts, dialogue bubbles and
 * the merge tip. Awake looks the parts up in the template and switches them off; the show methods
 * then switch single parts on and place them, and Hide clears them again. Positions arrive as
 * screen, world or canvas points and are converted through the main canvas and camera. Parts are
 * tested before use, so one absent from the template costs its own display and not the page.
 * Dialogue lines wait in a queue that clicks on the bubble empty, after which a closing action
 * runs and the page closes.
 */
#include "tutorial/UIGuide.h"

#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Model.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorial/Guidance.h"
#include "uikit/root/WQUIRoot.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

void SetShown(engine::Transform* t, bool shown) {
    if (t) t->gameObject().SetActive(shown);
}

std::string Language(int id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

} // namespace

UIGuide::UIGuide() : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

// Null while there is no UI root, so each caller tests the result before converting a point.
engine::Canvas* UIGuide::MainCanvas() {
    WQUIRoot* root = WQUIRoot::Instance();
    return root ? root->MainCanvas.get() : nullptr;
}

// A missing part is only logged; the null goes into the member, and later uses skip it.
engine::Transform* UIGuide::Bind(const char* path) {
    engine::Transform* t = transform()->Find(path);
    if (!t) engine::log::Warning("[UI] UIGuide: the template has no \"{}\".", path);
    return t;
}

void UIGuide::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    clickHandle = Bind("click");
    if (engine::Transform* click = clickHandle.get()) {
        auto pulse = engine::Tweens::Scale(*click, 0.5f, 1.f);
        // Endless and not killed on completion, so the one tween made here serves each later
        // ShowClickGuide, which restarts it. The rewind leaves the hand at its starting scale
        // until then.
        pulse->SetLoops(-1, engine::LoopType::Yoyo).SetAutoKill(false);
        pulse->Rewind();
        clickGuideTws = pulse;
    }
    dragQuidHandle = Bind("HandlDrag");
    guideText = Bind("GuideText");
    SetShown(dragQuidHandle.get(), false);
    SetShown(clickHandle.get(), false);
    HideGuideMark();
    SetShown(guideText.get(), false);
    dialogueTF = Bind("Dialogue");
    if (engine::Transform* dialogue = dialogueTF.get()) {
        UIBaseTrigger::Get(&dialogue->gameObject())->onClick.Set([this](engine::GameObject* g) { ChangeDialogue(g); });
        SetShown(dialogue, false);
    }
    ClickHandleTF = Bind("ClickHandle");
    dragHandleTF = Bind("DragHandle");
    mark = Bind("mark");
    SetShown(ClickHandleTF.get(), false);
    SetShown(dragHandleTF.get(), false);
    SetShown(mark.get(), false);
    synthesisTF = Bind("Synthesis");
    // The result is dropped: the call is here for the warning it logs when the node is absent.
    Bind("Synthesis/Tips");
    if (engine::Transform* tip = Bind("Synthesis/Tips/tip")) tipsTe = tip->gameObject().GetComponent<engine::Text>();
    synthesisAnim = Bind("Synthesis/Tips/AnimationGuide");
    synthesisResultTF = Bind("Synthesis/Tips/ResoultTip");
    arrowTF = Bind("Synthesis/Arrow");
    SetShown(synthesisTF.get(), false);
}

void UIGuide::Hide() {
    SetShown(clickHandle.get(), false);
    SetShown(dragQuidHandle.get(), false);
    HideGuideMark();
    SetShown(guideText.get(), false);
    SetShown(dialogueTF.get(), false);
    // Lines still waiting are thrown away, so they cannot turn up in the next dialogue.
    dialogues.clear();
    SetShown(ClickHandleTF.get(), false);
    SetShown(dragHandleTF.get(), false);
    SetShown(mark.get(), false);
    isShowSynthesis = false;
    SetShown(synthesisTF.get(), false);
    WQUIPage::Hide();
}

void UIGuide::HideGuideMark() {
    // The reference is kept while the panel is off, so a later ShowClickGuide can switch the same
    // panel on again.
    if (Guidance* panel = guideMark.get()) panel->gameObject().SetActive(false);
}

void UIGuide::PlaceLocal(engine::Transform* t, engine::Vector2 p) {
    if (!t) return;
    // Showing and placing go together, so a hand cannot appear without a new position; z is set to
    // 0 to keep it in its parent's plane.
    t->gameObject().SetActive(true);
    t->SetLocalPosition(engine::Vector3(p.x, p.y, 0.f));
}

// ---- Pointing hands ----

void UIGuide::ShowClickGuide(engine::Vector2 screenPosition) {
    engine::Canvas* canvas = MainCanvas();
    if (!canvas) return;
    // The conversion gives an offset from the screen centre, which is set as the local position of
    // the hand.
    PlaceLocal(clickHandle.get(), ScreenToCanvasPos(*canvas, screenPosition));
    if (clickGuideTws) clickGuideTws->Restart();
}

void UIGuide::ShowClickGuide(engine::Image* target) {
    if (target) ShowClickGuide(target->rectTransform());
}

void UIGuide::ShowClickGuide(engine::Image* target, guideMarkModel model) {
    // Starts from the panel used last: a model that is neither Rect nor Circle keeps it, and with
    // none used yet only the hand is shown.
    Guidance* panel = guideMark.get();
    if (model == guideMarkModel::Rect) panel = RectGuidance::OfRoot();
    else if (model == guideMarkModel::Circle) panel = CircleGuidance::OfRoot();
    guideMark = panel;
    if (panel) {
        panel->gameObject().SetActive(true);
        panel->Init(target);
    }
    ShowClickGuide(target);
}

void UIGuide::ShowClickGuide(engine::RectTransform* rectangle) {
    if (!rectangle) return;
    engine::Vector3 c = GetRectCenter(*rectangle);
    PlaceLocal(ClickHandleTF.get(), {c.x, c.y});
}

void UIGuide::HideClickGuide() {
    SetShown(clickHandle.get(), false);
    HideGuideMark();
}

void UIGuide::ShowDragGuide(engine::Vector2 canvasPosition) { PlaceLocal(dragHandleTF.get(), canvasPosition); }

void UIGuide::ShowDragGuide(engine::RectTransform* rectangle) {
    if (!rectangle) return;
    engine::Vector3 c = GetRectCenter(*rectangle);
    ShowDragGuide(engine::Vector2(c.x, c.y));
}

void UIGuide::ShowDragGuide(engine::Vector3 worldPosition) {
    engine::Camera* camera = Model::MainCamera();
    engine::Canvas* canvas = MainCanvas();
    // The point goes from world to screen and then into the canvas's own frame, so the camera, the
    // canvas and its rectangle are all needed; without one of them the hand stays as it was.
    if (!camera || !canvas || !canvas->rectTransform()) return;
    engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    ShowDragGuide(canvas->rectTransform()->ScreenToLocal({screen.x, screen.y}));
}

void UIGuide::HideDragGuide() {
    SetShown(dragQuidHandle.get(), false);
    HideGuideMark();
}

// ---- Texts and the blocking layer ----

void UIGuide::ShowText(int contextID, engine::Vector2 position) {
    engine::Transform* t = guideText.get();
    if (!t) return;
    t->gameObject().SetActive(true);
    if (auto* label = t->gameObject().GetComponentInChildren<engine::Text>()) label->SetText(Language(contextID));
    // The position is used as a world point at z 0, not as a canvas offset.
    const engine::Vector3 world(position.x, position.y, 0.f);
    auto* rect = dynamic_cast<engine::RectTransform*>(t);
    auto* frame = t->parent() ? dynamic_cast<engine::RectTransform*>(t->parent()) : nullptr;
    if (rect && frame) {
        // The side of the screen the point lies on, read in the text's own frame: the
        // text grows away from the nearer edge. The pivot goes first, so that the point
        // set next is the pivot's.
        const engine::Vector3 local = frame->InverseTransformPoint(world);
        const engine::Rect area = frame->rect();
        rect->SetPivot(local.x > area.center().x ? engine::Vector2(1.f, 0.f) : engine::Vector2(0.2f, 0.f));
        t->SetPosition(world);
        // Kept within the frame's width, so no line runs off either edge.
        const engine::Rect box = rect->rect();
        engine::Vector3 at = t->localPosition();
        // Both edges are in the frame's coordinates, given an unscaled text. With a frame from
        // -400 to 400, a text 500 wide and pivot 0.2, the box runs from -100 to 400 around the
        // pivot. At x -350 the left edge is at -450, so 50 is added and it lands on -400.
        const float left = at.x + box.xMin(), right = at.x + box.xMax();
        // (One wider than the frame starts at its left edge.)
        if (left < area.xMin() || box.width > area.width) at.x += area.xMin() - left;
        else if (right > area.xMax()) at.x -= right - area.xMax();
        t->SetLocalPosition(at);
        return;
    }
    // Without a parent rectangle there is no frame to measure against, so the text goes to the
    // point unadjusted.
    t->SetPosition(world);
}

void UIGuide::SetTextCanvas(int order) {
    if (engine::Transform* t = guideText.get())
        if (auto* canvas = t->gameObject().GetComponent<engine::Canvas>()) canvas->sortingOrder = order;
}

void UIGuide::HideText() { SetShown(guideText.get(), false); }

void UIGuide::ShowMark(bool show) { SetShown(mark.get(), show); }

// ---- Dialogue ----

void UIGuide::ShowDialogue(const std::vector<DialogueVO>& lines, Action action) {
    // Replaces any lines still queued and the earlier closing action, which is dropped without
    // being run.
    dialogues.assign(lines.begin(), lines.end());
    closeCall = std::move(action);
    // An empty list counts as a dialogue already read: the action runs and the page closes within
    // this call.
    if (dialogues.empty()) {
        ChangeDialogue(nullptr);
        return;
    }
    DialogueVO first = dialogues.front();
    dialogues.pop_front();
    ShowLine(first);
}

// Each click on the bubble comes here. With two lines, ShowDialogue shows the first, the first
// click shows the second, and the second click finds the queue empty, runs the action and closes
// the page.
void UIGuide::ChangeDialogue(engine::GameObject*) {
    if (dialogues.empty()) {
        // The member is emptied before the call, so the action runs once even if it leads back
        // into this method.
        if (Action call = std::exchange(closeCall, nullptr)) call();
        WQUIPage::ClosePage(this);
        return;
    }
    DialogueVO next = dialogues.front();
    dialogues.pop_front();
    ShowLine(next);
    // A text put up beside the earlier line goes away once the dialogue moves on.
    HideText();
}

void UIGuide::ShowLine(const DialogueVO& line) { ShowDialogue(line.unitID, line.langId, line.pos); }

void UIGuide::MirrorBubble(bool mirrored) {
    engine::Transform* group = dialogueTF.get();
    engine::Transform* bubble = group ? group->Find("Dialogue") : nullptr;
    if (!bubble) return;
    bubble->SetLocalEulerAngles({0.f, mirrored ? 180.f : 0.f, 0.f});
    // Face and text sit inside the turned bubble, so they are turned back by the same angle: 180
    // and -180 cancel out and they stay readable. The angles are absolute, so repeated calls do
    // not add up.
    for (const char* part : {"Face", "Text"})
        if (engine::Transform* t = bubble->Find(part)) t->SetLocalEulerAngles({0.f, mirrored ? -180.f : 0.f, 0.f});
}

void UIGuide::SetFaceAndText(int unitId, int langId) {
    engine::Transform* group = dialogueTF.get();
    if (!group) return;
    if (engine::Transform* face = group->Find("Dialogue/Face"))
        if (auto* image = face->gameObject().GetComponent<engine::Image>())
            image->SetSprite(SpriteDictionary::GetUISprite(GetUnitName(Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId))));
    if (engine::Transform* text = group->Find("Dialogue/Text"))
        if (auto* label = text->gameObject().GetComponent<engine::Text>()) label->SetText(Language(langId));
}

void UIGuide::ShowDialogue(int unitId, int langId, engine::Vector3 worldPosition) {
    engine::Transform* group = dialogueTF.get();
    if (!group) return;
    group->gameObject().SetActive(true);
    engine::Camera* camera = Model::MainCamera();
    engine::Canvas* canvas = MainCanvas();
    engine::Transform* bubble = group->Find("Dialogue");
    if (camera && canvas && bubble) {
        engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
        // A point behind the camera has no usable screen position; the bubble then keeps its last
        // place and side, but still gets the new face and text.
        if (screen.z > 0.f) {
            engine::Vector3 onPlane = canvas->ScreenToWorld({screen.x, screen.y});
            bubble->SetPosition(onPlane);
            MirrorBubble(onPlane.x >= CentreLineX);
        }
    }
    SetFaceAndText(unitId, langId);
}

void UIGuide::ShowDialogue(int unitId, int langId, engine::Vector2 canvasPosition) {
    engine::Transform* group = dialogueTF.get();
    if (!group) return;
    group->gameObject().SetActive(true);
    if (engine::Transform* bubble = group->Find("Dialogue")) {
        bubble->SetLocalPosition(engine::Vector3(canvasPosition.x, canvasPosition.y, 0.f));
        // Canvas positions count from the centre, so the sign of x tells the side; a bubble at
        // exactly 0 is not mirrored.
        MirrorBubble(canvasPosition.x > 0.f);
    }
    SetFaceAndText(unitId, langId);
}

// Makes the sprite name from the unit's kind and icon number: a warrior with icon 12 gives
// "troop_12_show". Kinds outside the listed ones give the bare "_show", without a number.
std::string UIGuide::GetUnitName(const UnitVO& unit) {
    std::string prefix;
    switch (unit.FunctionType) {
    case UnitVO::FunctionTower:
    case UnitVO::FunctionWall:
    case UnitVO::FunctionCamp: prefix = "tower_"; break;
    case UnitVO::FunctionWarrior:
    case UnitVO::FunctionMilitary: prefix = "troop_"; break;
    case UnitVO::FunctionDeliver: prefix = "deliver_"; break;
    default: return "_show";
    }
    return prefix + std::to_string(unit.Icon) + "_show";
}

// ---- The merge tip ----

void UIGuide::ShowSynthesisProcess(engine::Vector3 worldPosition, const std::string& tips) {
    // This phase and ShowSynthesisResult switch the same parts in opposite ways: here the
    // animation and arrow are on, and the result tip and the layer are off.
    SetShown(mark.get(), false);
    SetShown(synthesisTF.get(), true);
    SetShown(synthesisAnim.get(), true);
    SetShown(arrowTF.get(), true);
    SetShown(synthesisResultTF.get(), false);
    if (engine::Text* tip = tipsTe.get()) tip->SetText(tips);
    engine::Camera* camera = Model::MainCamera();
    engine::Canvas* canvas = MainCanvas();
    if (camera && canvas && arrowTF) {
        engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
        // With the target behind the camera the arrow is not moved, though it stays switched on.
        if (screen.z > 0.f) arrowTF->SetPosition(canvas->ScreenToWorld({screen.x, screen.y}));
    }
    isShowSynthesis = true;
}

void UIGuide::ShowSynthesisResult(const std::string& tips) {
    SetShown(mark.get(), true);
    SetShown(synthesisTF.get(), true);
    SetShown(synthesisResultTF.get(), true);
    SetShown(synthesisAnim.get(), false);
    SetShown(arrowTF.get(), false);
    if (engine::Text* tip = tipsTe.get()) tip->SetText(tips);
    // The callbacks hold the page weakly, so a pending frame or a listener left on the layer
    // neither keeps it alive nor touches it once it is gone.
    std::weak_ptr<WQUIPage> self = weak_from_this();
    // Hooking up one frame later means a click still being handled now cannot set off the
    // dismissal made here.
    qo_Timer::NextFrameExecute([self] {
        auto page = std::dynamic_pointer_cast<UIGuide>(self.lock());
        engine::Transform* layer = page ? page->mark.get() : nullptr;
        if (!layer) return;
        UIBaseTrigger* trigger = UIBaseTrigger::Get(&layer->gameObject());
        // Takes off the listener of an earlier result that was never clicked away, so that one
        // click does not close the page several times.
        trigger->onClick -= page->markDismiss_;
        page->markDismiss_ = UIBaseTrigger::VoidDelegate::Listener([self](engine::GameObject* g) {
            // The locked pointer keeps the page alive to the end of the call, which matters
            // because markDismiss_ is read after ClosePage.
            auto guide = std::dynamic_pointer_cast<UIGuide>(self.lock());
            if (!guide) return;
            guide->isShowSynthesis = false;
            WQUIPage::ClosePage(guide.get());
            if (auto* t = g ? g->GetComponent<UIBaseTrigger>() : nullptr) t->onClick -= guide->markDismiss_;
        });
        trigger->onClick += page->markDismiss_;
    });
}

void UIGuide::HideArrow() {
    // Acts only while a merge tip is up, from ShowSynthesisProcess until the result is dismissed
    // or the page hidden.
    if (isShowSynthesis) SetShown(arrowTF.get(), false);
}

// ---- Named actions ----

void UIGuide::AddGuideAction(const std::string& actionName, Action action) {
    // The first action under a name wins: adding the name again changes nothing until the stored
    // one has been invoked.
    GuideActions.try_emplace(actionName, std::move(action));
}

void UIGuide::InvokeGuideAction(const std::string& actionName) {
    auto it = GuideActions.find(actionName);
    if (it == GuideActions.end()) return;
    // Taken out of the map before it runs, so it runs once, and it may add a new action under its
    // own name without disturbing this call.
    Action action = std::move(it->second);
    GuideActions.erase(it);
    if (action) action();
}

// ---- Coordinates ----

engine::Vector2 UIGuide::ScreenToCanvasPos(engine::Canvas& canvas, engine::Vector2 screenPosition) {
    engine::RectTransform* rect = canvas.rectTransform();
    if (!rect) return screenPosition;
    // The canvas size is turned into screen pixels first. A canvas of 1080 by 1920 at scale factor
    // 0.5 covers 540 by 960, so screen point (540, 960) gives (270, 480) and the screen centre
    // gives (0, 0).
    engine::Vector2 size = rect->rect().size() * canvas.scaleFactor();
    return screenPosition - size * 0.5f;
}

engine::Vector2 UIGuide::WorldToCanvasPos(engine::Canvas& canvas, engine::Vector3 position) {
    return Guidance::WorldToCanvasPos(canvas, position);
}

engine::Vector3 UIGuide::GetRectCenter(engine::RectTransform& rectangle) {
    engine::Canvas* canvas = MainCanvas();
    // Without a canvas the answer is the zero point, which callers cannot tell from a rectangle
    // that really is centred.
    if (!canvas) return engine::Vector3(0.f);
    engine::Vector2 c = Guidance::CenterOnCanvas(*canvas, rectangle.GetWorldCorners());
    return engine::Vector3(c.x, c.y, 0.f);
}

} // namespace KV
