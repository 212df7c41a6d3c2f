/*
 * Combines the settings of the canvas groups on an object and its ancestors. The three queries
 * share one upward walk, which their callback ends early by returning false.
 */
#include "engine/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void CanvasGroup::Load(const nlohmann::json& p) {
    alpha = p.value("alpha", alpha);
    interactable = p.value("interactable", interactable);
    blocksRaycasts = p.value("blocksRaycasts", blocksRaycasts);
    ignoreParentGroups = p.value("ignoreParentGroups", ignoreParentGroups);
}

namespace {
// Disabled groups neither count nor stop the walk. A group that ignores its parents still counts
// itself, and so do the other groups on its object, since the walk stops only after that object.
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
        // Alphas of 0.5 and 0.4 give 0.2; with no groups the result stays 1.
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
