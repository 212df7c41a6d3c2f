#pragma once
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A viewport over a larger content rectangle that the pointer drags (and the wheel
// scrolls) along the allowed axes, with inertia after release and an elastic or
// clamped stop at the content's edges. Normalized positions run 0..1 (0 is the left /
// the bottom). onValueChanged reports the position after each frame it changed.
class ScrollRect : public ComponentOf<ScrollRect, UIBehaviour>,
                   public IInitializePotentialDragHandler, public IBeginDragHandler, public IDragHandler,
                   public IEndDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() { WantLateUpdate(); }
    ScrollRect(const ScrollRect&) = default;
    void Load(const nlohmann::json& properties) override;
    void OnCloned(const CloneMap& map) override;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* rt) { content_ = rt; }
    // The visible window; its own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* rt) { viewport_ = rt; }

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the speed left after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.f;
    UIEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2(0.f); }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const { return NormalizedOn(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOn(0, v); }
    float verticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOn(1, v); }

    // The content's and the viewport's rectangles in the viewport's space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    bool ScrollActive() const;
    void SetContentAnchoredPosition(Vector2 position);
    Vector2 CalculateOffset(Vector2 delta) const;

private:
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    // False while the view covers no area (scaled to nothing): it gives no bounds.
    bool ViewHasExtent() const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    std::string contentPath_, viewportPath_;
    Vector2 velocity_{0.f};
    bool dragging_ = false;
    Vector2 pointerStart_{0.f};
    Vector2 contentStart_{0.f};
    Vector2 prevPosition_{0.f};
    Rect prevContent_{}, prevView_{};
    bool hasPrev_ = false;
};

} // namespace engine
