/*
 * Turns anchors, pivot, anchored position and size delta into a kept rectangle and a local
 * position. Setters store their value, call Apply to place this element and any children that
 * depend on it, then mark the layout if something changed. Position changes made from outside take
 * the opposite path, through OnPlacementChanged, and applying_ keeps the two from feeding each
 * other. rect() works out a forgotten rectangle on demand, asking the parent's first.
 */
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/JsonValues.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// lastSize_ is copied so that a copy with the same size sends no size notice. The kept rectangle
// and the flags start at their defaults: sharing layoutQueued_ would make the copy look queued.
RectTransform::RectTransform(const RectTransform& other)
    : ComponentOf(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      lastSize_(other.lastSize_) {}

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
    // When both keys are present, "size" wins over "sizeDelta", as "anchors" does over the
    // separate anchor keys.
    if (auto it = p.find("size"); it != p.end()) sizeDelta_ = json::ToVector2(*it);
    Apply();
    // The offsets come last because they adjust the position, size and pivot read above. Each one
    // keeps the opposite corner, so both can be given.
    if (p.contains("offsetMin")) SetOffsetMin(json::ToVector2(p["offsetMin"]));
    if (p.contains("offsetMax")) SetOffsetMax(json::ToVector2(p["offsetMax"]));
}

void RectTransform::CopyPlacement(const Transform& from) {
    Transform::CopyPlacement(from);
    if (auto* rt = Of(const_cast<Transform*>(&from))) {
        anchorMin_ = rt->anchorMin_;
        anchorMax_ = rt->anchorMax_;
        pivot_ = rt->pivot_;
        anchoredPosition_ = rt->anchoredPosition_;
        sizeDelta_ = rt->sizeDelta_;
    } else {
        // A plain transform has no anchors to copy, so the anchored position is worked out from
        // the copied local position.
        OnPlacementChanged();
    }
    // The children kept rectangles worked out under the transform this one replaces.
    InvalidateRect();
}

Rect RectTransform::ParentRect() const {
    if (!HasOwner()) return {};
    if (auto* p = Of(parent())) return p->rect();
    return {};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 lo = parent.min() + parent.size() * anchorMin_;
    Vector2 hi = parent.min() + parent.size() * anchorMax_;
    // The pivot picks the point between the anchors: with a parent from -100 to 100, anchors 0 and
    // 1 and pivot 0.5 give 0, while both anchors at 1 give 100.
    return lo + (hi - lo) * pivot_;
}

void RectTransform::UpdateRect() const {
    Rect parent = ParentRect();
    // Parent width 200, anchors 0.25 and 0.75 and a size delta of 20 give 200 * 0.5 + 20 = 120;
    // with pivot 0.5 the rectangle then starts at -60.
    Vector2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectDirty_ = false;
}

void RectTransform::InvalidateRect() {
    // A kept rectangle rests on its parent's: below a forgotten one nothing is kept.
    rectDirty_ = true;
    if (!HasOwner()) return;
    for (int i = 0; i < childCount(); ++i) {
        if (auto* c = Of(GetChild(i)); c && !c->rectDirty_) c->InvalidateRect();
    }
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1.f) - pivot_); }

void RectTransform::Apply() {
    bool known = !rectDirty_;
    Rect before = rect_;
    // Only this element's flag is set, not the children's: if the rectangle comes out the same,
    // theirs still hold. InvalidateRect would make them all be worked out again.
    rectDirty_ = true;
    Rect now = rect();
    // Without this guard, writing the local position would come back through OnPlacementChanged
    // and rewrite the anchored position.
    applying_ = true;
    Vector2 at = AnchorReference(ParentRect()) + anchoredPosition_;
    Vector3 lp = localPosition();
    if (lp.x != at.x || lp.y != at.y) SetLocalPosition({at.x, at.y, lp.z});
    applying_ = false;
    // The children's places rest on this rectangle only: a move alone leaves them be.
    if (!known || now != before) RefreshChildren();
    NotifySize();
}

void RectTransform::RefreshChildren() {
    for (int i = 0; i < childCount(); ++i) {
        // A child of fixed size gets a new place but keeps its rectangle, so the recursion ends
        // there if that rectangle was known.
        if (auto* c = Of(GetChild(i))) c->Apply();
    }
}

void RectTransform::NotifySize() {
    Vector2 size = rect().size();
    if (size == lastSize_) return;
    // The initial -1 means never measured; the first size is stored without telling the
    // components.
    bool first = lastSize_.x < 0.f;
    // Stored before the callbacks, so an Apply made from one of them with the same size does not
    // notify again.
    lastSize_ = size;
    if (first || gameObject().IsTemplate()) return;
    const GameObject& go = gameObject();
    for (std::size_t i = 0; i < go.ComponentCount(); ++i) {
        UIBehaviour* b = UIBehaviour::Of(go.ComponentAt(i));
        if (b && b->isActiveAndEnabled()) b->OnRectTransformDimensionsChange();
    }
}

void RectTransform::MarkLayout(bool sizeMayChange) {
    if (!HasOwner() || gameObject().IsTemplate() || !gameObject().activeInHierarchy()) return;
    if (sizeMayChange) {
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    } else if (auto* p = Of(parent()); p && LayoutRebuilder::HasLayoutGroup(*p)) {
        LayoutRebuilder::MarkLayoutForRebuild(*p);
    }
}

