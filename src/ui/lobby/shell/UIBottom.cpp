/*
 * Drives a bottom tab bar whose selection and entry are animated by tweens. Awake finds the menu
 * nodes and binds the clicks; without a menu it stops early, TabCount stays 0 and the methods that
 * take an index do nothing. Clicks reach SetMenuIndex, which moves the look of the selection from
 * curMenu to the new tab. Active and Hide slide the whole panel through one shared handle, so each
 * stops the other's slide first. The tweens are kept in members so that the destructor can stop
 * them.
 */
#include "ui/lobby/shell/UIBottom.h"

#include <algorithm>

#include "core/define/Define.h"
#include "core/hub/Source.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

engine::RectTransform* Rect(engine::Transform* t) { return t ? dynamic_cast<engine::RectTransform*>(t) : nullptr; }

void SetActive(engine::Transform* t, bool on) {
    if (t && t->gameObject().activeSelf() != on) t->gameObject().SetActive(on);
}

} // namespace

UIBottom::UIBottom()
    : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

// Completion callbacks hold raw pointers to the tabs' captions, so no tween may still be running
// once the page is gone.
UIBottom::~UIBottom() {
    for (auto& tween : tweens_)
        if (tween) tween->Kill();
    if (panelTween_) panelTween_->Kill();
}

// The clamp matters for an empty menu: 0 children would otherwise give -1, while 6 children give 5
// tabs.
int UIBottom::TabCount() const { return menu ? std::max(0, menu->childCount() - 1) : 0; }

void UIBottom::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    menuPanel = transform()->Find("MenuPanel");
    menu = transform()->Find("MenuPanel/Menu");
    if (!menu) {
        engine::log::Error("[UI] UIBottom: the template has no \"MenuPanel/Menu\".");
        return;
    }
    for (int i = 0; i < TabCount(); ++i) {
        engine::Transform* tab = menu->GetChild(i);
        UIBaseTrigger::Get(&tab->gameObject())->onClick.Set([this](engine::GameObject* g) {
            SetMenuIndex(g->transform().GetSiblingIndex());
        });
        auto* element = tab->gameObject().GetComponent<engine::LayoutElement>();
        // The template decides which caption starts visible: the tab whose flexible width is
        // exactly 100, the value SetMenuIndex gives a selected tab.
        SetActive(tab->Find("Icon/Text"), element && element->flexibleWidth() == 100.f);
        SetActive(tab->Find("Dot"), false);
    }
    if (engine::RectTransform* panel = Rect(menuPanel.get())) panel->SetAnchoredPosition(startPos);
    // The callback runs a frame later, perhaps after the page is destroyed, so it tests life_
    // before touching any member. Until it has run, sliderWidth is 0.
    std::weak_ptr<int> alive = life_;
    qo_Timer::NextFrameExecute([this, alive] {
        if (alive.expired() || TabCount() == 0) return;
        if (engine::RectTransform* first = Rect(menu->GetChild(0))) sliderWidth = first->rect().width;
    });
}

void UIBottom::Active() {
    WQUIPage::Active();
    if (panelTween_) panelTween_->Kill();
    if (engine::RectTransform* panel = Rect(menuPanel.get()))
        panelTween_ = engine::Tweens::AnchorPos(*panel, engine::Vector2(0.f), SlideInTime);
    LockBtn(Model::NormalSave().MaxMap < Define::Setting::DefaultUnlockMallStage ? 0 : -1);
}

void UIBottom::Hide() {
    if (panelTween_) panelTween_->Kill();
    if (engine::RectTransform* panel = Rect(menuPanel.get()))
        panelTween_ = engine::Tweens::AnchorPos(*panel, startPos, SlideInTime);
    WQUIPage::Hide();
}

// Rewrites each tab, so locking one releases whichever was locked before, and -1 clears the grey
// material and turns the triggers back on.
void UIBottom::LockBtn(int index) {
    for (int i = 0; i < TabCount(); ++i) {
        engine::Transform* tab = menu->GetChild(i);
        const bool locked = i == index;
        if (engine::Transform* icon = tab->Find("Icon"))
            if (auto* image = icon->gameObject().GetComponent<engine::Image>())
                image->SetMaterial(locked ? Source::Public::UIGrayMaterial() : nullptr);
        SetActive(tab->Find("Icon/Lock"), locked);
        if (auto* trigger = tab->gameObject().GetComponent<UIBaseTrigger>()) trigger->SetEnabled(!locked);
    }
}

void UIBottom::RefreshBtnRedDot(int index, bool show) {
    if (index < 0 || index >= TabCount()) return;
    SetActive(menu->GetChild(index)->Find("Dot"), show);
}

void UIBottom::SetMenuIndex(int index) {
    if (index == curMenu || index < 0 || index >= TabCount()) return;
    // Drops finished tweens so that the list does not grow with each selection; running ones carry
    // on.
    std::erase_if(tweens_, [](const engine::TweenPtr& tween) { return !tween || !tween->IsActive(); });
    engine::Transform* oldTab = curMenu >= 0 && curMenu < TabCount() ? menu->GetChild(curMenu) : nullptr;
    engine::Transform* newTab = menu->GetChild(index);
    if (oldTab) {
        if (engine::Transform* icon = oldTab->Find("Icon")) {
            auto tween = engine::Tweens::Scale(*icon, 0.6f, slideTime);
            engine::Transform* text = oldTab->Find("Icon/Text");
            // The caption goes only after its icon has shrunk, not at the start of the slide.
            tween->OnComplete([text] { SetActive(text, false); });
            tweens_.push_back(tween);
        }
        if (auto* element = oldTab->gameObject().GetComponent<engine::LayoutElement>())
            tweens_.push_back(engine::Tweens::FlexibleSize(*element, engine::Vector2(0.f), slideTime));
    }
    if (engine::Transform* icon = newTab->Find("Icon")) {
        auto tween = engine::Tweens::Scale(*icon, engine::Vector3(0.9f, 0.9f, 1.f), slideTime);
        engine::Transform* text = newTab->Find("Icon/Text");
        tween->OnComplete([text] { SetActive(text, true); });
        tweens_.push_back(tween);
    }
    if (auto* element = newTab->gameObject().GetComponent<engine::LayoutElement>())
        tweens_.push_back(engine::Tweens::FlexibleSize(*element, engine::Vector2(100.f, 0.f), slideTime));
    // The target is counted in tab widths: with tabs 150 wide, index 2 gives 150 * 2 + 3.5 =
    // 303.5.
    if (engine::RectTransform* slider = Rect(menu->Find("Slider")))
        tweens_.push_back(
            engine::Tweens::AnchorPosX(*slider, sliderWidth * static_cast<float>(index) + SliderOffset, slideTime));
    curMenu = index;
}

} // namespace KV
