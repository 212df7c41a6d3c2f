#pragma once

namespace engine {

class RectTransform;

// Lays out a UI tree: for each axis (horizontal, then vertical) the elements report
// their sizes children first, then the controllers (fitters, then groups) set the
// rectangles parents first. Inactive objects take no part.
//
// Layouts are rebuilt where something changed: a change of an element marks its layout
// root (the topmost of the unbroken chain of layout groups above it, or the element
// itself when it has a controller), and the UI lays out the marked roots at the end of
// the frame (UiSystem::UpdateCanvases).
class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);
    // The same, at once, for a tree whose layout must be known before the frame ends.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Queues the layout root of `rect` for the end of the frame; nothing when no layout
    // controls it. Marks made while layouts are being rebuilt wait for the next frame.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The layout root a change of `rect` lays out, or null when none controls it.
    static RectTransform* LayoutRootOf(RectTransform& rect);
    // Whether an active, enabled layout group sits on the object of `rect`.
    static bool HasLayoutGroup(const RectTransform& rect);
};

// The layout sizes of a rectangle from the elements on its object (highest priority
// wins, the largest value among equals; unset values are skipped).
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rt, int axis);
    static float GetPreferredSize(const RectTransform& rt, int axis);
    static float GetFlexibleSize(const RectTransform& rt, int axis);
    static float GetMinWidth(const RectTransform& rt) { return GetMinSize(rt, 0); }
    static float GetMinHeight(const RectTransform& rt) { return GetMinSize(rt, 1); }
    static float GetPreferredWidth(const RectTransform& rt) { return GetPreferredSize(rt, 0); }
    static float GetPreferredHeight(const RectTransform& rt) { return GetPreferredSize(rt, 1); }
    static float GetFlexibleWidth(const RectTransform& rt) { return GetFlexibleSize(rt, 0); }
    static float GetFlexibleHeight(const RectTransform& rt) { return GetFlexibleSize(rt, 1); }
};

} // namespace engine