void RectTransform::Refresh() { Apply(); }

void RectTransform::OnPlacementChanged() {
    if (applying_) return;
    Vector2 at = AnchorReference(ParentRect());
    Vector3 lp = localPosition();
    Vector2 was = anchoredPosition_;
    // The inverse of Apply: the anchored position becomes whatever keeps the local position just
    // set.
    anchoredPosition_ = Vector2(lp.x, lp.y) - at;
    if (anchoredPosition_ != was) MarkLayout(false);
}

void RectTransform::OnHierarchyChanged(Transform* oldParent) {
    // The rectangle rested on the old parent. Forgetting it first also makes Apply below refresh
    // the children, even if the size comes out equal.
    InvalidateRect();
    if (HasOwner() && !gameObject().IsTemplate()) {
        // The old parent's group has lost a child and must close the gap; a change that keeps the
        // parent needs only the mark at the end.
        if (auto* old = Of(oldParent); old && old != parent()) LayoutRebuilder::MarkLayoutForRebuild(*old);
    }
    // The anchored position holds under the new parent.
    Apply();
    if (HasOwner() && !gameObject().IsTemplate()) LayoutRebuilder::MarkLayoutForRebuild(*this);
}

// Groups list active children only, so the layout above must collect them again, here and on
// disable.
void RectTransform::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void RectTransform::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

// The pattern of the setters: compare before storing, Apply in any case, and mark only on a real
// change, so repeating a value queues no layout.
void RectTransform::SetAnchorMin(const Vector2& v) {
    bool changed = v != anchorMin_;
    anchorMin_ = v;
    Apply();
    if (changed) MarkLayout(true);
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    bool changed = v != anchorMax_;
    anchorMax_ = v;
    Apply();
    if (changed) MarkLayout(true);
}
// Setting both at once avoids an Apply and a mark for a half-changed pair.
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    bool changed = min != anchorMin_ || max != anchorMax_;
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
    if (changed) MarkLayout(true);
}
// The anchored position stays, so the rectangle shifts around it: at width 100, going from pivot
// 0.5 to 0 changes its span from -50..50 to 0..100.
void RectTransform::SetPivot(const Vector2& v) {
    bool changed = v != pivot_;
    pivot_ = v;
    Apply();
    if (changed) MarkLayout(true);
}
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    bool changed = v != anchoredPosition_;
    anchoredPosition_ = v;
    Apply();
    if (changed) MarkLayout(false);
}
void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    bool changed = Vector2(v.x, v.y) != anchoredPosition_;
    anchoredPosition_ = {v.x, v.y};
    Vector3 lp = localPosition();
    // The local x and y are still the old ones here. Unguarded, OnPlacementChanged would work out
    // the old anchored position from them and undo the new one.
    applying_ = true;
    SetLocalPosition({lp.x, lp.y, v.z});
    applying_ = false;
    Apply();
    if (changed) MarkLayout(false);
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    bool changed = v != sizeDelta_;
    sizeDelta_ = v;
    Apply();
    if (changed) MarkLayout(true);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    // Keeps the upper-right corner: with size 100, pivot 0.5 and position 0, moving the minimum
    // from -50 to -30 gives size 80 and position 10, so the maximum stays 50.
    anchoredPosition_ += offset * (Vector2(1.f) - pivot_);
    Apply();
    if (offset != Vector2(0.f)) MarkLayout(true);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    // Mirrors SetOffsetMin and keeps the lower-left corner: moving the maximum from 50 to 70 gives
    // size 120 and position 10, so the minimum stays -50.
    anchoredPosition_ += offset * pivot_;
    Apply();
    if (offset != Vector2(0.f)) MarkLayout(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect parent = ParentRect();
    float span = parent.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    float was = sizeDelta_[i];
    // The anchors already span part of the size: 150 wanted over a span of 200 stores -50.
    sizeDelta_[i] = size - span;
    Apply();
    if (sizeDelta_[i] != was) MarkLayout(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float a = end ? 1.f : 0.f;
    Vector2 wasMin = anchorMin_, wasMax = anchorMax_, wasSize = sizeDelta_, wasAt = anchoredPosition_;
    anchorMin_[axis] = a;
    anchorMax_[axis] = a;
    sizeDelta_[axis] = size;
    // An inset of 10 with size 40 and pivot 0.5 gives 30 from the left or bottom edge, and -30
    // from the right or top. The other axis is left alone.
    float p = end ? -inset - size * (1.f - pivot_[axis]) : inset + size * pivot_[axis];
    anchoredPosition_[axis] = p;
    Apply();
    if (wasMin != anchorMin_ || wasMax != anchorMax_ || wasSize != sizeDelta_)
        MarkLayout(true);
    else if (wasAt != anchoredPosition_)
        MarkLayout(false);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.x, r.y, 0.f}), TransformPoint({r.x, r.y + r.height, 0.f}),
            TransformPoint({r.x + r.width, r.y + r.height, 0.f}), TransformPoint({r.x + r.width, r.y, 0.f})};
}

Vector2 RectTransform::ScreenToLocal(Vector2 p) const {
    Canvas* canvas = Canvas::RootOf(gameObject());
    // Without a canvas, screen points are taken as world points at z 0.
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

// Testing in local space makes rotation and scale count.
bool RectTransform::ContainsScreenPoint(Vector2 p) const { return rect().Contains(ScreenToLocal(p)); }

} // namespace engine
