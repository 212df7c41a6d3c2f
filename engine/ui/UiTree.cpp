/*
 * Flattens the live canvases into one list of graphics in draw order. CollectDrawList takes the
 * batches already sorted from UiSystem and walks each tree depth first, so a parent comes before
 * its children and siblings keep their child order. Alpha, raycast blocking and the clip are
 * passed down by value, so what one branch changes never reaches its siblings.
 */
#include "engine/ui/UiTree.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
struct Walk {
    std::vector<UiDrawItem>& out;
    Canvas* batch;
    int order;
    int index;

    const Canvas* root;

    Rect ScreenRect(RectTransform& rt) {
        auto w = rt.GetWorldCorners();
        // Starts inverted so that the first corner sets both ends. A rotated element gives the
        // upright box around its corners.
        Vector2 lo(1e30f), hi(-1e30f);
        for (auto& v : w) {
            Vector2 s = root ? root->WorldToScreen(v) : Vector2(v);
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
        return RectMinMax(lo, hi);
    }

    void Node(GameObject& go, float alpha, bool blocks, std::optional<Rect> clip, bool top) {
        if (!go.activeInHierarchy()) return;
        if (!top) {
            // A nested canvas that batches on its own has its own entry in Batches(), so walking
            // it here would list its graphics twice.
            if (auto* c = go.GetComponent<Canvas>(); c && c->isActiveAndEnabled() && c->IsBatchRoot()) return;
        }
        for (auto* g : go.GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Under an inherited alpha of 0.5, a group of 0.8 gives 0.4, or 0.8 if it ignores its
            // parents.
            alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
            blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
        }
        bool drawOwn = true;
        std::optional<Rect> childClip = clip;
        auto* rt = dynamic_cast<RectTransform*>(&go.transform());
        if (rt) {
            auto* mask = go.GetComponent<Mask>();
            auto* mask2d = go.GetComponent<RectMask2D>();
            bool masks = (mask && mask->isActiveAndEnabled()) || (mask2d && mask2d->isActiveAndEnabled());
            if (masks) {
                Rect r = ScreenRect(*rt);
                // Nested masks narrow the clip to the area they share.
                childClip = clip ? Intersect(*clip, r) : r;
            }
            // The hidden graphic is still listed, with `drawn` false, so users of the list can
            // still find it.
            if (mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic) drawOwn = false;
        }
        if (auto* g = go.GetComponent<Graphic>(); g && g->isActiveAndEnabled() && rt) {
            // The element gets the inherited `clip`; its own mask limits only the children,
            // through `childClip`.
            out.push_back({g, alpha, clip, blocks, drawOwn, order, index, root});
        }
        Transform& t = go.transform();
        for (int i = 0; i < t.childCount(); ++i) Node(t.GetChild(i)->gameObject(), alpha, blocks, childClip, false);
    }
};
} // namespace

std::vector<UiDrawItem> CollectDrawList() {
    std::vector<UiDrawItem> out;
    int index = 0;
    for (Canvas* c : UiSystem::Instance().Batches()) {
        // A nested batch takes what its ancestors' groups say.
        float alpha = 1.f;
        bool blocks = true;
        // The walk starts at the canvas itself, so groups above it must be read from its parent.
        // Starting from the canvas would count its own groups twice.
        if (Transform* p = c->transform().parent()) {
            alpha = CanvasGroup::GroupAlpha(p->gameObject());
            blocks = CanvasGroup::GroupsBlockRaycasts(p->gameObject());
        }
        Walk w{out, c, c->sortingOrder, index++, c->rootCanvas()};
        w.Node(c->gameObject(), alpha, blocks, std::nullopt, true);
    }
    return out;
}

} // namespace engine
