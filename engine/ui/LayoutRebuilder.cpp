#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <typename T>
std::vector<T*> Live(const GameObject& go) {
    std::vector<T*> out;
    for (auto* c : go.GetComponents<T>()) {
        auto* comp = dynamic_cast<Component*>(c);
        if (comp && comp->isActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

void PostOrder(RectTransform& rt, int axis) {
    if (!rt.gameObject().activeInHierarchy()) return;
    for (int i = 0; i < rt.childCount(); ++i) {
        if (auto* c = dynamic_cast<RectTransform*>(rt.GetChild(i))) PostOrder(*c, axis);
    }
    for (auto* e : Live<ILayoutElement>(rt.gameObject())) {
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void PreOrder(RectTransform& rt, int axis) {
    if (!rt.gameObject().activeInHierarchy()) return;
    auto controllers = Live<ILayoutController>(rt.gameObject());
    std::stable_partition(controllers.begin(), controllers.end(), [](ILayoutController* c) { return c->IsSelfController(); });
    for (auto* c : controllers) {
        if (axis == 0)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    }
    for (int i = 0; i < rt.childCount(); ++i) {
        if (auto* c = dynamic_cast<RectTransform*>(rt.GetChild(i))) PreOrder(*c, axis);
    }
}

float Property(const RectTransform& rt, float (ILayoutElement::*get)() const, float fallback) {
    int best = -1000000;
    float value = fallback;
    bool found = false;
    for (auto* e : Live<ILayoutElement>(rt.gameObject())) {
        if (auto* ig = dynamic_cast<ILayoutIgnorer*>(e); ig && ig->ignoreLayout()) continue;
        float v = (e->*get)();
        if (v < 0.f) continue;
        int p = e->layoutPriority();
        if (!found || p > best) {
            best = p;
            value = v;
            found = true;
        } else if (p == best && v > value) {
            value = v;
        }
    }
    return value;
}
} // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    PostOrder(root, 0);
    PreOrder(root, 0);
    PostOrder(root, 1);
    PreOrder(root, 1);
}

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
    return Property(rt, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    float pref = Property(rt, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0.f);
    return std::max(GetMinSize(rt, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) {
    return Property(rt, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.f);
}

} // namespace engine
