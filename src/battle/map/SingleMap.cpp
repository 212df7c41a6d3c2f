/*
 * Flips a map piece between highlighted and plain on each click, using the outline component that
 * Awake looks up and the starting flags that Load reads.
 */
#include "battle/map/SingleMap.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/Transform.h"

namespace KV {

void SingleMap::Load(const nlohmann::json& p) {
    IsUselessMap = engine::json::Get(p, "IsUselessMap", IsUselessMap);
    IsHighlight = engine::json::Get(p, "IsHighlight", IsHighlight);
}

void SingleMap::Awake() { obj = GetComponent<OutlineHighlighter>(); }

void SingleMap::OnBeClick() {
    OutlineHighlighter* outline = obj.get();
    // A missing outline is only logged: the child and the flag still switch, so the piece's state
    // keeps alternating.
    if (!outline) engine::log::Error("SingleMap \"{}\": no outline highlighter on the piece", name());
    // The child count is checked first, so a piece without children just skips the show and hide
    // steps.
    engine::Transform* child = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    if (IsHighlight) {
        if (outline) outline->ConstantOffImmediate();
        if (IsUselessMap && child) child->gameObject().SetActive(false);
        IsHighlight = false;
    } else {
        if (outline) {
            outline->ConstantParams(glm::vec4(1.f, 0.f, 0.f, 1.f));
            outline->ConstantOnImmediate();
        }
        if (IsUselessMap && child) child->gameObject().SetActive(true);
        IsHighlight = true;
    }
}

} // namespace KV
