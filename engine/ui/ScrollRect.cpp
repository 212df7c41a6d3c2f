/*
 * Moves a content rectangle behind a viewport in response to drags, wheel input and a per-frame
 * update. The pointer handlers and the wheel work out a wanted anchored position, CalculateOffset
 * tells how far that would uncover an edge, and SetContentAnchoredPosition writes the result on
 * the unlocked axes. LateUpdate then springs or coasts the content while no drag is on, samples
 * the drag speed for the release, and raises onValueChanged when something moved. Its order
 * matters, because the speed is measured against the previous frame's position, which it
 * overwrites at the end.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace engine {
namespace {
// Damps a pull past the edge so that it grows ever more slowly and stays below viewSize. A pull of
// 100 in a view of 200 gives (1 - 1/1.275) * 200, about 43. The sign follows `over`, and an empty
// view gives 0 instead of a division by zero.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    return (1.f - 1.f / (std::abs(over) * 0.55f / viewSize + 1.f)) * viewSize * (over < 0.f ? -1.f : 1.f);
}

} // namespace

// Each key falls back to the current value, so a missing key changes nothing. The names in `types`
// stand in the order of MovementType and must be kept in step with it.
void ScrollRect::Load(const nlohmann::json& p) {
    static const std::string_view types[] = {"Unrestricted", "Elastic", "Clamped"};
    contentPath_ = p.value("content", contentPath_);
    viewportPath_ = p.value("viewport", viewportPath_);
    horizontal = p.value("horizontal", horizontal);
    vertical = p.value("vertical", vertical);
    movementType = uijson::Enum(p, "movementType", movementType, types);
    elasticity = p.value("elasticity", elasticity);
    inertia = p.value("inertia", inertia);
    decelerationRate = p.value("decelerationRate", decelerationRate);
    scrollSensitivity = p.value("scrollSensitivity", scrollSensitivity);
}

// The copied references still name the source's objects, so they are remapped for the clone to
// scroll its own content.
void ScrollRect::OnCloned(const CloneMap& map) {
    map.Remap(content_);
    map.Remap(viewport_);
}

// A reference that is already set wins over its path. A path that leads to no RectTransform leaves
// the reference null: without content nothing scrolls, while a null viewport falls back to the
// element's own rectangle.
void ScrollRect::Awake() {
    auto find = [this](const std::string& path) -> RectTransform* {
        Transform* t = uijson::Resolve(transform(), path);
        return t ? dynamic_cast<RectTransform*>(t) : nullptr;
    };
    if (content_.IsEmpty() && !contentPath_.empty()) content_ = find(contentPath_);
    if (viewport_.IsEmpty() && !viewportPath_.empty()) viewport_ = find(viewportPath_);
}

RectTransform* ScrollRect::viewport() const {
    if (auto* v = viewport_.get()) return v;
    return rectTransform();
}

bool ScrollRect::ScrollActive() const { return isActiveAndEnabled() && content_.get() && viewport(); }

Rect ScrollRect::ViewBounds() const {
    auto* v = viewport();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    auto* c = content_.get();
    auto* v = viewport();
    if (!c || !v) return {};
    auto corners = c->GetWorldCorners();
    Vector2 lo(1e30f), hi(-1e30f);
    for (auto& w : corners) {
        Vector3 local = v->InverseTransformPoint(w);
        lo = glm::min(lo, Vector2(local));
        hi = glm::max(hi, Vector2(local));
    }
    // Content smaller than the view counts as view-sized, around its pivot.
    Rect view = v->rect();
    // With content 100 wide, a view 300 wide and a pivot of 0.5, diff is 200 and each side moves
    // out by 100. CalculateOffset then never finds a real gap on both sides at once, so short
    // content rests at one place instead of being pulled to either edge.
    Vector2 size = hi - lo;
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        float diff = view.size()[a] - size[a];
        if (diff > 0.f) {
            lo[a] -= diff * pivot[a];
            hi[a] += diff * (1.f - pivot[a]);
        }
    }
    return RectMinMax(lo, hi);
}

// Returns the correction that closes the gap left at an edge if the content moved by `delta`, or
// zero where there is none or the axis is locked. With the view at 0..200 and the content at
// -50..350, a delta of 80 puts the left edge at 30, so offset.x is -30. The vertical test looks at
// the top edge first, the horizontal one at the left.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0.f);
    if (movementType == MovementType::Unrestricted) return offset;
    Rect cb = ContentBounds();
    Rect vb = ViewBounds();
    Vector2 lo = cb.min(), hi = cb.max();
    if (horizontal) {
        lo.x += delta.x;
        hi.x += delta.x;
        if (lo.x > vb.min().x)
            offset.x = vb.min().x - lo.x;
        else if (hi.x < vb.max().x)
            offset.x = vb.max().x - hi.x;
    }
    if (vertical) {
        lo.y += delta.y;
        hi.y += delta.y;
        if (hi.y < vb.max().y)
            offset.y = vb.max().y - hi.y;
        else if (lo.y > vb.min().y)
            offset.y = vb.min().y - lo.y;
    }
    return offset;
}

// The share of the hidden length that lies before the view's lower edge. Content at -50..350 under
// a view at 0..200 hides 200, which gives 50 / 200 = 0.25. When nothing is hidden there is nothing
// to divide by, and the answer is 0 or 1.
float ScrollRect::NormalizedOn(int axis) const {
    Rect cb = ContentBounds(), vb = ViewBounds();
    float hidden = cb.size()[axis] - vb.size()[axis];
    if (hidden <= 0.0001f) return vb.min()[axis] > cb.min()[axis] + 0.0001f ? 1.f : 0.f;
    return (vb.min()[axis] - cb.min()[axis]) / hidden;
}

// Measured between world corners, so a zero scale on a parent counts too; the local rect() would
// not show it.
bool ScrollRect::ViewHasExtent() const {
    auto* v = viewport();
    if (!v) return false;
    const auto w = v->GetWorldCorners();
    return glm::distance(w[0], w[2]) > 1e-4f;
}

// The inverse of NormalizedOn: finds where the content's lower edge has to lie and shifts the
// anchored position by the difference. For 0.25 with 200 hidden and the view starting at 0, that
// edge goes to -50. The value is not clamped, and a locked axis moves as well. Differences up to
// 0.01 are ignored and leave the velocity alone.
void ScrollRect::SetNormalizedOn(int axis, float value) {
    auto* c = content_.get();
    if (!c || !ViewHasExtent()) return;
    Rect cb = ContentBounds(), vb = ViewBounds();
    float hidden = cb.size()[axis] - vb.size()[axis];
    float contentMin = vb.min()[axis] - value * hidden;
    Vector2 ap = c->anchoredPosition();
    float target = ap[axis] + contentMin - cb.min()[axis];
    if (std::abs(ap[axis] - target) > 0.01f) {
        ap[axis] = target;
        c->SetAnchoredPosition(ap);
        velocity_[axis] = 0.f;
    }
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedOn(0, v.x);
    SetNormalizedOn(1, v.y);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    auto* c = content_.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) c->SetAnchoredPosition(position);
}

// A press stops content that is still coasting, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    velocity_ = Vector2(0.f);
}

// Records where the pointer and the content were; OnDrag works from this pair for the whole drag.
void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !ScrollActive()) return;
    pointerStart_ = viewport()->ScreenToLocal(e.position);
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !ScrollActive()) return;
    Vector2 local = viewport()->ScreenToLocal(e.position);
    // Measured from the start of the drag and not from the last event, so what the edge held back
    // does not add up, and the content meets the pointer again when it returns.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    // The full correction has put the content at the edge; here part of the pull is given back. An
    // offset of -100 in a view of 200 leaves the content about 43 past the edge.
    if (movementType == MovementType::Elastic) {
        Vector2 view = ViewBounds().size();
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, view.y);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, since LateUpdate coasts on it once dragging_ is false.
void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!ScrollActive()) return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1.f;  // wheel down moves the content up
    // With one axis unlocked, the stronger of the two wheel directions drives it, so a sideways
    // wheel still scrolls a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate brings it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2(0.f);
}

void ScrollRect::LateUpdate() {
    auto* c = content_.get();
    if (!c || !viewport()) return;
    float dt = Time::unscaledDeltaTime();
    // A view scaled to nothing (a page growing in from zero) has no bounds to hold the
    // content in; moving by them would send the content nowhere.
    if (!ViewHasExtent()) return;
    // A zero delta asks how far the content is out of place right now, for example after it was
    // resized.
    Vector2 offset = CalculateOffset(Vector2(0.f));
    if (!dragging_ && (offset != Vector2(0.f) || velocity_ != Vector2(0.f)) && dt > 0.f) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0.f) {
                float speed = velocity_[a];
                float smooth = elasticity;
                position[a] = math::SmoothDamp(position[a], position[a] + offset[a], speed, smooth, dt);
                if (std::abs(speed) < 1.f) speed = 0.f;
                velocity_[a] = speed;
            } else if (inertia) {
                // The power makes the decay independent of the frame rate: at 0.135 a speed of
                // 1000 falls to 135 after one second, however many frames that took. Speeds under
                // 1 snap to zero so that the coasting ends.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1.f) velocity_[a] = 0.f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.f;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.f) {
        Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends a tenth of a second's worth of movement into the velocity, so one uneven frame
        // does not decide the release speed. A dt of 0.02 gives the new sample a weight of 0.2;
        // from 0.1 up it replaces the old value.
        velocity_ = velocity_ + (fresh - velocity_) * std::min(1.f, dt * 10.f);
    }
    Rect cb = ContentBounds(), vb = ViewBounds();
    // The first pass records the state without raising an event. The bounds were read before the
    // listeners run, so a listener that moves the content causes another event on the next frame.
    if (!hasPrev_ || cb != prevContent_ || vb != prevView_ || c->anchoredPosition() != prevPosition_) {
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        hasPrev_ = true;
        prevContent_ = cb;
        prevView_ = vb;
        prevPosition_ = c->anchoredPosition();
    }
}

} // namespace engine
