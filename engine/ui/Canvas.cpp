#include "engine/ui/Canvas.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine {

void Canvas::Load(const nlohmann::json& p) {
    static const std::string_view modes[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};
    renderMode = uijson::Enum(p, "renderMode", renderMode, modes);
    sortingOrder = p.value("sortingOrder", sortingOrder);
    overrideSorting = p.value("overrideSorting", overrideSorting);
    planeDistance = p.value("planeDistance", planeDistance);
    referencePixelsPerUnit = p.value("referencePixelsPerUnit", referencePixelsPerUnit);
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform().parent();
    return !p || !p->gameObject().GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* at = this;
    while (!at->isRootCanvas()) at = at->transform().parent()->gameObject().GetComponentInParent<Canvas>(true);
    return const_cast<Canvas*>(at);
}

int Canvas::EffectiveSortingOrder() const {
    if (IsBatchRoot()) return sortingOrder;
    return transform().parent()->gameObject().GetComponentInParent<Canvas>(true)->EffectiveSortingOrder();
}

void Canvas::OnEnable() {
    serial_ = UiSystem::Instance().NextSerial();
    UiSystem::Instance().Register(this);
    FitToScreen();
}

void Canvas::OnDisable() { UiSystem::Instance().Unregister(this); }

void Canvas::FitToScreen() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    Vector2 screen = UiSystem::Instance().screenSize();
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Handle(screen);
    auto* rt = rectTransform();
    if (!rt) return;
    Transform& t = *rt;
    t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.f});
    t.SetRotation(math::Identity());
    t.SetLocalScale(Vector3(scaleFactor_, scaleFactor_, scaleFactor_));
    if (rt->anchorMin() != Vector2(0.f) || rt->anchorMax() != Vector2(0.f)) rt->SetAnchors(Vector2(0.f), Vector2(0.f));
    if (rt->pivot() != Vector2(0.5f)) rt->SetPivot(Vector2(0.5f));
    Vector2 size = screen / scaleFactor_;
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    // The screen position was set in world space: keep the anchored position in step.
    rt->Refresh();
}

void CanvasScaler::Load(const nlohmann::json& p) {
    static const std::string_view modes[] = {"ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize"};
    static const std::string_view match[] = {"MatchWidthOrHeight", "Expand", "Shrink"};
    uiScaleMode = uijson::Enum(p, "uiScaleMode", uiScaleMode, modes);
    screenMatchMode = uijson::Enum(p, "screenMatchMode", screenMatchMode, match);
    scaleFactor = p.value("scaleFactor", scaleFactor);
    referenceResolution = json::Get(p, "referenceResolution", referenceResolution, json::ToVector2);
    matchWidthOrHeight = p.value("matchWidthOrHeight", matchWidthOrHeight);
    referencePixelsPerUnit = p.value("referencePixelsPerUnit", referencePixelsPerUnit);
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
        case ScaleMode::ConstantPhysicalSize: return scaleFactor;
        case ScaleMode::ScaleWithScreenSize: break;
    }
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return 1.f;
    float w = screen.x / referenceResolution.x;
    float h = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(w, h);
        case ScreenMatchMode::Shrink: return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    float lw = std::log2(w), lh = std::log2(h);
    return std::pow(2.f, lw + (lh - lw) * m);
}

void CanvasScaler::Handle(Vector2 screen) {
    if (auto* c = GetComponent<Canvas>()) {
        c->SetScaleFactor(ScaleFor(screen));
        c->referencePixelsPerUnit = referencePixelsPerUnit;
    }
}

void CanvasGroup::Load(const nlohmann::json& p) {
    alpha = p.value("alpha", alpha);
    interactable = p.value("interactable", interactable);
    blocksRaycasts = p.value("blocksRaycasts", blocksRaycasts);
    ignoreParentGroups = p.value("ignoreParentGroups", ignoreParentGroups);
}

namespace {
template <typename F>
void ForGroups(const GameObject& go, F f) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        bool stop = false;
        for (auto* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!f(*g)) return;
            stop |= g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::GroupAlpha(const GameObject& go) {
    float a = 1.f;
    ForGroups(go, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& go) {
    bool ok = true;
    ForGroups(go, [&](const CanvasGroup& g) {
        ok = ok && g.interactable;
        return ok;
    });
    return ok;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject& go) {
    bool ok = true;
    ForGroups(go, [&](const CanvasGroup& g) {
        ok = ok && g.blocksRaycasts;
        return ok;
    });
    return ok;
}

} // namespace engine
