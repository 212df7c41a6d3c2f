#pragma once
#include <array>

#include "engine/scene/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

// The placement of a UI element as a rectangle inside its parent's rectangle:
// anchors (fractions of the parent rectangle), a pivot (fraction of its own), the
// pivot's offset from the anchor point (anchored position) and the size beyond the
// anchors' span (size delta). Its local position follows from these and the parent's
// rectangle; setting the local position moves the anchored position instead.
// The rectangle is kept until the placement of this element or of a parent changes;
// a change that can move or size an element under a layout marks that layout.
class RectTransform : public ComponentOf<RectTransform, Transform> {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() { isRect_ = true; }
    // A copy works out its rectangle anew (it may lie under another parent).
    RectTransform(const RectTransform& other);
    // The transform as a rectangle, or null when it is none.
    static RectTransform* Of(Transform* t) { return t && t->IsRect() ? static_cast<RectTransform*>(t) : nullptr; }
    void Load(const nlohmann::json& properties) override;

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z}; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    void SetAnchoredPosition3D(const Vector3& v);
    void SetSizeDelta(const Vector2& v);

    // The rectangle in its own space: the pivot is at (0, 0).
    Rect rect() const {
        if (rectDirty_) UpdateRect();
        return rect_;
    }
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors on one edge of the parent, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // World corners: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The same corners as screen points (pixels, y up), through the canvas's camera.
    std::array<Vector2, 4> GetScreenCorners() const;
    // A screen point (pixels, y up) in this rectangle's own space, through the canvas
    // (and its camera); true when it lies inside.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;

    // Puts the local position where the anchors say, and the children's too.
    void Refresh();

protected:
    void OnPlacementChanged() override;
    void CopyPlacement(const Transform& from) override;
    void OnHierarchyChanged(Transform* oldParent) override;
    void Awake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parent) const;
    void UpdateRect() const;
    // Forgets the kept rectangles of this element and of everything below it.
    void InvalidateRect();
    void Apply();
    void RefreshChildren();
    void NotifySize();
    // After a change made here: marks the layout that places this element (its parent's
    // group) and, when the size may have changed, the one this element controls.
    void MarkLayout(bool sizeMayChange);

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 anchoredPosition_{0.f};
    Vector2 sizeDelta_{100.f, 100.f};
    Vector2 lastSize_{-1.f};
    mutable Rect rect_;
    mutable bool rectDirty_ = true;
    bool applying_ = false;
    bool layoutQueued_ = false;  // waits in the UI's layout queue as a layout root
};

} // namespace engine
