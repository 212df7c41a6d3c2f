#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Alpha, interactivity and ray blocking for a whole subtree. Groups multiply down the
// hierarchy unless one ignores its parents.
class CanvasGroup : public ComponentOf<CanvasGroup, UIBehaviour> {
public:
    void Load(const nlohmann::json& properties) override;

    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the alphas of the enabled groups on `go` and above.
    static float GroupAlpha(const GameObject& go);
    // False when an enabled group on `go` or above blocks interaction / ray casts.
    static bool GroupsAllowInteraction(const GameObject& go);
    static bool GroupsBlockRaycasts(const GameObject& go);
};

} // namespace engine
