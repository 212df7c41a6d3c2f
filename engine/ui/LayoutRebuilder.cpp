/*
 * Finds which tree a change affects, queues it, and runs the layout passes over it. A mark climbs
 * to the layout root and goes to UiSystem; Rebuild then measures and places the tree one axis at a
 * time. The size queries at the end combine what several elements on one object report, skipping
 * disabled ones.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Calls `f` with each live UI behaviour of the object, in component order.
template <typename F>
void ForLive(const GameObject& go, F&& f) {
    for (std::size_t i = 0; i < go.ComponentCount(); ++i) {
        UIBehaviour* b = UIBehaviour::Of(go.ComponentAt(i));
        if (b && b->isActiveAndEnabled()) f(*b);
    }
}

// Groups and fitters both count here, unlike in HasLayoutGroup.
bool HasController(const RectTransform& rt) {
    bool found = false;
    ForLive(rt.gameObject(), [&found](UIBehaviour& b) { found = found || b.AsLayoutController(); });
    return found;
}

// Runs the object's self controllers (fitters) or its other controllers (groups) on one axis.
void Control(RectTransform& rt, int axis, bool self) {
    ForLive(rt.gameObject(), [axis, self](UIBehaviour& b) {
        ILayoutController* c = b.AsLayoutController();
        if (!c || c->IsSelfController() != self) return;
        if (axis == 0)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    });
}

// Children go first, so a group can read their finished sizes when it works out its own.
void PostOrder(RectTransform& rt, int axis) {
    if (!rt.gameObject().activeInHierarchy()) return;
    for (int i = 0; i < rt.childCount(); ++i) {
        if (auto* c = RectTransform::Of(rt.GetChild(i))) PostOrder(*c, axis);
    }
    ForLive(rt.gameObject(), [axis](UIBehaviour& b) {
        if (ILayoutElement* e = b.AsLayoutElement()) {
            if (axis == 0)
                e->CalculateLayoutInputHorizontal();
            else
                e->CalculateLayoutInputVertical();
        }
    });
    // A fitter's size follows from its own inputs alone, known now: set at once, it is
    // the size a parent group that leaves the child's size alone measures it by.
    Control(rt, axis, true);
}

void PreOrder(RectTransform& rt, int axis) {
    if (!rt.gameObject().activeInHierarchy()) return;
    // Fitters (self controllers) size the rectangle before the groups place the children.
    Control(rt, axis, true);
    Control(rt, axis, false);
    // Children come last because the groups above have just set their rectangles.
    for (int i = 0; i < rt.childCount(); ++i) {
        if (auto* c = RectTransform::Of(rt.GetChild(i))) PreOrder(*c, axis);
    }
}

// With values 50 at priority 0, and 30 and 40 at priority 1, the result is 40. If no element gives
// a value, the fallback is returned.
float Property(const RectTransform& rt, float (ILayoutElement::*get)() const, float fallback) {
    int best = -1000000;
    float value = fallback;
    bool found = false;
    ForLive(rt.gameObject(), [&](UIBehaviour& b) {
        ILayoutElement* e = b.AsLayoutElement();
        if (!e) return;
        if (ILayoutIgnorer* ig = b.AsLayoutIgnorer(); ig && ig->ignoreLayout()) return;
        float v = (e->*get)();
        // A negative value means unset. It is dropped before priorities are compared, so an unset
        // high-priority element does not hide a lower one.
        if (v < 0.f) return;
        int p = e->layoutPriority();
        if (!found || p > best) {
            best = p;
            value = v;
            found = true;
        } else if (p == best && v > value) {
            value = v;
        }
    });
    return value;
}
} // namespace

// The horizontal axis is finished before the vertical one is measured, so heights can depend on
// final widths. Swapping the axes would also leave groups without a fresh child list.
void LayoutRebuilder::Rebuild(RectTransform& root) {
    PostOrder(root, 0);
    PreOrder(root, 0);
    PostOrder(root, 1);
    PreOrder(root, 1);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { UiSystem::Instance().RebuildLayoutNow(root); }

bool LayoutRebuilder::HasLayoutGroup(const RectTransform& rect) {
    bool found = false;
    ForLive(rect.gameObject(), [&found](UIBehaviour& b) { found = found || b.IsLayoutGroup(); });
    return found;
}

RectTransform* LayoutRebuilder::LayoutRootOf(RectTransform& rect) {
    RectTransform* root = &rect;
    // The climb stops at the first parent without a live group, even if there is another group
    // higher up. With groups on A and B in A > B > C, a change of C gives A; without the group on
    // B, C stands alone.
    for (RectTransform* p = RectTransform::Of(rect.parent()); p && HasLayoutGroup(*p); p = RectTransform::Of(p->parent()))
        root = p;
    if (root == &rect && !HasController(rect)) return nullptr;
    return root;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    // Templates are never laid out, so they must not reach the queue.
    if (rect.gameObject().IsTemplate()) return;
    UiSystem& ui = UiSystem::Instance();
    if (ui.IsInsideRebuild(rect)) return;  // the layout under way covers it
    if (RectTransform* root = LayoutRootOf(rect)) ui.QueueLayout(*root);
}

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
    return Property(rt, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    float pref = Property(rt, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0.f);
    // Preferred is never below minimum: a minimum of 80 with a preferred size of 50 gives 80.
    return std::max(GetMinSize(rt, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) {
    return Property(rt, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.f);
}

} // namespace engine
