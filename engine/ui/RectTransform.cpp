#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/JsonValues.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

void RectTransform::Load(const nlohmann::json& p) {
    Transform::Load(p);
    anchorMin_ = json::Get(p, "anchorMin", anchorMin_, json::ToVector2);
    anchorMax_ = json::Get(p, "anchorMax", anchorMax_, json::ToVector2);
    if (auto it = p.find("anchors"); it != p.end()) {  // [minX, minY, maxX, maxY]
        Vector4 a = json::ToVector4(*it);
        anchorMin_ = {a.x, a.y};
        anchorMax_ = {a.z, a.w};
    }
    pivot_ = json::Get(p, "pivot", pivot_, json::ToVector2);
    anchoredPosition_ = json::Get(p, "anchoredPosition", anchoredPosition_, json::ToVector2);
    sizeDelta_ = json::Get(p, "sizeDelta", sizeDelta_, json::ToVector2);
    if (auto it = p.find("size"); it != p.end()) sizeDelta_ = json::ToVector2(*it);
    Apply();
    if (p.contains("offsetMin")) SetOffsetMin(json::ToVector2(p["offsetMin"]));
    if (p.contains("offsetMax")) SetOffsetMax(json::ToVector2(p["offsetMax"]));
}

void RectTransform::CopyPlacement(const Transform& from) {
    Transform::CopyPlacement(from);
    if (auto* rt = dynamic_cast<const RectTransform*>(&from)) {
        anchorMin_ = rt->anchorMin_;
        anchorMax_ = rt->anchorMax_;
        pivot_ = rt->pivot_;
        anchoredPosition_ = rt->anchoredPosition_;
        sizeDelta_ = rt->sizeDelta_;
    } else {
        OnPlacementChanged();
    }
}

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect();
    return {};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 lo = parent.min() + parent.size() * anchorMin_;
    Vector2 hi = parent.min() + parent.size() * anchorMax_;
    return lo + (hi - lo) * pivot_;
}

Rect RectTransform::rect() const {
    Rect parent = ParentRect();
    Vector2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1.f) - pivot_); }

void RectTransform::Apply() {
    applying_ = true;
    Vector2 at = AnchorReference(ParentRect()) + anchoredPosition_;
    Vector3 lp = localPosition();
    if (lp.x != at.x || lp.y != at.y) SetLocalPosition({at.x, at.y, lp.z});
    applying_ = false;
    RefreshChildren();
    NotifySize();
}

void RectTransform::RefreshChildren() {
    for (int i = 0; i < childCount(); ++i) {
        if (auto* c = dynamic_cast<RectTransform*>(GetChild(i))) c->Apply();
    }
}

void RectTransform::NotifySize() {
    Vector2 size = rect().size();
    if (size == lastSize_) return;
    bool first = lastSize_.x < 0.f;
    lastSize_ = size;
    if (first || gameObject().IsTemplate()) return;
    for (auto* b : gameObject().GetComponents<UIBehaviour>()) {
        if (b->isActiveAndEnabled()) b->OnRectTransformDimensionsChange();
    }
}

void RectTransform::Refresh() { Apply(); }

void RectTransform::OnPlacementChanged() {
    if (applying_) return;
    Vector2 at = AnchorReference(ParentRect());
    Vector3 lp = localPosition();
    anchoredPosition_ = Vector2(lp.x, lp.y) - at;
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    anchorMin_ = v;
    Apply();
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    anchorMax_ = v;
    Apply();
}
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}
void RectTransform::SetPivot(const Vector2& v) {
    pivot_ = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    anchoredPosition_ = v;
    Apply();
}
void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    anchoredPosition_ = {v.x, v.y};
    Vector3 lp = localPosition();
    applying_ = true;
    SetLocalPosition({lp.x, lp.y, v.z});
    applying_ = false;
    Apply();
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    sizeDelta_ = v;
    Apply();
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vector2(1.f) - pivot_);
    Apply();
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect parent = ParentRect();
    float span = parent.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    sizeDelta_[i] = size - span;
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float a = end ? 1.f : 0.f;
    anchorMin_[axis] = a;
    anchorMax_[axis] = a;
    sizeDelta_[axis] = size;
    float p = end ? -inset - size * (1.f - pivot_[axis]) : inset + size * pivot_[axis];
    anchoredPosition_[axis] = p;
    Apply();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.x, r.y, 0.f}), TransformPoint({r.x, r.y + r.height, 0.f}),
            TransformPoint({r.x + r.width, r.y + r.height, 0.f}), TransformPoint({r.x + r.width, r.y, 0.f})};
}

Vector2 RectTransform::ScreenToLocal(Vector2 p) const {
    Canvas* canvas = Canvas::RootOf(gameObject());
    Vector3 world = canvas ? canvas->ScreenToWorld(p) : Vector3(p.x, p.y, 0.f);
    Vector3 local = InverseTransformPoint(world);
    return {local.x, local.y};
}

std::array<Vector2, 4> RectTransform::GetScreenCorners() const {
    Canvas* canvas = Canvas::RootOf(gameObject());
    auto w = GetWorldCorners();
    std::array<Vector2, 4> out;
    for (std::size_t i = 0; i < 4; ++i) out[i] = canvas ? canvas->WorldToScreen(w[i]) : Vector2(w[i]);
    return out;
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const { return rect().Contains(ScreenToLocal(p)); }

} // namespace engine
